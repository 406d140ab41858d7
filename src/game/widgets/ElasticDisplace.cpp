/*
 * Steps the spring in physics and writes its interpolated value each frame; Pop does both at once.
 */
#include "game/widgets/ElasticDisplace.h"

namespace vantrel {

void ElasticDisplace::Pop() {
    spring.velocity = popVel;
    OnPhysicsStep();
    OnFrame();
}

void ElasticDisplace::SetPos(float value) {
    // With both values equal, interpolation has nothing to blend and the snap is exact.
    spring.previous = spring.value = value;
    OnFrame();
}

void ElasticDisplace::OnPhysicsStep() {
    spring.Step(targetPos, stiffness, damping, 0, Time::Delta());
}

void ElasticDisplace::OnFrame() {
    Vec3 position = transform().LocalPosition();
    position.x = spring.Interpolated();
    transform().SetLocalPosition(position);
}

}  // namespace vantrel
