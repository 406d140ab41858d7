/*
 * Walks the road in steps of 15 m and stands a trigger gate wherever the heading farther on has
 * turned enough since the last gate. The gate's car listener passes a car on to the turn camera's
 * listener, which takes the direction from the gate's transform.
 */
#include "content/levels/TurnZones.h"

#include "common/TriggerListener.h"
#include "content/levels/LevelScene.h"
#include "engine/physics/Collider.h"
#include "game/camera/TurnCameraCarTriggerListener.h"

namespace vantrel {
namespace {

constexpr float kSpacing = 15;        ///< the least between two gates, m
constexpr Vec3 kGateSize{80, 80, 6};  ///< catches a car in the air or beside the road, m

void AddGate(const LevelScene& scene, float z, const Quat& heading) {
    const auto gate = scene.Add("TurnZone", scene.RoadPoint(z), heading);
    const auto trigger = gate->AddComponent<BoxCollider>();
    trigger->SetSize(kGateSize);
    trigger->SetTrigger(true);
    const auto carListener = gate->AddComponent<CarTriggerListener>();
    carListener->triggerListener = gate->AddComponent<TriggerListener>();
    const auto zone = gate->AddComponent<TurnCameraCarTriggerListener>();
    zone->carTriggerListener = carListener;
    zone->turnDirectionTransform = &gate->transform();
}

}  // namespace

void TurnZones::operator()(LevelScene& scene) const {
    Vec3 facing = kForward;
    for (float z = kSpacing; z < scene.description.Length(); z += kSpacing) {
        const Quat heading = scene.RoadHeading(z + lookAhead);
        // Measured from the last gate, not the last point, so that a gentle bend adds up: at 4
        // degrees a point, a step of 10 is reached at the third.
        if (std::abs(SignedAngle(facing, heading * kForward, kUp)) < step) continue;
        AddGate(scene, z, heading);
        facing = heading * kForward;
    }
}

}  // namespace vantrel
