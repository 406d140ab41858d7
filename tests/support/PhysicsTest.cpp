/*
 * Makes ground and boxes to collide with. Road and box meshes are both put together by
 * `AppendSheet`, which maps a unit square through a function to points.
 */
#include "support/PhysicsTest.h"

#include "engine/gfx/MeshIndices.h"

namespace vantrel {
namespace {

/// A sheet of squares whose front normal is (along) x (across).
void AppendSheet(MeshData& data, int columns, int rows, const std::function<Vec3(const Vec2& uv)>& pointAt) {
    // Indices are shifted past the vertices already there, so a box can gather six sheets in one
    // mesh.
    const auto base = static_cast<uint32_t>(data.positions.size());
    for (const uint32_t index : GridTriangles(columns + 1, rows + 1)) data.Triangles().push_back(base + index);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            data.uv[0].push_back(Vec2(column, row) / Vec2(columns, rows));
            data.positions.push_back(pointAt(data.uv[0].back()));
        }
    }
}

}  // namespace

void PhysicsTest::SetUp() {
    EngineTest::SetUp();
    Step(1, Time::kFixedDelta / 2);  // so that rounding cannot move a step into another frame
}

Handle<Mesh> PhysicsTest::RoadMesh(float length, const Profile& profile) {
    MeshData data;
    // The road starts at -20, hence the 20 more: a length of 100 gives 60 rows of 2 m.
    AppendSheet(data, 20, RoundToInt((length + 20) / 2), [&](const Vec2& uv) {
        const float z = Lerp(-20, length, uv.y);
        return Vec3(Lerp(-60, 60, uv.x), profile(z), z);
    });
    return Keep(std::move(data));
}

MeshData PhysicsTest::BoxData(const Bounds& box, int divisions) {
    MeshData data;
    for (const Vec3& normal : {kRight, kLeft, kUp, kDown, kForward, kBack}) {
        // Turning the components round gives an axis at right angles to the normal, and `along` x
        // `across` is the normal again: for up, across is (1, 0, 0) and along is (0, 0, 1).
        const Vec3 across(normal.y, normal.z, normal.x);
        const Vec3 along = cross(across, normal);
        AppendSheet(data, divisions, divisions, [&](const Vec2& uv) {
            return box.center + box.extents * (normal + across * (2 * uv.x - 1) + along * (2 * uv.y - 1));
        });
    }
    data.RecalculateNormals();
    return data;
}

Handle<Mesh> PhysicsTest::Keep(MeshData data) {
    static int count = 0;
    // The running number makes every name new, so no earlier mesh is returned in place of this
    // one.
    return Resources::Shared<Mesh>(fmt::format("Test mesh {}", ++count), [&] { return Create<Mesh>(std::move(data)); });
}

Handle<MeshCollider> PhysicsTest::AddGround(const Handle<Mesh>& mesh) {
    Handle<MeshCollider> ground = Spawn<MeshCollider>("Ground");
    ground->SetSharedMesh(mesh);
    return ground;
}

Handle<BoxCollider> PhysicsTest::AddBox(const Vec3& position, const Vec3& size) {
    Handle<BoxCollider> box = Spawn<BoxCollider>("Box");
    box->transform().SetPosition(position);
    box->SetSize(size);
    return box;
}

}  // namespace vantrel
