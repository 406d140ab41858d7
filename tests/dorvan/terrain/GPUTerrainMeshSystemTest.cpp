/*
 * Checks the ground mesh from its grid to the picture on screen. TerrainGrid turns a size and a
 * density into vertex counts and thins the geometry for the collider. The mesh system bakes the
 * height and normal maps into that grid, either at once or by a read-back that arrives some frames
 * later. The bake tests use level ground and a different height offset per bake, so the height of
 * the collider tells which bake was the last to land.
 */
#include "dorvan/terrain/TerrainTest.h"
#include "engine/gfx/ComputeShader.h"
#include "engine/physics/Physics.h"

namespace vantrel::Dorvan {
namespace {

class GPUTerrainMeshSystemTest : public TerrainTest {
protected:
    /// Builds level ground that later bakes do not adopt.
    void BuildUncached() {
        Build([&] {
            AddStamp(Level(0));
            rig.meshSystem->useRuntimeCache = false;
        });
    }

    // On level ground at 0 the offset becomes the collider's height. An immediate bake finishes
    // within the call, any other leaves a read-back pending that needs further steps.
    void Rebake(float heightOffset, bool immediate) const {
        rig.meshSystem->meshHeightOffset = heightOffset;
        rig.meshSystem->UpdateMesh(rig.generator, rig.heightPass->HeightBase(), rig.heightPass->NormalBase(), nullptr,
                                   rig.heightPass->captureHeight, true, immediate, false);
    }

