/*
 * Checks the meshes that two water planes generate, by vertex count and by summed area. The sea
 * follows a target and rebuilds its visual child when its material changes; the subdivided plane
 * rebuilds its mesh from the object's scale. Changes are made on the objects and take effect in
 * the next step.
 */
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "rendering/water/SeaWaterPlane.h"
#include "rendering/water/SubdivPlane.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using WaterTest = EngineTest;

/// Counts only what faces up.
double AreaOf(const MeshData& mesh) {
    double area = 0;
    const std::vector<uint32_t> corners = mesh.AllTriangles();
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 first = mesh.positions[corners[i]];
        // The sum is signed: a triangle facing down takes its area away. A gap, an overlap or a
        // flipped triangle therefore shifts the total.
        area += cross(mesh.positions[corners[i + 1]] - first, mesh.positions[corners[i + 2]] - first).y / 2;
    }
    return area;
}

TEST_F(WaterTest, TheSeaCoversItsSquareOnceAndFollowsInWholeCells) {
    const Handle<Transform> target = &SceneObject::Create("Target")->transform();
    const auto sea = Spawn<SeaWaterPlane>("Sea", [&](SeaWaterPlane& plane) { plane.followTarget = target; });
    const auto visual = [&] { return sea->object().GetComponentInChildren<MeshFilter>(); };
    // A fine grid of 128 x 128 cells fills a hole of 13 x 13 cells in a coarse one of 53 x 53. A
    // coarse cell is thus 128 / 13 wide, from which the total area follows.
    EXPECT_EQ(visual()->sharedMesh->VertexCount(), 129 * 129 + 54 * 54);
    EXPECT_NEAR(AreaOf(visual()->sharedMesh->Data()), Square(53 * 128 / 13.0f), 1);

    // Cells are 1 wide, so 0.4 rounds to 0 and 0.6 to 1; the target's height of 9 is ignored.
    for (const auto& [targetX, seaX] : {std::pair{0.4f, 0.0f}, {0.6f, 1.0f}}) {
        target->SetPosition({targetX, 9, 0});
        Step();
        EXPECT_EQ(visual()->transform().Position(), Vec3(seaX, 0, 0));
    }

    // A new material replaces the child and its mesh, so the old mesh must be gone and the
    // position kept.
    const Handle<Mesh> first = visual()->sharedMesh;
    sea->material = Material::Default();
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(sea->transform().Children().size(), 1U);
    EXPECT_EQ(visual()->transform().Position(), Vec3(1, 0, 0));
    EXPECT_TRUE(visual()->GetComponent<MeshRenderer>()->SharedMaterial() == sea->material);
}

TEST_F(WaterTest, ASubdividedPlaneFollowsItsScaleAndScalesItsCellsDownToItsBudget) {
    const auto filter = Spawn<MeshFilter>("Lake");
    filter->object().AddComponent<SubdivPlane>();
    // Over the budget, both counts drop to the square root of the budget, shared by the aspect: 254 x 254 cells.
    for (const auto& [scale, vertices] : {std::pair{Vec3(-100, 1, 50), 101 * 51},
                                          {Vec3(1000, 1, 1000), 255 * 255},
                                          {Vec3(2000, 1, 500), 509 * 128},
                                          {kZero, 4}}) {
        // There is one cell per unit of scale, whatever its sign: -100 by 50 gives 101 x 51
        // vertices. For 2000 by 500 the aspect is 4, so 254 is doubled and halved to 508 x 127
        // cells. A zero scale still leaves one cell.
        filter->transform().SetLocalScale(scale);
        Step();
        EXPECT_EQ(filter->sharedMesh->VertexCount(), vertices);
        EXPECT_EQ(filter->sharedMesh->Data().indexFormat, IndexFormat::UInt32);
        // The mesh stays a unit square, since the transform does the scaling.
        EXPECT_NEAR(AreaOf(filter->sharedMesh->Data()), 1, 1e-3);
    }
}

}  // namespace
}  // namespace vantrel
