/*
 * Moves the body in steps that its owner calls, and in each frame blends the last two states by
 * the step fraction, so that motion stays smooth between steps.
 */
#include "game/screens/CoinParticle.h"

#include "engine/ui/RectTransform.h"

namespace vantrel {

void CoinParticle::OnWake() {
    rt = RectTransform::Of(object());
}

void CoinParticle::OnStart() {
    position = prevPosition = rt->AnchoredPosition();
    prevRotation = rotation;
}

void CoinParticle::UpdatePhysics() {
    const float dt = Time::Delta();
    prevPosition = position;
    prevRotation = rotation;
    // The acceleration is used up here, so a lasting force has to be set again before each step.
    velocity += std::exchange(acceleration, {}) * dt;
    velocity -= velocity * damping * dt;
    position += velocity * dt;
    rotation += angularVelocity * dt;
}

void CoinParticle::OnFrame() {
    const float alpha = Time::StepAlpha();
    rt->SetAnchoredPosition(Lerp(prevPosition, position, alpha));
    rt->SetLocalEulerAngles({0, 0, LerpAngle(prevRotation, rotation, alpha)});
}

}  // namespace vantrel
