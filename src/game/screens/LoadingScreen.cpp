/*
 * Waits for the scene and the level's startup, then fades the overlay and destroys its object.
 * Both public calls only start routines, which hold their arguments by value because they outlive
 * the call.
 */
#include "game/screens/LoadingScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "game/run/GameManager.h"

namespace vantrel {

void LoadingScreen::FadeOutAndDestroy(float duration, std::function<void()> onComplete) {
    StartRoutine(HandleFadeOut(duration, std::move(onComplete)));
}

void LoadingScreen::FadeOutWhenGameplayStartupReady(std::shared_ptr<SceneLoad> sceneLoad, float timeoutSeconds,
                                                    float fadeDuration) {
    StartRoutine(HandleStartupWait(std::move(sceneLoad), timeoutSeconds, fadeDuration));
}

Routine LoadingScreen::HandleFadeOut(float duration, std::function<void()> onComplete) {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
    // A duration of zero or less skips the loop, so nothing is divided by it.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::RealDelta();
        canvasGroup->alpha = 1 - Clamp01(elapsed / duration);
        co_await NextFrame();
    }
    // The callback runs before the overlay's object is destroyed.
    if (onComplete) onComplete();
    Destroy(Handle(&object()));
}

Routine LoadingScreen::HandleStartupWait(std::shared_ptr<SceneLoad> sceneLoad, float timeoutSeconds,
                                         float fadeDuration) {
    while (sceneLoad && !sceneLoad->isDone) co_await NextFrame();

    // The clock starts only after the scene has loaded, so a slow load does not use up the
    // startup's time.
    const double deadline = Time::PreciseRealNow() + timeoutSeconds;
    while (!GameManager::StartupReady() && Time::PreciseRealNow() <= deadline) co_await NextFrame();
    if (!GameManager::StartupReady()) {
        Log::Warning(
            "[LoadingScreen] Timed out waiting for gameplay startup readiness after {:.1f}s. "
            "Fading loading screen anyway.",
            timeoutSeconds);
    }
    co_await NextFrame();
    FadeOutAndDestroy(fadeDuration);
}

}  // namespace vantrel
