/// What the game needs of its two analytics services.
#pragma once

#include <exception>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vantrel {

class AdvertService;

enum class ProgressionStatus { Start, Complete, Fail };

/// Records how far players get, and in which experiment groups they are.
class ProgressionAnalytics {
public:
    virtual ~ProgressionAnalytics() = default;

    /// May be called again.
    virtual void Initialize() = 0;
    virtual bool InitializeRequested() const = 0;

    virtual void AddProgressionEvent(ProgressionStatus status, std::string_view progression) = 0;

    /// `dimension` is 1, 2 or 3; each keeps the last value set.
    virtual void SetCustomDimension(int dimension, std::string_view value) = 0;

    /// From now on the service records the advert network's paid impressions by itself.
    virtual void SubscribeToImpressions(AdvertService& adverts) = 0;
};

/// Records named events with parameters. Any of its operations may throw.
class EventAnalytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;

        bool operator==(const Parameter&) const = default;
    };

    struct DependencyCheck {
        static constexpr int kAvailable = 0;

        int status = kAvailable;
        std::exception_ptr failure;  ///< set when the check itself failed
    };

    virtual ~EventAnalytics() = default;

    /// For log lines.
    virtual std::string_view Name() const = 0;

    /// `continuation` runs on the main thread, now or later.
    virtual void CheckAndFixDependencies(std::function<void(const DependencyCheck&)> continuation) = 0;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;
};

}  // namespace vantrel