    static float ColliderHeightAt(float x, float z) { return Physics::Raycast({{x, 100, z}, kDown}).value().point.y; }
};

TEST(TerrainGridTest, FollowsTheDensityWithinItsLimits) {
    const auto resolution = [](float x, float z) {
        const TerrainGrid grid = TerrainGrid::Covering({x, 0, z}, 1);
        return Vec2i(grid.resX, grid.resZ);
    };
    EXPECT_EQ(resolution(100, 39.2f), Vec2i(100, 40));
    // Scaling to the limit keeps the proportions: 2000 * 4096 / 10000 = 819.2, rounded up to 820.
    EXPECT_EQ(resolution(10000, 2000), Vec2i(4096, 820));
    // Two vertices per axis are the least that still form a cell.
    EXPECT_EQ(resolution(0.5f, 0.5f), Vec2i(2, 2));
}

TEST(TerrainGridTest, ThinsTheColliderAndWidensItsIndicesWhenItMust) {
    const auto collider = [](TerrainGrid grid, int step) {
        return grid.CollisionGeometry(std::vector<TerrainGrid::VertexData>(grid.VertexCount()), step);
    };
    const MeshData halved = collider({100, 40}, 2);
    EXPECT_EQ(halved.positions.size(), 1000U);
    // Step 2 keeps 50 x 20 vertices, which makes 49 * 19 cells of 6 indices.
    EXPECT_EQ(halved.IndexCount(), 5586U);
    EXPECT_EQ(halved.indexFormat, IndexFormat::UInt16);

    // A step of 0 counts as 1. The 90000 vertices are more than 16-bit indices can address, so the
    // format widens.
    const MeshData large = collider({300, 300}, 0);
    EXPECT_EQ(large.indexFormat, IndexFormat::UInt32);
    EXPECT_EQ(std::ranges::max(large.AllTriangles()), 300U * 300 - 1);
    // A step larger than the grid leaves no complete cell and gives empty geometry rather than an
    // error.
    EXPECT_EQ(collider({2, 2}, 8).IndexCount(), 0U);
}

TEST_F(GPUTerrainMeshSystemTest, QueryMeshAndColliderAgreeOnTheHeight) {
    Build([&] {
        rig.meshSystem->vertexDensity = 1;
        AddStamp([](float x, float z) { return 3 * std::sin(x / 7) + 2 * std::cos(z / 9) + 3; });
    });
    const MeshData& mesh = GroundMesh()->Data();
    ASSERT_EQ(mesh.positions.size(), 40U * 60);
    const auto corner = [&](size_t index) {
        return rig.meshSystem->transform().TransformPoint(mesh.positions[mesh.subMeshes[0][index]]);
    };
    // Takes every 37th triangle. The increment is a multiple of 3, so that `first` is always the
    // first corner of one.
    for (size_t first = 0; first < mesh.IndexCount(); first += size_t{3} * 37) {
        const Vec3 a = corner(first);
        const Vec3 b = corner(first + 1);
        const Vec3 c = corner(first + 2);
        const Vec3 middle = (a + b + c) / 3.0f;
        // The winding makes the triangle face upwards.
        EXPECT_GT(cross(b - a, c - a).y, 0);
        EXPECT_NEAR(a.y, HeightAt(a.x, a.z), 0.001f);
        EXPECT_NEAR(middle.y, ColliderHeightAt(middle.x, middle.z), 0.001f);
        // Corners lie on the height map, but a flat triangle cuts across the curved surface
        // between them, hence the wider tolerance. The collider is made of the same triangles and
        // has to match closely.
        EXPECT_NEAR(middle.y, HeightAt(middle.x, middle.z), 0.06f);
    }
}

TEST_F(GPUTerrainMeshSystemTest, AnAsynchronousBakeRefusesOthersUntilItArrives) {
    BuildUncached();
    Rebake(1, false);
    // Refused because the first bake is still on its way. The collider therefore goes from 0 to 1
    // and never shows 2.
    Rebake(2, false);
    EXPECT_FALSE(rig.generator->IsReady());
    EXPECT_NEAR(ColliderHeightAt(0, 50), 0, 0.001f);
    Step(2);
    EXPECT_TRUE(rig.generator->IsReady());
    EXPECT_NEAR(ColliderHeightAt(0, 50), 1, 0.001f);
}

TEST_F(GPUTerrainMeshSystemTest, AnOvertakenReadBackNeitherWritesNorLeavesTheFlagStuck) {
    BuildUncached();
    for (const int framesBefore : {0, 1}) {
        // The overtaking bake uses the same grid, a finer one and a coarser one, so a late
        // read-back may not fit the current mesh. On the second round the first density is the 0.2
        // that the round before left behind.
        for (const float density : {rig.meshSystem->vertexDensity, 0.5f, 0.2f}) {
            Rebake(1, false);
            Step(framesBefore);
            rig.meshSystem->vertexDensity = density;
            Rebake(2, true);
            Step(3);
            // The overtaken read-back must also clear the pending flag, or later asynchronous
            // bakes would be refused.
            EXPECT_FALSE(rig.meshSystem->IsAsyncPending());
            EXPECT_NEAR(ColliderHeightAt(0, 50), 2, 0.001f);
        }
    }

    Rebake(1, false);
    // Disabling drops the pending read-back and the ground mesh along with it.
    rig.meshSystem->SetEnabled(false);
    Step(3);
    EXPECT_FALSE(rig.meshSystem->IsAsyncPending());
    EXPECT_FALSE(GroundMesh());
}

TEST_F(GPUTerrainMeshSystemTest, ABakeWithAStrayIndexIsDropped) {
    BuildUncached();
    // A replacement shader whose index kernel writes 9999 into one slot, far beyond the 14 * 20 =
    // 280 vertices of the grid.
    const Owned<ComputeShader> faulty(ComputeShader::FromText("Faulty.compute", R"(@compute "Faulty"
layout(local_size_x = 1) in;
@kernel CSMain
void main() {}
@kernel CSGenerateIndices
layout(std430, binding = 0) buffer _IndexBuffer { uint indices[]; };
void main() { indices[5] = 9999u; }
)"));
    const uint32_t version = GroundMesh()->Version();
    rig.meshSystem->bakerShader = faulty;
    Rebake(1, true);
    // An unchanged version shows that the indices were checked before the mesh was touched.
    EXPECT_EQ(GroundMesh()->Version(), version);
    EXPECT_THAT(TakeProblems(),
                testing::ElementsAre(
                    "[GPUTerrainMeshSystem] Dropping bake: index 5 = 9999 >= vertCount 280 (resX=14, resZ=20)"));
}

TEST_F(GPUTerrainMeshSystemTest, TheGroundIsColouredByHeightSlopeAndMask) {
    constexpr Color kRed{1, 0, 0};
    constexpr Color kGreen{0, 1, 0};
    constexpr Color kBlue{0, 0, 1};
    constexpr Color kYellow{1, 1, 0};
    palette.bands = {{3, kGreen, kRed}, {7, kBlue, kRed}};
    palette.detail[3] = {kYellow, 1};
    for (const bool perRenderer : {true, false}) {
        Build([&] {
            rig.meshSystem->vertexDensity = 1;
            rig.meshSystem->useMaterialPropertyBlock = perRenderer;
            // Flat at 0 up to x = 10, then a steep ramp, and flat at 10 from x = 15. Sampling at x
            // = 0, 12.5 and 22 so meets the low band, the slope colour and the high band.
            AddStamp([](float x, float) { return Clamp(2 * (x - 10), 0, 10); });
            AddDisc(rig.detailPass->alphaChannel, {0, 60}, 6);
        });
        const Handle<Camera> camera = AddCamera({5, 90, 49}, {10, 0, 50});
        Step();
        const Bitmap screen = Graphics::CaptureScreen();
        const auto hueAt = [&](const Vec3& point) {
            const Vec2i pixel(camera->WorldToScreenPoint(point));
            // Reduces each channel to on or off, so that shading does not affect the comparison.
            return glm::step(0.2f, screen.GetPixel(pixel.x, pixel.y).Rgb());
        };
        EXPECT_EQ(hueAt({0, 0, 40}), kGreen.Rgb());
        EXPECT_EQ(hueAt({12.5f, 5, 40}), kRed.Rgb());
        EXPECT_EQ(hueAt({22, 10, 40}), kBlue.Rgb());
        EXPECT_EQ(hueAt({0, 0, 60}), kYellow.Rgb());
        // With a property block the values belong to the renderer, and the shared material must
        // stay without them.
        EXPECT_EQ(rig.meshSystem->terrainMaterial->HasProperty("_SDFSizeXZ"), !perRenderer);
    }
}

}  // namespace
}  // namespace vantrel::Dorvan
