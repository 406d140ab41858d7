/*
 * Picks a target for two axes each frame and glides them towards it, carrying the glide's
 * velocities from frame to frame. Touched joysticks set the target, or the keyboard if there are
 * none; while no joystick is touched, the values run back to zero at a steady rate.
 */
#include "game/car/CarInput.h"

#include "engine/math/Smoothing.h"
#include "engine/platform/Input.h"
#include "game/screens/FlightInputPanel.h"

namespace vantrel {

void CarInput::OnStart() {
    horizontal = vertical = 0;
}

void CarInput::OnFrame() {
    if (touchJoysticks.empty()) {
        Follow({Input::Axis("Horizontal"), Input::Axis("Vertical")});
    } else if (const std::optional<Vec2> deflection = JoystickInput()) {
        Follow(glm::clamp(*deflection, -1.0f, 1.0f));
    } else {
        ReturnToCenter();
    }
}

std::optional<Vec2> CarInput::JoystickInput() const {
    std::optional<Vec2> sum;
    for (const Handle<FlightInputPanel>& joystick : touchJoysticks) {
        // A touched joystick resting at its centre yields (0, 0), not an empty result, so it still
        // counts as input.
        if (joystick && joystick->IsReceivingInput()) sum = sum.value_or(Vec2()) + joystick->GetNormalizedInput();
    }
    return sum;
}

void CarInput::Follow(const Vec2& target) {
    const auto follow = [this](float value, float goal, float& velocity) {
        if (inputSmoothingTime > 0)
            return Clamp(SmoothDamp(value, goal, velocity, inputSmoothingTime, Time::Delta()), -1, 1);
        velocity = 0;
        return goal;
    };
    horizontal = follow(horizontal, target.x, hzVelocity);
    vertical = follow(vertical, target.y, wheelieVelocity);
}

void CarInput::ReturnToCenter() {
    horizontal = MoveTowards(horizontal, 0, returnToCenterSpeed * Time::Delta());
    vertical = MoveTowards(vertical, 0, returnToCenterSpeed * Time::Delta());
    // A leftover velocity would push the next smoothed follow in the old direction.
    hzVelocity = wheelieVelocity = 0;
}

}  // namespace vantrel
