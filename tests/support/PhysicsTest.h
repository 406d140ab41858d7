#pragma once

#include <functional>

#include "engine/gfx/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace vantrel {

/// An engine with some things to collide with.
class PhysicsTest : public EngineTest {
protected:
    using Profile = std::function<float(float z)>;

    void SetUp() override;

    /// A road 120 m wide from z = -20 to `length`, of triangles 2 m long, whose height follows `profile`.
    static Handle<Mesh> RoadMesh(
        float length, const Profile& profile = [](float) { return 0.0f; });
    /// A closed box whose faces have `divisions` squares a side.
    static MeshData BoxData(const Bounds& box, int divisions = 1);
    /// A mesh that lives until the engine stops.
    static Handle<Mesh> Keep(MeshData data);

    static Handle<MeshCollider> AddGround(const Handle<Mesh>& mesh);
    static Handle<BoxCollider> AddBox(const Vec3& position, const Vec3& size = kOne);

    /// Runs frames of one physics step each.
    void StepPhysics(int steps = 1) { Step(steps, Time::kFixedDelta); }
};

}  // namespace vantrel
