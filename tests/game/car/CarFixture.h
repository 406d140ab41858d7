#pragma once

#include "engine/gfx/MeshRenderer.h"
#include "game/app/ApplicationManager.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"
#include "game/slingshot/Slingshot.h"
#include "support/PhysicsTest.h"

namespace vantrel {

/// A road of triangles with a slingshot on it, and the template of a plain car tuned like the game's. The run
/// controller only holds the state: it does not run.
class CarFixture : public PhysicsTest {
protected:
    static constexpr int kCarLayer = 1;
    static constexpr int kWaterLayer = 2;
    static constexpr float kRideHeight = 0.695f;

    void SetUp() override;

    /// Replaces the car with a new one, which takes its tier from the save record.
    void AddCar(const Vec3& position = {0, kRideHeight, 0}, const Quat& rotation = kIdentity);
    /// Pulls the car back, waits for it to follow and lets go.
    void Launch(const Vec3& pull = {0, 0, -5});
    /// Steps frames until the condition holds. False if that takes longer than `seconds`.
    bool StepUntil(const std::function<bool()>& condition, float seconds);

    float Speed() const { return Length(car->rb->LinearVelocity()); }
    static PlayerData& Player() { return ApplicationManager::playerData(); }
    /// The live instances of one of the template's effects: "Spark", "Splash" or "Explosion".
    static std::vector<Handle<SceneObject>> Effects(const std::string& name);

    Handle<MeshCollider> road;
    Handle<GameManager> manager;
    Handle<Slingshot> slingshot;
    Handle<Car> prefab;
    Handle<Car> car;
};

}  // namespace vantrel
