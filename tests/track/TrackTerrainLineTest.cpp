/*
 * Measures the mesh that TrackTerrainLine lays over box colliders, or over nothing, and then
 * follows its fade through game time. SetUp puts the line and its renderer on one object; a test
 * changes the settings or the surroundings and calls Build, which remeshes at once and returns the
 * data now shown. A further Build replaces the mesh, so data from an earlier one must not be kept.
 */
#include "TrackFixture.h"
#include "track/TrackTerrainLine.h"

namespace vantrel {
namespace {

class TrackTerrainLineTest : public TrackFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto object = SceneObject::Create("Line");
        renderer = MeshRenderer::AddTo(*object, nullptr, nullptr);
        line = object->AddComponent<TrackTerrainLine>();
    }

    static void AddBlock(Vec3 min, Vec3 max) {
        Spawn<BoxCollider>("Block", [&](BoxCollider& box) {
            // The floor from y -1 to 0 becomes a box with centre y -0.5 and height 1, so its top
            // lies at 0.
            box.SetCenter((min + max) / 2.0f);
            box.SetSize(max - min);
        });
    }

    const MeshData& Build() const {
        line->UpdateMesh();
        return Shown(*line)->Data();
    }

    Handle<MeshRenderer> renderer;
    Handle<TrackTerrainLine> line;
};

TEST_F(TrackTerrainLineTest, WallHugsBothSidesOfACliff) {
    AddBlock({-9, -1, -9}, {9, 0, 9});
    EXPECT_EQ(Build().IndexCount(), 80U * 3U);

    AddBlock({1.2f, 0, -9}, {9, 5, 9});
    const MeshData& data = Build();
    ASSERT_EQ(data.positions.size(), 21U * 4U);
    for (std::size_t quad = 0; quad < data.positions.size(); quad += 4) {
        EXPECT_NEAR(data.positions[quad].y, data.positions[quad + 3].y, 0.01f);
    }
    // Vertices 51 and 52 end one quad and begin the next at the same x, each 0.01 above its
    // surface: the floor at 0 and the top at 5.
    EXPECT_THAT(data.positions[size_t{12} * 4 + 3], IsNear(Vec3(1.2f, 0.01f, 0), 0.03f));
    EXPECT_THAT(data.positions[size_t{13} * 4], IsNear(Vec3(1.2f, 5.01f, 0), 0.03f));
}

TEST_F(TrackTerrainLineTest, RibbonOverNothingLiesAtHalfTheReachAndReplacesItsMesh) {
    line->buildVerticalWall = false;
    line->cellSize = 4;
    line->zPos = 30;
    Build();
    const Handle<Mesh> first = Shown(*line);
    const MeshData& data = Build();
    EXPECT_EQ(data.IndexCount(), 2U * 6U);
    EXPECT_THAT(data.positions[1], IsNear(Vec3(-5, -24.99f, 30.1f), 1e-4f));
    Step();
    EXPECT_FALSE(first);
}

TEST_F(TrackTerrainLineTest, FadeRestartsAndFollowsGameTime) {
    const auto alpha = [&] { return renderer->properties.GetFloat("_Alpha"); };
    line->Show();
    StepSeconds(0.15);
    EXPECT_NEAR(alpha(), 0.5f, 0.06f);

    line->Show();
    Time::SetScale(0);
    StepSeconds(1);
    // A fade on unscaled time would have finished within this second.
    EXPECT_EQ(alpha(), 0);
    Time::SetScale(1);
    StepSeconds(0.35);
    EXPECT_EQ(alpha(), 1);
}

}  // namespace
}  // namespace vantrel
