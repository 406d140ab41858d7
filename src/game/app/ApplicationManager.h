#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Singleton.h"
#include "game/app/ApplicationData.h"

namespace vantrel {

class LevelSequenceData;
class LoadingScreen;

/// The manager that lives as long as the process: it starts the application up, holds the save record, changes scenes
/// and saves on quitting. It stands in the boot scene and must be persistent. All its waits are in real time.
class ApplicationManager : public Singleton<ApplicationManager> {
public:
    Handle<LevelSequenceData> levelSequenceData;
    bool loadingScene = false;             ///< a load is running, and further requests are dropped
    float sceneTransitionDuration = 0.5f;  ///< the wait before every load, s
    Handle<LoadingScreen> loadingScreenPrefab;
    int loadingScreenRevealSortingOrder = 998;            ///< below the transition screen, while that hides
    int loadingScreenActiveSortingOrder = 1001;           ///< from then on
    float loadingScreenHoldBeforeRevealDuration = 0.15f;  ///< s
    float loadingScreenRevealDuration = 0.4f;             ///< s
    float loadingScreenFadeOutDuration = 0.5f;            ///< s
    float startupReadyTimeoutSeconds = 10;                ///< the loading screen's longest wait for the level
    bool isDeveloperMode = true;                          ///< the settings offer to reset the game data

    /// Coins that were earned before a reload and are paid out after it. Quitting adds them to the record.
    static inline int64_t pendingCoinReward = 0;

    /// Raised by each load of this manager, once the new scene has woken.
    static inline Event<> OnSceneChanged;

    /// Needs no instance of the manager.
    static Handle<ApplicationData> appData();

    /// Short for `appData()->playerData`.
    static PlayerData& playerData() { return appData()->playerData; }

    static void ToggleSounds();
    static void ToggleHaptic();

    /// Saves the record, loads the scene and reads the record back, so changes that are made meanwhile and not saved
    /// are dropped. No load waits for an advert.
    void LoadScene(int buildIndex, bool showInterstitialAfterLoad, bool showLoadingScreenUntilStartupReady);
    void LoadScene(std::string_view levelName, bool showInterstitialAfterLoad, bool showLoadingScreenUntilStartupReady);
    void ReloadActiveScene(bool showInterstitialAfterLoad);

    /// The scene of the level that the player has reached.
    std::string GetCurrentLevelScene() const;

    /// Clears the record and reloads the active scene.
    void ResetApplication();

    int ExecutionOrder() const override { return -100; }

private:
    void OnAwake() override;
    void OnQuit() override;

    Routine RunLoad(int buildIndex, bool showInterstitial, bool showLoadingScreen);
    Handle<LoadingScreen> CreateLoadingScreen() const;
    Routine RevealLoadingScreen(Handle<LoadingScreen> screen) const;
};

}  // namespace vantrel
