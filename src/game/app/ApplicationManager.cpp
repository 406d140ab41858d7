/*
 * Brings the application up, changes its settings and runs scene changes as a single coroutine.
 * Waking starts analytics before it loads the record and sets the frame rate and input. The load,
 * reload and reset calls all end in the LoadScene that takes a build index, which turns away bad
 * or overlapping requests and starts RunLoad. RunLoad saves the record at its start and reads it
 * back at its end, with `loadingScene` set in between, so a change made to the record on the way
 * has to be saved to last.
 */
#include "game/app/ApplicationManager.h"

#include <map>

#include "common/JsonHelper.h"
#include "engine/platform/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "game/app/AudioManager.h"
#include "game/app/Coins.h"
#include "game/run/LevelSequenceData.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/TransitionScreen.h"
#include "game/services/ABsHandler.h"
#include "game/services/QuobelKit.h"

namespace vantrel {
namespace {

constexpr int kTargetFrameRate = 60;

// The guard covers both calls, so once initialisation has been requested, a later waking does not
// repeat the experiment setup either.
void StartAnalytics() {
    if (Services::Progression().InitializeRequested()) return;
    Services::Progression().Initialize();
    ABsHandler::Setup();
}

// Sends a one-entry map through both directions and drops the result; only the fact that the code
// has run once matters.
void WarmUpJson() {
    using TextMap = std::map<std::string, std::string>;
    JsonHelper::Deserialize<TextMap>(JsonHelper::Serialize(TextMap{{"value", "value"}}));
}

// A screen without a Canvas keeps its order, and nothing is logged.
void SetSortingOrder(const LoadingScreen& screen, int order) {
    if (const Handle<Canvas> canvas = screen.GetComponent<Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
    }
}

}  // namespace

void ApplicationManager::OnAwake() {
    StartAnalytics();
    appData()->LoadPlayerData();
    Application::SetTargetFrameRate(kTargetFrameRate);
    Input::SetMultiTouchEnabled(false);
    WarmUpJson();
}

// The exchange empties the pending reward while reading it, so the same coins cannot be added
// twice. The sum stops at kMaxCoins instead of wrapping round.
void ApplicationManager::OnQuit() {
    // Coins that a reload carried over are the player's: quitting before the next run must not lose them.
    playerData().coinCount = AddCoins(playerData().coinCount, std::exchange(pendingCoinReward, 0));
    appData()->SavePlayerData();
}

void ApplicationManager::ToggleSounds() {
    playerData().soundsOn = !playerData().soundsOn;
    // Without an AudioManager the switch is still flipped and saved; the manager reads it when it
    // starts.
    if (const Handle<AudioManager> audio = AudioManager::Instance()) audio->UpdateVolume();
    appData()->SavePlayerData();
}

void ApplicationManager::ToggleHaptic() {
    playerData().hapticOn = !playerData().hapticOn;
    appData()->SavePlayerData();
}

std::string ApplicationManager::GetCurrentLevelScene() const {
    return levelSequenceData->GetLevelData(playerData().universeIndex, playerData().levelIndex).sceneField.sceneName;
}

// If a load is already running, the reload is dropped, but the record has been cleared all the
// same.
void ApplicationManager::ResetApplication() {
    appData()->ClearPlayerData();
    appData()->LoadPlayerData();
    ReloadActiveScene(false);
}

void ApplicationManager::LoadScene(int buildIndex, bool showInterstitialAfterLoad,
                                   bool showLoadingScreenUntilStartupReady) {
    if (loadingScene) return;
    // A load that cannot start would leave the game waiting for it.
    if (buildIndex < 0 || buildIndex >= std::ssize(SceneManager::SceneNames())) {
        // With three scenes in the list, 0 to 2 pass, while -1 and 3 end here, before
        // `loadingScene` is set, so later requests still get through.
        Log::Error("[ApplicationManager] The scene to load is not in the scene list.");
        return;
    }
    StartRoutine(RunLoad(buildIndex, showInterstitialAfterLoad, showLoadingScreenUntilStartupReady));
}

void ApplicationManager::LoadScene(std::string_view levelName, bool showInterstitialAfterLoad,
                                   bool showLoadingScreenUntilStartupReady) {
    LoadScene(SceneManager::BuildIndexOf(levelName), showInterstitialAfterLoad, showLoadingScreenUntilStartupReady);
}

void ApplicationManager::ReloadActiveScene(bool showInterstitialAfterLoad) {
    LoadScene(SceneManager::ActiveBuildIndex(), showInterstitialAfterLoad, false);
}

Routine ApplicationManager::RunLoad(int buildIndex, bool showInterstitial, bool showLoadingScreen) {
    loadingScene = true;
    // Saved before anything else, because the end of this routine replaces the record with what
    // the file holds.
    appData()->SavePlayerData();
    co_await WaitRealSeconds(sceneTransitionDuration);

    // A null screen, whether not asked for or without a prefab, only skips the steps for the
    // screen; the scene still loads.
    const Handle<LoadingScreen> screen = showLoadingScreen ? CreateLoadingScreen() : nullptr;
    if (screen) co_await RevealLoadingScreen(screen);

    const std::shared_ptr<SceneLoad> load = SceneManager::LoadAsync(buildIndex);
    if (screen) {
        Quobel::QuobelKit::cameFromPreload = true;
        screen->FadeOutWhenGameplayStartupReady(load, startupReadyTimeoutSeconds, loadingScreenFadeOutDuration);
    }
    if (showInterstitial) {
        // Activation is switched off before the advert is requested. The other way round, a
        // callback that came at once would be overwritten and the scene held back. The lambda
        // shares ownership of the load.
        load->allowSceneActivation = false;
        Quobel::QuobelKit::ShowInterstitial([load] { load->allowSceneActivation = true; });
    }
    while (!load->isDone) co_await NextFrame();

    // A faulty subscriber must not leave the manager loading for good.
    Log::Guarded(*this, [] { OnSceneChanged.Raise(); });
    // Subscribers have run by now with `loadingScene` still set, so a LoadScene call from one of
    // them was dropped, and a change to the record that they did not save is lost here.
    appData()->LoadPlayerData();
    loadingScene = false;
}

Handle<LoadingScreen> ApplicationManager::CreateLoadingScreen() const {
    if (!loadingScreenPrefab) {
        Log::Warning("[ApplicationManager] Loading screen requested, but no loadingScreenPrefab is assigned.");
        return nullptr;
    }
    Handle<LoadingScreen> screen = Instantiate(loadingScreenPrefab);
    SetSortingOrder(*screen, loadingScreenRevealSortingOrder);
    // The load that follows would otherwise take the screen away together with the old scene.
    SceneManager::KeepAcrossLoads(screen->object());
    return screen;
}

// Brings the screen in beneath the transition screen, then raises it. With the default times it
// holds for one frame and 0.15 s, and for another 0.4 s only if a transition screen is showing and
// has to hide first.
Routine ApplicationManager::RevealLoadingScreen(Handle<LoadingScreen> screen) const {
    co_await NextFrame();
    if (loadingScreenHoldBeforeRevealDuration > 0) co_await WaitRealSeconds(loadingScreenHoldBeforeRevealDuration);

    const Handle<TransitionScreen> transition = Viewport::FindViewport<TransitionScreen>();
    if (transition && transition->IsShow()) {
        transition->Hide(loadingScreenRevealDuration);
        co_await WaitRealSeconds(loadingScreenRevealDuration);
    }
    SetSortingOrder(*screen, loadingScreenActiveSortingOrder);
}

}  // namespace vantrel
