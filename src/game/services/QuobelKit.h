#pragma once

#include <functional>
#include <string>

#include "common/Singleton.h"
#include "game/services/Services.h"

namespace vantrel {

class LoadingScreen;
class PipelineStateCollection;

namespace Quobel {

/// The boot loader and, for the rest of the process, the game's only way to adverts. It preloads the player's level
/// behind the loading screen while the outside services start, and then keeps one rewarded video loaded. It stands in
/// the boot scene and must be persistent.
class QuobelKit : public Singleton<QuobelKit> {
public:
    using RewardCallback = std::function<void(bool wasRewardGranted)>;

    std::string attributionToken;  ///< never logged
    std::string rvAdUnitId;        ///< never logged
    std::string adPlatformName;    ///< the advert network's name in analytics events
    std::string adRevenueSource;   ///< and in attribution records
    Handle<AttributionSettings> attributionSettings;
    Handle<PipelineStateCollection> psoCollection;  ///< optional; warmed up during the boot
    Handle<LoadingScreen> loadingScreen;            ///< optional

    bool rewardedAdReadyCached = false;  ///< a video is loaded and has not been shown

    /// Set when a level is activated behind a loading screen; the screen manager reads and clears it.
    static inline bool cameFromPreload = false;

    /// Shows the loaded video and later tells `onCompleted` whether the reward was earned. Without a video it only asks
    /// for one, and `onCompleted` is never called.
    void ShowRewardedAd(RewardCallback onCompleted = {});

    /// The same with a member function, which is not called if its object is gone by then.
    template <std::derived_from<Object> Owner>
    void ShowRewardedAd(Owner* owner, void (Owner::*onCompleted)(bool)) {
        ShowRewardedAd([handle = Handle(owner), onCompleted](bool granted) {
            if (handle) (handle.Get()->*onCompleted)(granted);
        });
    }

    bool IsRewardedAdReady() const { return rewardedAdReadyCached; }

    /// Whether there is a boot loader and it has a video to show.
    static bool CanOfferRewardedAd() { return Instance() && Instance()->IsRewardedAdReady(); }

    /// The game has no interstitial adverts: `onCompleted` is called at once.
    static void ShowInterstitial(const std::function<void()>& onCompleted) {
        if (onCompleted) onCompleted();
    }

private:
    // QuobelKit.cpp
    void OnStart() override;
    void OnSdkInitialized();
    void InitializeEventAnalyticsSafely();
    void OnEventAnalyticsChecked(const EventAnalytics::DependencyCheck& check);
    void SuppressEventAnalytics(std::string_view problem, const std::exception& error);
    Routine LoadGameplayScene();
    Routine WaitForAdvertService(double deadline) const;
    Routine EnterLevel(std::shared_ptr<SceneLoad> load);
    static Routine WaitForGameplayStartupReady(float timeoutSeconds);
    void LeaveReloadedBootScene();

    // QuobelKitAdverts.cpp
    void SubscribeToRewardedAds();
    void LoadRewardedAd();
    void CompleteRewardedAd(bool wasRewardGranted);
    void OnRewardedAdLoadedEvent(const std::string& unitId, const AdImpression& impression);
    void OnRewardedAdLoadFailedEvent(const std::string& unitId, const AdError& error);
    void OnRewardedAdDisplayedEvent(const std::string& unitId, const AdImpression& impression);
    void OnRewardedAdClickedEvent(const std::string& /*unitId*/, const AdImpression& /*impression*/) {}
    void OnRewardedAdRevenuePaidEvent(const std::string& unitId, const AdImpression& impression);
    void OnRewardedAdHiddenEvent(const std::string& unitId, const AdImpression& impression);
    void OnRewardedAdFailedToDisplayEvent(const std::string& unitId, const AdError& error,
                                          const AdImpression& impression);
    void OnRewardedAdReceivedRewardEvent(const std::string& unitId, const AdReward& reward,
                                         const AdImpression& impression);
    void TryLogAdImpressionEvent(const AdImpression& impression);

    int bootSceneIndex = -1;
    bool ready = false;  ///< the advert service has reported that it is initialised
    bool eventAnalyticsReady = false;
    int retryAttempt = 0;  ///< failed loads since the last that succeeded
    bool rewardGranted = false;
    RewardCallback rewardedAdResultCallback;
    bool rewardedAdLoadRequested = false;
};

}  // namespace Quobel
}  // namespace vantrel
