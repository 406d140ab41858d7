/// The analytics and attribution services that ship with the game. They write to the log and send nothing.
/// The attribution token and the advert unit are never written.
#pragma once

#include "game/services/Services.h"

namespace vantrel {

/// Raised with each line that a recorder writes, such as "progression start level0" or "app_open".
Event<std::string_view>& OnEventRecorded();

class ProgressionRecorder : public ProgressionAnalytics {
public:
    void Initialize() override { initializeRequested = true; }
    bool InitializeRequested() const override { return initializeRequested; }
    void AddProgressionEvent(ProgressionStatus status, std::string_view progression) override;
    void SetCustomDimension(int dimension, std::string_view value) override;
    void SubscribeToImpressions(AdvertService& adverts) override;

private:
    bool initializeRequested = false;
    Subscription impressions;
};

class EventRecorder : public EventAnalytics {
public:
    std::string_view Name() const override { return "[EventRecorder]"; }
    void CheckAndFixDependencies(std::function<void(const DependencyCheck&)> continuation) override {
        continuation({});
    }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override;

private:
    bool collecting = false;
};

class AttributionRecorder : public Attribution {
public:
    void Start(const std::string& token, AttributionEnvironment environment) override;
    void TrackAdRevenue(const AdRevenue& record) override;
};

}  // namespace vantrel
