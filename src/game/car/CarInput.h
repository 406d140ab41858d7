#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class FlightInputPanel;

/// Turns the flight screen's joysticks or, without any, the keyboard into two smoothed values in -1..1.
class CarInput : public Component {
public:
    float inputSmoothingTime = 0.5f;  ///< s; 0 or less follows at once
    float returnToCenterSpeed = 5;    ///< 1/s, while no joystick is touched
    /// Given by whoever spawns the car; when empty, the keyboard steers.
    std::vector<Handle<FlightInputPanel>> touchJoysticks;

    float horizontal = 0;  ///< steering, roll and yaw
    float vertical = 0;    ///< pitch

    bool IsTouched() const { return JoystickInput().has_value(); }

private:
    void OnStart() override;
    void OnFrame() override;

    /// The sum over the joysticks that are being touched; none when none is.
    std::optional<Vec2> JoystickInput() const;
    void Follow(const Vec2& target);
    void ReturnToCenter();

    float hzVelocity = 0;
    float wheelieVelocity = 0;
};

}  // namespace vantrel
