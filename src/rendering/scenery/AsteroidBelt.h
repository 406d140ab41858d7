#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

/// A ring of asteroids in the local xy plane. Each orbits the local z axis and tumbles, in ticks of a fixed rate.
class AsteroidBelt : public Component {
public:
    std::vector<Handle<SceneObject>> asteroidPrefabs;
    int asteroidCount = 100;
    float minOrbitRadius = 50;   ///< m
    float maxOrbitRadius = 150;  ///< m
    float planeThickness = 10;   ///< m
    float minAngularSpeed = 5;   ///< deg/s
    float maxAngularSpeed = 20;  ///< deg/s
    float updateRateHz = 30;     ///< at least 1 is used
    int maxCatchUpSteps = 2;     ///< most ticks in a frame; at least 1 is used
    bool syncPhysicsAfterTick = false;
    float minTumbleSpeed = 10;  ///< deg/s
    float maxTumbleSpeed = 90;  ///< deg/s
    float minScale = 1;
    float maxScale = 3;

    void SpawnAsteroids();
    /// Works out what one tick of `step` seconds does to each asteroid.
    void RebuildStepCache(float step);
    void ApplyAsteroidTransforms();
    void TickAsteroids();

private:
    struct AsteroidData {
        Handle<Transform> transform;
        Vec2 orbitDir;
        float radius = 0;
        float zOffset = 0;
        float orbitSpeed = 0;  ///< deg/s
        Quat currentSelfRotation;
        Quat currentOrbitRotation;
        Vec3 tumbleAxis;
        float tumbleSpeed = 0;  ///< deg/s
        float orbitStepSin = 0;
        float orbitStepCos = 1;
        Quat orbitRotationStep;
        Quat tumbleStep;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnDrawAids(bool selected) override;

    float TickLength() const { return 1 / std::max(updateRateHz, 1.0f); }
    /// None when the drawn template is missing.
    std::optional<AsteroidData> SpawnAsteroid(int index, const Handle<Transform>& container) const;

    std::vector<AsteroidData> asteroids;
    bool isInitialized = false;
    float updateAccumulator = 0;  ///< s
    float cachedStep = -1;        ///< s
};

}  // namespace vantrel
