/*
 * Spawns randomly placed copies of the templates under one container and moves them by writing
 * their local transforms. Time is collected in OnFrame and spent in ticks of fixed length. The
 * sines, cosines and rotations of one tick are worked out beforehand for each asteroid, so that a
 * tick needs only multiplications and additions. They hold for one tick length and are rebuilt
 * when the rate changes.
 */
#include "rendering/scenery/AsteroidBelt.h"

#include "engine/gfx/DebugDraw.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"

namespace vantrel {

void AsteroidBelt::OnStart() {
    // With no templates `isInitialized` stays false, and OnFrame does nothing.
    if (asteroidPrefabs.empty()) {
        Log::Error("AsteroidBelt: No prefabs assigned!");
        return;
    }
    SpawnAsteroids();
}

void AsteroidBelt::SpawnAsteroids() {
    // The container is a child of the belt, so the local positions written later follow the belt
    // when it moves or turns.
    const Handle<Transform> container = &SceneObject::Create("Asteroid_Container", &transform())->transform();
    asteroids.clear();
    int missing = 0;
    for (int index = 0; index < asteroidCount; ++index) {
        if (std::optional<AsteroidData> asteroid = SpawnAsteroid(index, container)) {
            asteroids.push_back(*asteroid);
        } else {
            ++missing;
        }
    }
    if (missing > 0) {
        Log::Warning("[AsteroidBelt] '{}' drew an empty template slot for {} of its {} asteroids, which are left out.",
                     Name(), missing, asteroidCount);
    }
    // The cache must be filled before the first tick, because a new asteroid's step values would
    // leave it standing still.
    RebuildStepCache(TickLength());
    ApplyAsteroidTransforms();
    isInitialized = true;
}

std::optional<AsteroidBelt::AsteroidData> AsteroidBelt::SpawnAsteroid(int index,
                                                                      const Handle<Transform>& container) const {
    const Handle<SceneObject>& drawn =
        asteroidPrefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(asteroidPrefabs.size())))];
    if (!drawn) return std::nullopt;
    const auto copy = Instantiate(drawn, container);
    copy->SetName(fmt::format("Asteroid_{}", index));
    // Motion is written directly to the transforms, so rigid bodies are removed, or the physics
    // would move the copies as well.
    for (const auto& body : copy->GetComponentsInChildren<Rigidbody>(true)) Destroy(body);

    AsteroidData asteroid{.transform = &copy->transform()};
    asteroid.radius = Random::Range(minOrbitRadius, maxOrbitRadius);
    const float angle = Random::Range(0.0f, 360.0f);
    asteroid.zOffset = Random::Range(-planeThickness / 2, planeThickness / 2);
    asteroid.orbitSpeed = Random::Range(minAngularSpeed, maxAngularSpeed);
    asteroid.transform->SetLocalScale(kOne * Random::Range(minScale, maxScale));
    // The same angle sets the place on the ring and the orbit rotation below, so the two start in
    // agreement: 90 degrees gives the direction (0, 1).
    asteroid.orbitDir = {std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
    asteroid.currentSelfRotation = Random::Rotation();
    asteroid.currentOrbitRotation = AngleAxis(angle, kForward);
    asteroid.tumbleAxis = Random::OnUnitSphere();
    asteroid.tumbleSpeed = Random::Range(minTumbleSpeed, maxTumbleSpeed);
    return asteroid;
}

// An orbit speed of 15 deg/s at 30 ticks a second turns an asteroid by 0.5 degrees per tick.
void AsteroidBelt::RebuildStepCache(float step) {
    cachedStep = step;
    for (AsteroidData& asteroid : asteroids) {
        const float orbitAngle = asteroid.orbitSpeed * step;
        asteroid.orbitStepSin = std::sin(orbitAngle * kDegToRad);
        asteroid.orbitStepCos = std::cos(orbitAngle * kDegToRad);
        asteroid.orbitRotationStep = AngleAxis(orbitAngle, kForward);
        asteroid.tumbleStep = AngleAxis(asteroid.tumbleSpeed * step, asteroid.tumbleAxis);
    }
}

