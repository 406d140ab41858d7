#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace vantrel {

class CanvasGroup;

/// The overlay that is carried across a scene load. It runs in real time, and destroys its object when it has faded.
class LoadingScreen : public Component {
public:
    Handle<CanvasGroup> canvasGroup;  ///< looked up on the object if unset

    /// Lets touches through from now on. Without a positive duration the overlay goes at once.
    void FadeOutAndDestroy(float duration, std::function<void()> onComplete = {});
    /// Fades out once `sceneLoad` (which may be null) is done and the level has started up, or has had
    /// `timeoutSeconds` to do so.
    void FadeOutWhenGameplayStartupReady(std::shared_ptr<SceneLoad> sceneLoad, float timeoutSeconds,
                                         float fadeDuration);

private:
    Routine HandleFadeOut(float duration, std::function<void()> onComplete);
    Routine HandleStartupWait(std::shared_ptr<SceneLoad> sceneLoad, float timeoutSeconds, float fadeDuration);
};

}  // namespace vantrel
