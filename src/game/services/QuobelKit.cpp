/*
 * Boots the game on two tracks that meet at the ready flag. One preloads the level and holds it
 * back; the other waits for the advert service and then starts attribution and progression
 * analytics. LoadGameplayScene goes on when the service is ready or its time is up, and EnterLevel
 * then swaps the scenes under the loading screen. Event analytics start beside this and hold up
 * nothing: their failures are logged and leave eventAnalyticsReady false.
 */
#include "game/services/QuobelKit.h"

#include "engine/core/Hooks.h"
#include "engine/gfx/PipelineStateCollection.h"
#include "game/app/ApplicationManager.h"
#include "game/run/GameManager.h"
#include "game/screens/LoadingScreen.h"
#include "game/services/ABsHandler.h"

namespace vantrel::Quobel {
namespace {

// Real seconds.
constexpr float kMinimumPreloadTime = 3;
constexpr float kAdvertServiceTimeout = 10;
constexpr float kStartupReadyTimeout = 10;
constexpr float kFadeOutTime = 0.5f;

const StartupHook reset([] { QuobelKit::cameFromPreload = false; });

std::shared_ptr<SceneLoad> PreloadCurrentLevel() {
    const std::string scene = ApplicationManager::Instance()->GetCurrentLevelScene();
    std::shared_ptr<SceneLoad> load = SceneManager::LoadAsync(SceneManager::BuildIndexOf(scene));
    // Holds the loaded scene back until EnterLevel allows it, so the boot scene stays while the
    // services start.
    load->allowSceneActivation = false;
    return load;
}

}  // namespace

void QuobelKit::OnStart() {
    // Noted while the boot scene is still the active one; LeaveReloadedBootScene recognises a
    // return to it by this index.
    bootSceneIndex = SceneManager::ActiveBuildIndex();
    ApplicationManager::OnSceneChanged.Add(this, &QuobelKit::LeaveReloadedBootScene);

    if (psoCollection) psoCollection->WarmUp();
    StartRoutine(LoadGameplayScene());
    // Listening starts before Initialize is called, so that a service which answers at once is
    // still heard.
    Services::Adverts().OnInitialized.Add(this, &QuobelKit::OnSdkInitialized);
    ABsHandler::Setup();
    Services::Adverts().Initialize();
    InitializeEventAnalyticsSafely();
}

void QuobelKit::OnSdkInitialized() {
    // The subscription comes before the first load, or the answer to that load could be missed.
    SubscribeToRewardedAds();
    LoadRewardedAd();
    Services::Attribution().Start(attributionToken, attributionSettings->environment);
    Services::Progression().Initialize();
    ABsHandler::Setup();
    Services::Progression().SubscribeToImpressions(Services::Adverts());
    // Set last, as it lets the boot move on. It may also come after the timeout, when the level is
    // already being played.
    ready = true;
}

void QuobelKit::InitializeEventAnalyticsSafely() {
    try {
        // The answer may come after this object is gone, hence the handle. The catch below covers
        // the call itself; a later answer is guarded inside OnEventAnalyticsChecked.
        Services::Events().CheckAndFixDependencies([self = Handle(this)](const EventAnalytics::DependencyCheck& check) {
            if (self) self->OnEventAnalyticsChecked(check);
        });
    } catch (const std::exception& error) {
        SuppressEventAnalytics("init suppressed", error);
    }
}

void QuobelKit::OnEventAnalyticsChecked(const EventAnalytics::DependencyCheck& check) {
    EventAnalytics& analytics = Services::Events();
    try {
        // A stored exception can only be read by throwing it again.
        if (check.failure) std::rethrow_exception(check.failure);
    } catch (const std::exception& error) {
        return SuppressEventAnalytics("dependency check failed", error);
    }
    if (check.status != EventAnalytics::DependencyCheck::kAvailable) {
        Log::Warning("{} dependencies not available: {}", analytics.Name(), check.status);
        return;
    }
    // The check passed; what fails now is the start itself.
    try {
        analytics.SetCollectionEnabled(true);
        analytics.LogEvent("app_open", {});
        // Reached only if enabling and the first event both went through without throwing.
        eventAnalyticsReady = true;
    } catch (const std::exception& error) {
        SuppressEventAnalytics("init suppressed", error);
    }
}

void QuobelKit::SuppressEventAnalytics(std::string_view problem, const std::exception& error) {
    eventAnalyticsReady = false;
    Log::Warning("{} {}: {}: {}", Services::Events().Name(), problem, TypeName(typeid(error)), error.what());
}

Routine QuobelKit::LoadGameplayScene() {
    // All waits count from this one moment, so they overlap instead of adding up. If adverts are
    // ready after 1 second, the level is entered after 3 at the earliest; if they do not answer,
    // after about 10.
    const double start = Time::PreciseRealNow();
    const std::shared_ptr<SceneLoad> load = PreloadCurrentLevel();
    co_await WaitForAdvertService(start + kAdvertServiceTimeout);
    while (psoCollection && !psoCollection->IsWarmedUp()) co_await NextFrame();
    while (Time::PreciseRealNow() - start < kMinimumPreloadTime) co_await NextFrame();
    co_await EnterLevel(load);
}

Routine QuobelKit::WaitForAdvertService(double deadline) const {
    while (!ready && Time::PreciseRealNow() < deadline) co_await NextFrame();
    if (!ready) {
        Log::Warning("[QuobelKit] The advert service was not ready after {:.1f}s. Playing without adverts.",
                     kAdvertServiceTimeout);
    }
}

Routine QuobelKit::EnterLevel(std::shared_ptr<SceneLoad> load) {
    while (load->progress < SceneLoad::kReady) co_await NextFrame();

    // Set before activation, so that the level's own objects find it set when they start.
    cameFromPreload = true;
    // A copy, because LeaveReloadedBootScene can replace the member while this routine waits. The
    // screen must be kept before activation, or it would go away with the boot scene.
    const Handle<LoadingScreen> cover = loadingScreen;
    if (cover) SceneManager::KeepAcrossLoads(cover->object());
    load->allowSceneActivation = true;
    while (!load->isDone) co_await NextFrame();

    co_await WaitForGameplayStartupReady(kStartupReadyTimeout);
    co_await NextFrame();
    if (cover) cover->FadeOutAndDestroy(kFadeOutTime);
}

Routine QuobelKit::WaitForGameplayStartupReady(float timeoutSeconds) {
    // This limit starts once the level is active, apart from the time already spent on the advert
    // service. Running out is not fatal: the cover fades anyway.
    const double deadline = Time::PreciseRealNow() + timeoutSeconds;
    while (!GameManager::StartupReady() && Time::PreciseRealNow() <= deadline) co_await NextFrame();
    if (!GameManager::StartupReady()) {
        Log::Warning(
            "[QuobelKit] Timed out waiting for gameplay startup readiness after {:.1f}s. Fading preload screen anyway.",
            timeoutSeconds);
    }
}

// Resetting the game data loads the boot scene again, whose own boot loader withdraws. The services are running
// already, so all that is left to do is to move on to the level.
void QuobelKit::LeaveReloadedBootScene() {
    // Scene changes into a level are ignored; only a return to the boot scene needs action.
    if (SceneManager::ActiveBuildIndex() != bootSceneIndex) return;
    // The scene's own screen comes last, after any that was kept from an earlier load.
    const std::vector<Handle<LoadingScreen>> screens = SceneManager::FindAll<LoadingScreen>();
    // Having no screen is allowed, since EnterLevel then skips the cover.
    loadingScreen = screens.empty() ? nullptr : screens.back();
    StartRoutine(EnterLevel(PreloadCurrentLevel()));
}

}  // namespace vantrel::Quobel
