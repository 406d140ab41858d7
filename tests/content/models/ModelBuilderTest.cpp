/*
 * Draws solids with the model builder and checks the finished mesh by geometry instead of by
 * vertex lists. Signed volume shows whether faces point outwards, and edge balance shows whether
 * the surface is closed. Further tests cover nested pens and text.
 */
#include <map>

#include "content/models/ModelBuilder.h"
#include "engine/gfx/MeshData.h"
#include "support/EngineTest.h"
#include "track/MeshWelder.h"

namespace vantrel {
namespace {

/// Negative for a solid that is inside out.
float Volume(const MeshData& data) {
    const std::vector<uint32_t> indices = data.AllTriangles();
    float volume = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto& p = data.positions;
        // Sums the signed tetrahedra between the origin and each triangle. On a closed mesh the
        // parts outside the solid cancel, so the origin may lie anywhere.
        volume += dot(p[indices[i]], cross(p[indices[i + 1]], p[indices[i + 2]])) / 6;
    }
    return volume;
}

/// Every edge is met as often in one direction as in the other.
bool IsWatertight(const MeshData& data) {
    // Faces with their own normals repeat their corners, so without welding no edge would find its
    // partner.
    const std::vector<uint32_t> indices = MeshWelder::WeldVertices(data, 1.3e-4f).AllTriangles();
    std::map<std::pair<uint32_t, uint32_t>, int> balance;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Steps to the next corner within the same triangle: index 3 leads to 4, 4 to 5, and 5
        // back to 3.
        const uint32_t from = indices[i], to = indices[i - i % 3 + (i + 1) % 3];
        balance[std::minmax(from, to)] += from < to ? 1 : -1;
    }
    // An empty mesh passes too, so the volume has to be checked beside it.
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST(ModelBuilderTest, SolidsAreClosedAndFaceOutwardsUnderMirroring) {
    using Pen = const ModelBuilder&;
    // An L of area 3, a 2 by 2 square without one quarter, so a depth of 2 gives a volume of 6.
    const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::tuple<const char*, std::function<void(Pen)>, float> cases[] = {
        {"box",
         [](Pen pen) {
             pen.Box({1, 2, 3});
         },
         6},
        {"bevelled box",
         [](Pen pen) {
             // The bevel takes 0.02 of cross-section along 1.6 of each of the 12 edges, 0.384 in
             // all, and about 0.053 at the corners: 8 becomes 7.56.
             pen.Box({2, 2, 2}, 0.2f);
         },
         7.56f},
        {"pyramid",
         [](Pen pen) {
             pen.TaperedBox({2, 3, 2}, {0, 0}, {1, 0});
         },
         4},
        {"sphere", [](Pen pen) { pen.Sphere(1, 3); }, 4.15f},
        {"torus", [](Pen pen) { pen.Torus(2, 1, 48, 24); }, 9.73f},
        {"concave extrusion", [&](Pen pen) { pen.Extrude(ell, 2); }, 6},
        {"bevelled extrusion", [&](Pen pen) { pen.Extrude(ell, 2, 0.1f); }, 5.92f},
        {"extrusions that meet at their open ends",
         [&](Pen pen) {
             // The two halves meet at z = 0 without caps there. A cap left in would close each
             // half alone, and a gap would leave open edges.
             pen.At({0, 0, -1}).Extrude(ell, 2, 0, {.last = false});
             pen.At({0, 0, 1}).Extrude(ell, 2, 0, {.first = false});
         },
         12},
        {"cone", [](Pen pen) { pen.Cone(1, 3, 4); }, 2},
        {"lathe from the top down",
         [](Pen pen) {
             // Four sides on a radius of 1 make a square of area 2, so a height of 2 gives 4. The
             // profile runs downwards and must still face outwards.
             pen.Lathe({{1, 2}, {1, 0}}, 4);
         },
         4},
        {"tube",
         [](Pen pen) {
             pen.Tube({{0, 0, 0}, {0, 0, -1}, {0, 0, -3}}, 1, 4);
         },
         6},
        {"rock",
         [](Pen pen) {
             // Corners that coincide must be jittered alike: moved apart by up to 0.01, they would
             // escape the weld and leave cracks.
             pen.Tessellated(0.6f).Jittered(0.01f, 7).Box({1, 2, 3});
         },
         6},
    };
    for (const auto& [name, draw, volume] : cases) {
        const ModelBuilder model;
        // The offset of 4 keeps each solid clear of its mirror image, so the volumes add up to
        // double. An image left inside out would cancel the original instead.
        draw(model.MirroredX().At({4, 1, 0}).Turned({10, 20, 30}));
        const MeshData data = model.ToMeshData();
        EXPECT_NEAR(Volume(data), 2 * volume, 0.03f * volume) << name;
        EXPECT_TRUE(IsWatertight(data)) << name;
    }
}

TEST(ModelBuilderTest, PensNestAndLeaveTheirParentAlone) {
    const ModelBuilder model;
    const ModelBuilder arm = model.At({0, 0, 10}).Turned({0, 90, 0}).Painted(kBlack).InSubmesh(1);
    // The arm's quarter turn swings this offset of 5 along z onto x, so the box lands at (5, 0,
    // 10).
    arm.At({0, 0, 5}).Box(kOne);
    model.Box(kOne);

    const MeshData data = model.ToMeshData();
    ASSERT_EQ(data.positions.size(), 48U) << "the two triangles of a side share their corners";
    // The arm's box was drawn first, so the first 24 positions, four for each of six sides, are
    // its own.
    EXPECT_THAT(Bounds::Around(std::span(data.positions).first(24)).center, IsNear(Vec3(5, 0, 10), 1e-5f));
    EXPECT_EQ(data.colors[data.subMeshes[1].front()], kBlack);
    EXPECT_EQ(data.colors[data.subMeshes[0].front()], kWhite);
}

TEST(ModelBuilderTest, TextIsCentredAndFacesTheDriver) {
    const ModelBuilder model;
    model.Text("800", 2);
    const MeshData data = model.ToMeshData();
    const Bounds bounds = Bounds::Around(data.positions);
    EXPECT_THAT(bounds.center, IsNear(kZero, 0.01f));
    EXPECT_NEAR(bounds.Size().y, 2, 0.01f);
    EXPECT_THAT(data.normals, testing::Each(IsNear(kBack, 1e-4f)));
}

}  // namespace
}  // namespace vantrel
