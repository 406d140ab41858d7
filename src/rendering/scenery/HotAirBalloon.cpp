/*
 * Works out the whole pose every frame from the start position and the clock, so nothing
 * accumulates and moves made elsewhere are overwritten.
 */
#include "rendering/scenery/HotAirBalloon.h"

#include "engine/math/Random.h"

namespace vantrel {

void HotAirBalloon::OnStart() {
    startPosition = transform().Position();
    randomYRot = static_cast<float>(Random::Range(0, 180));
}

void HotAirBalloon::OnFrame() {
    transform().SetPositionAndRotation(startPosition + kUp * delta * std::sin(randomYOffset + Time::Now() * ySpeed),
                                       Euler(0, randomYRot + Time::Now() * yAngularSpeed, 0));
}

}  // namespace vantrel
