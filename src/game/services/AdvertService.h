/// What the game needs of an advert network.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace vantrel {

struct AdImpression {
    double revenue = 0;  ///< US dollars
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    std::string adFormat;
};

struct AdError {
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// Rewarded videos, by the identifier of their advert unit, which is also the first argument of each of their events.
/// Events are raised on the main thread.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void Initialize() = 0;
    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    virtual void ShowRewardedAd(const std::string& unitId) = 0;

    Event<> OnInitialized;
    Event<const std::string&, const AdImpression&> OnLoaded;
    Event<const std::string&, const AdError&> OnLoadFailed;
    Event<const std::string&, const AdImpression&> OnDisplayed;
    Event<const std::string&, const AdImpression&> OnClicked;
    Event<const std::string&, const AdImpression&> OnRevenuePaid;
    Event<const std::string&, const AdImpression&> OnHidden;
    Event<const std::string&, const AdError&, const AdImpression&> OnDisplayFailed;
    Event<const std::string&, const AdReward&, const AdImpression&> OnRewardReceived;
};

}  // namespace vantrel
