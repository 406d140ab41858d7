#pragma once

#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Mesh;
class MeshFilter;

/// Sits still until something enters the trigger on its object, then flaps away from it for good.
class Bird : public Component, public PhysicsListener {
public:
    float lifetime = 10;               ///< after take-off, s
    float yTakeOffAngleVariance = 0;   ///< spread of the heading to either side, deg
    float defaultXZTakeOffAngle = 45;  ///< pitch, deg; negative climbs
    float xzTakeOffAngleVariance = 0;  ///< deg
    float takeOffSpeed = 2;            ///< m/s
    float accel = 10;                  ///< m/s²
    float squashFactor = 0.5f;         ///< how much taller the body is at the top of a stroke
    Handle<SceneObject> leftWing;
    Handle<SceneObject> rightWing;
    Handle<MeshFilter> bodyMeshFilter;
    Handle<Mesh> flyingMesh;  ///< optional
    float minWingAngle = 0;   ///< deg
    float maxWingAngle = 0;   ///< deg
    float flapPeriod = 0.1f;  ///< of one stroke, up or down, s

    bool hasFlown = false;

    /// A direction of flight away from the collider.
    Vec3 CalculateTargetDir(const Collider& other) const;

private:
    void OnStart() override { ShowWings(hasFlown); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void ShowWings(bool shown);
    void Flap();

    float startTime = 0;  ///< of the take-off, game time
    Vec3 flyDirection;
    Vec3 vel;  ///< m/s
};

}  // namespace vantrel
