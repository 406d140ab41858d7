/*
 * Times two costs of physics on the same generated ground: cooking its mesh into a collider, and
 * stepping a car that drives over it. CarStep puts the car back whenever it nears the end or slows
 * down, so that one scene serves any number of iterations.
 */
#include <benchmark/benchmark.h>

#include "content/cars/Cars.h"
#include "engine/Engine.h"
#include "engine/core/Owned.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshIndices.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Instantiate.h"
#include "game/car/Car.h"
#include "game/car/CarInput.h"

namespace vantrel {
namespace {

constexpr float kLength = 1000;  ///< m

/// 100,000 triangles of gentle rollers.
MeshData RollingGround() {
    // 101 by 501 points enclose 100 by 500 cells of two triangles each. The points lie 2 m apart
    // both ways, with x from -100 to 100.
    constexpr int kColumns = 101;
    constexpr int kRows = 501;
    MeshData data;
    data.Triangles() = GridTriangles(kColumns, kRows);
    for (int row = 0; row < kRows; ++row) {
        const float z = kLength * static_cast<float>(row) / (kRows - 1);
        for (int column = 0; column < kColumns; ++column)
            data.positions.emplace_back(2 * column - 100, std::sin(z / 12), z);
    }
    return data;
}

void CookGround(benchmark::State& state) {
    const Engine engine({.dataFolder = std::filesystem::temp_directory_path()});
    const MeshData data = RollingGround();
    // A new mesh each time, so that none comes already cooked; creating it is part of the time.
    for ([[maybe_unused]] auto iteration : state) Physics::CookMesh(*CreateOwned<Mesh>(data));
}
BENCHMARK(CookGround)->Unit(benchmark::kMillisecond);

/// A frame of one physics step, without drawing: a car jumps and lands at 50 m/s among this many static colliders.
void CarStep(benchmark::State& state) {
    Engine engine({.dataFolder = std::filesystem::temp_directory_path()});
    const Owned<Mesh> ground = CreateOwned<Mesh>(RollingGround());
    SceneObject::Create("Ground")->AddComponent<MeshCollider>()->SetSharedMesh(ground);
    for (int i = 0; i < state.range(0); ++i) {
        // The random sign picks a side, and the distance keeps the centres at least 10 m from the
        // car's line at x = 0.
        const Vec3 place(Sign(Random::Value() - 0.5f) * Random::Range(10.0f, 90.0f), 1, Random::Range(0.0f, kLength));
        SceneObject::Create("Tree")->AddComponent<CapsuleCollider>()->transform().SetPosition(place);
    }
    const Handle<Car> prefab = CarTemplate(CarKind{});
    prefab->GetComponent<CarInput>()->touchJoysticks.resize(1);  // or it would look for the flight screen
    const Handle<Car> car = Instantiate(prefab, {0, 2, kLength}, kIdentity);
    engine.RunFrame(Time::kFixedDelta);

    for ([[maybe_unused]] auto iteration : state) {
        // Past 950 m or below 20 m/s the car starts again near z = 0. The speed is set along with
        // the place, as a car that had stopped would otherwise stand there.
        if (car->distanceTravelled > kLength - 50 || car->rb->LinearVelocity().z < 20) {
            car->SetPositionAndRotation({0, 2, 5}, kIdentity);
            car->rb->SetLinearVelocity({0, 0, 50});
        }
        engine.RunFrame(Time::kFixedDelta);
    }
}
BENCHMARK(CarStep)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrel
