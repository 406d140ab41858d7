#pragma once

#include "game/screens/Viewport.h"

namespace vantrel {

class FlightInputPanel;
class Image;
class Text;
class UIButton;

/// What the player sees in flight: progress through the level, speed and the rocket button.
class FlightScreen : public Viewport {
public:
    Handle<UIButton> rocketButton;  ///< its object carries a CanvasGroup
    Handle<Image> rocketFillImage;  ///< what is left of the burn

    Handle<RectTransform> progressParent;  ///< the vertical track, with its pivot at its centre
    Handle<Image> progressFillImage;
    Handle<Text> progressPercentageText;
    Handle<RectTransform> progressIcon;  ///< anchored at its parent's pivot

    Handle<SceneObject> defaultSpeedometer;  ///< without rockets
    Handle<Text> defaultSpeedText;
    Handle<Image> defaultSpeedFillImage;
    Handle<SceneObject> rocketSpeedometer;  ///< with rockets
    Handle<Text> rocketSpeedText;
    Handle<Image> rocketSpeedFillImage;
    Handle<RectTransform> speedometerParent;
    Vec2 defaultSpeedometerPosition;            ///< anchored
    Vec2 permanentJoystickSpeedometerPosition;  ///< anchored; out of the permanent joystick's way

    Handle<FlightInputPanel> inputPanel;

    /// Chooses the speedometer and places it.
    void InitSpeedometer();
    /// Works once.
    void UseRocket();

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnStartShow() override;

    void UpdateProgress();
    void UpdateSpeed();
    void UpdateRocket();

    Handle<Text> speedText;
    Handle<Image> speedFillImage;
};

}  // namespace vantrel