void AsteroidBelt::ApplyAsteroidTransforms() {
    for (const AsteroidData& asteroid : asteroids) {
        if (!asteroid.transform) continue;  // destroyed by someone else
        asteroid.transform->SetLocalPosition({asteroid.orbitDir * asteroid.radius, asteroid.zOffset});
        // The orbit rotation stands on the left, so it turns the already tumbled asteroid about
        // the belt's axis, as if it were fixed to a turning wheel.
        asteroid.transform->SetLocalRotation(asteroid.currentOrbitRotation * asteroid.currentSelfRotation);
    }
}

void AsteroidBelt::TickAsteroids() {
    for (AsteroidData& asteroid : asteroids) {
        const Vec2 direction = asteroid.orbitDir;
        // This turns the direction by the cached angle, using its perpendicular (-y, x). For a
        // step of 90 degrees, (1, 0) becomes (1, 0) * 0 + (0, 1) * 1 = (0, 1). The length stays 1,
        // so `radius` alone sets the distance.
        asteroid.orbitDir = direction * asteroid.orbitStepCos + Vec2(-direction.y, direction.x) * asteroid.orbitStepSin;
        asteroid.currentOrbitRotation *= asteroid.orbitRotationStep;
        // Multiplying on the right keeps the tumble axis fixed in the asteroid's own frame.
        asteroid.currentSelfRotation *= asteroid.tumbleStep;
    }
    ApplyAsteroidTransforms();
}

void AsteroidBelt::OnFrame() {
    if (!isInitialized) return;
    const float step = TickLength();
    // `updateRateHz` may change during play; the cached angles would then belong to the wrong tick
    // length.
    if (!Approximately(cachedStep, step)) RebuildStepCache(step);
    updateAccumulator += Time::Delta();
    if (updateAccumulator < step) return;

    int ticksLeft = std::max(maxCatchUpSteps, 1);
    // At 30 Hz a frame of 0.05 s makes one tick and carries about 0.017 s over to the next frame.
    for (; ticksLeft > 0 && updateAccumulator >= step; --ticksLeft) {
        TickAsteroids();
        updateAccumulator -= step;
    }
    // Once the last permitted tick is used, the remaining time is dropped, so a slow frame cannot
    // build up a backlog. With a limit of 2 at 30 Hz, a frame of 0.2 s moves the belt by 0.067 s
    // and forgets the rest.
    if (ticksLeft == 0) updateAccumulator = 0;
    // One sync after the loop covers all ticks of the frame, and frames without a tick have
    // already returned.
    if (syncPhysicsAfterTick) Physics::SyncTransforms();
}

void AsteroidBelt::OnDrawAids(bool /*selected*/) {
    constexpr int kSegmentAngle = 10;
    // Turns a radius, an angle and a height in the belt's own space into a world point, so the
    // drawing follows its transform.
    const auto at = [this](float radius, int degrees, float z = 0) {
        return transform().TransformPoint(AngleAxis(static_cast<float>(degrees), kForward) * Vec3(radius, 0, z));
    };
    for (int angle = 0; angle < 360; angle += kSegmentAngle) {
        DebugDraw::Line(at(minOrbitRadius, angle), at(minOrbitRadius, angle + kSegmentAngle), {0, 1, 1, 0.5f});
        DebugDraw::Line(at(maxOrbitRadius, angle), at(maxOrbitRadius, angle + kSegmentAngle), {1, 0.5f, 0, 0.5f});
    }
    const Color faint = kWhite.WithAlpha(0.2f);
    for (int angle = 0; angle < 360; angle += 90) {
        for (const float radius : {minOrbitRadius, maxOrbitRadius}) {
            DebugDraw::Line(at(radius, angle, -planeThickness / 2), at(radius, angle, planeThickness / 2), faint);
        }
        DebugDraw::Line(at(minOrbitRadius, angle), at(maxOrbitRadius, angle), faint);
    }
}

}  // namespace vantrel
