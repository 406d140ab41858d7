/// The game's button.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "game/widgets/ElasticScale.h"
#include "game/widgets/UIButtonStyler.h"

namespace vantrel {

class AudioClip;

/// Shrinks while held and clicks, with a sound and a haptic tap, wherever the pointer is released.
class UIButton : public Component, public PointerHandler {
public:
    using UIButtonClickedEvent = Event<>;

    UIButtonClickedEvent onClick;
    Handle<ElasticScale> elasticScale;                 ///< found on the object when it wakes
    std::vector<Handle<SceneObject>> defaultObjects;   ///< active only while interactable
    std::vector<Handle<SceneObject>> disabledObjects;  ///< active only while not
    Handle<UIButtonStyle> defaultStyle;                ///< optional
    Handle<UIButtonStyle> disabledStyle;               ///< optional
    Handle<AudioClip> pointerDownClip;                 ///< optional
    Handle<AudioClip> pointerUpClip;                   ///< optional
    bool pop = true;                                   ///< pop the spring on release

    bool interactable() const { return isInteractable; }
    /// Applies the state if the value is a new one.
    void SetInteractable(bool value);
    /// Shows the objects and the style that belong to the current state.
    void UpdateState();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    bool IsPressable() const override { return isInteractable; }

private:
    void OnWake() override;
    void OnEnable() override;

    Handle<UIButtonStyler> styler;
    bool isInteractable = true;
};

}  // namespace vantrel
