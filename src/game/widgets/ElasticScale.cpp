/*
 * Steps a spring in physics and draws it each frame, skipping both once it has settled.
 */
#include "game/widgets/ElasticScale.h"

namespace vantrel {

void ElasticScale::Pop() {
    spring.velocity = popScaleVel;
    OnPhysicsStep();
    OnFrame();
}

void ElasticScale::SetScale(float value) {
    spring = {value, value, 0};
    Apply(value);
}

void ElasticScale::OnPhysicsStep() {
    if (AtRest()) {
        // Lets interpolation end exactly on the resting value.
        spring.previous = spring.value;
        return;
    }
    spring.Step(targetScale, scaleStiffness, scaleDamping, scaleForce, Time::kFixedDelta);
    // An undershoot below zero would turn the shrinking item inside out.
    if (targetScale == 0) spring.value = std::max(spring.value, 0.0f);
}

void ElasticScale::OnFrame() {
    // The initial NaN equals nothing, so the first frame gets past this even at rest.
    if (AtRest() && appliedScale == spring.value) return;
    const float drawn = std::max(spring.Interpolated(), 0.0f);
    if (drawn != appliedScale) Apply(drawn);
}

bool ElasticScale::AtRest() const {
    return scaleForce == 0 && std::abs(spring.velocity) < kRestVelEps &&
           std::abs(targetScale - spring.value) < kRestPosEps;
}

void ElasticScale::Apply(float value) {
    transform().SetLocalScale(Vec3(value));
    appliedScale = value;
}

}  // namespace vantrel
