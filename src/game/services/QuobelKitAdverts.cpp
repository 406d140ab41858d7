/*
 * Keeps a rewarded advert loaded, shows it on request and tells the caller whether the reward was
 * earned; revenue goes on to attribution and event analytics. ShowRewardedAd stores the callback,
 * and the advert service's events drive the rest. The reward event sets a flag, and hiding the
 * advert starts the next load and hands that flag to the callback. SubscribeToRewardedAds has to
 * run first, or no event arrives here.
 */
#include <array>

#include "common/TimingExtensions.h"
#include "game/services/QuobelKit.h"

namespace vantrel::Quobel {
namespace {

constexpr int kLongestRetryExponent = 6;
// The float 0.6 widens to about 0.60000002, so a revenue of exactly 0.6 still counts as within the
// limit.
constexpr double kHighestLoggedRevenue = 0.6f;  ///< US dollars; rounded to single precision on purpose
constexpr const char* kCurrency = "USD";

}  // namespace

// The handlers join the service that is in place at this moment; one installed later would not
// call them.
void QuobelKit::SubscribeToRewardedAds() {
    AdvertService& adverts = Services::Adverts();
    adverts.OnLoaded.Add(this, &QuobelKit::OnRewardedAdLoadedEvent);
    adverts.OnLoadFailed.Add(this, &QuobelKit::OnRewardedAdLoadFailedEvent);
    adverts.OnDisplayed.Add(this, &QuobelKit::OnRewardedAdDisplayedEvent);
    adverts.OnClicked.Add(this, &QuobelKit::OnRewardedAdClickedEvent);
    adverts.OnRevenuePaid.Add(this, &QuobelKit::OnRewardedAdRevenuePaidEvent);
    adverts.OnHidden.Add(this, &QuobelKit::OnRewardedAdHiddenEvent);
    adverts.OnDisplayFailed.Add(this, &QuobelKit::OnRewardedAdFailedToDisplayEvent);
    adverts.OnRewardReceived.Add(this, &QuobelKit::OnRewardedAdReceivedRewardEvent);
}

void QuobelKit::ShowRewardedAd(RewardCallback onCompleted) {
    rewardedAdReadyCached = false;
    // The callback is kept only when an advert is ready; otherwise the call at most starts a load,
    // unless one is already requested.
    if (Services::Adverts().IsRewardedAdReady(rvAdUnitId)) {
        rewardedAdResultCallback = std::move(onCompleted);
        rewardGranted = false;
        Services::Adverts().ShowRewardedAd(rvAdUnitId);
    } else if (!rewardedAdLoadRequested) {
        LoadRewardedAd();
    }
}

void QuobelKit::LoadRewardedAd() {
    rewardedAdLoadRequested = true;
    Services::Adverts().LoadRewardedAd(rvAdUnitId);
}

void QuobelKit::CompleteRewardedAd(bool wasRewardGranted) {
    // The member is emptied before the call, so a stored callback runs once, and one that shows
    // another advert can store its successor without having it wiped.
    if (const RewardCallback callback = std::exchange(rewardedAdResultCallback, {})) callback(wasRewardGranted);
}

void QuobelKit::OnRewardedAdLoadedEvent(const std::string& /*unitId*/, const AdImpression& /*impression*/) {
    retryAttempt = 0;
    rewardedAdReadyCached = true;
    rewardedAdLoadRequested = false;
}

void QuobelKit::OnRewardedAdLoadFailedEvent(const std::string& /*unitId*/, const AdError& /*error*/) {
    rewardedAdReadyCached = false;
    rewardedAdLoadRequested = false;
    // The wait doubles with each failure in a row: 2 s, 4 s, 8 s and so on, up to 64 s from the
    // sixth on. A successful load resets the count.
    const float delay = std::ldexp(1.0f, std::min(++retryAttempt, kLongestRetryExponent));
    Extensions::InvokeActionAfterSeconds(
        *this, [this] { LoadRewardedAd(); }, delay);
}

void QuobelKit::OnRewardedAdDisplayedEvent(const std::string& /*unitId*/, const AdImpression& /*impression*/) {
    rewardedAdReadyCached = false;
}

void QuobelKit::OnRewardedAdReceivedRewardEvent(const std::string& /*unitId*/, const AdReward& /*reward*/,
                                                const AdImpression& /*impression*/) {
    rewardGranted = true;
}

void QuobelKit::OnRewardedAdHiddenEvent(const std::string& /*unitId*/, const AdImpression& /*impression*/) {
    rewardedAdReadyCached = false;
    // The load comes first so that a callback which asks for another advert at once finds a load
    // already requested and does not start a second one.
    LoadRewardedAd();
    CompleteRewardedAd(rewardGranted);
}

void QuobelKit::OnRewardedAdFailedToDisplayEvent(const std::string& unitId, const AdError& /*error*/,
                                                 const AdImpression& impression) {
    rewardGranted = false;
    OnRewardedAdHiddenEvent(unitId, impression);
}

void QuobelKit::OnRewardedAdRevenuePaidEvent(const std::string& /*unitId*/, const AdImpression& impression) {
    Services::Attribution().TrackAdRevenue({.source = adRevenueSource,
                                            .revenue = impression.revenue,
                                            .currency = kCurrency,
                                            .network = impression.networkName,
                                            .unit = impression.adUnitId,
                                            .placement = impression.placement});
    TryLogAdImpressionEvent(impression);
}

void QuobelKit::TryLogAdImpressionEvent(const AdImpression& impression) {
    if (!eventAnalyticsReady || impression.revenue > kHighestLoggedRevenue) return;
    const std::array<EventAnalytics::Parameter, 6> parameters{{
        {"ad_platform", adPlatformName},
        {"ad_source", impression.networkName},
        {"ad_unit_name", impression.adUnitId},
        {"ad_format", impression.adFormat},
        {"value", impression.revenue},
        {"currency", kCurrency},
    }};
    try {
        Services::Events().LogEvent("ad_impression", parameters);
    } catch (const std::exception& error) {
        SuppressEventAnalytics("analytics suppressed after failure", error);
    }
}

}  // namespace vantrel::Quobel
