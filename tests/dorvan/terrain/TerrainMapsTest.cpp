/*
 * Samples the generated height, normal and mask maps at chosen points and compares them with the
 * shapes that went in. Stamps raise or lower the height map, which may then be blurred, while
 * markers and paths paint the four mask channels. The surface query reads the results back at
 * world positions. The numbers rely on a box from -10 to 30 in x, -5 to 15 in y and 20 to 80 in z.
 */
#include "dorvan/paths/PathContainer.h"
#include "dorvan/terrain/GPUTerrainPathLayer.h"
#include "dorvan/terrain/TerrainMaps.h"
#include "dorvan/terrain/TerrainTest.h"

namespace vantrel::Dorvan {
namespace {

constexpr float kNoHeight = GPUTerrainSurfaceQuery::kNoHeight;
constexpr Vec4 kNoMasks{0, 0, 0, 0};

TEST(TerrainMapsTest, SizesRoundUpAndStayWithinTheLimit) {
    // Each axis is limited by itself: 150 * 40.96 = 6144 is cut to 4096, while 40 * 40.96 = 1638.4
    // is just rounded up. The proportions are not kept.
    EXPECT_EQ(MapSizeFor({150, 0, 40}, 40.96f, 4096), Vec2i(4096, 1639));
    EXPECT_EQ(MapSizeFor({0, 0, -3}, 10, 4096), Vec2i(1, 1));
    // Infinity does not count as very large but falls back to one texel, like NaN.
    EXPECT_EQ(MapSizeFor({kInfinity, 0, std::nanf("")}, 10, 4096), Vec2i(1, 1));
}

TEST_F(TerrainTest, HeightsAndNormalsFollowTheStamp) {
    Build([&] { AddStamp(Incline); });
    for (const Vec3& point : {Vec3(-8, 99, 22), Vec3(27.3f, 99, 31.1f), Vec3(0, 99, 78.6f)}) {
        float height = 0;
        Vec3 normal;
        ASSERT_TRUE(rig.surfaceQuery->SamplePlacementData(point, height, normal));
        EXPECT_NEAR(height, Incline(point.x, point.z), 0.002f);
        EXPECT_THAT(normal, IsNear(Normalized(Vec3(-0.2f, 1, -0.05f)), 0.01f));
    }
}

TEST_F(TerrainTest, AddingKeepsTheHighestSurfaceAndSubtractingTheLowest) {
    Build([&] {
        AddStamp(Level(4), {-10, 20, 30, 60});
        AddStamp(Level(2), {0, 20, 5, 10});
        AddStamp(Level(8), {0, 30, 5, 10});
        AddStamp(Level(1), {0, 40, 5, 10}, StampMode::Subtract);
        AddStamp(Level(8), {0, 50, 5, 10}, StampMode::Subtract);
        AddStamp(Level(90), {0, 60, 5, 10});
        AddStamp(Level(-90), {0, 70, 5, 10}, StampMode::Subtract);
    });
    const std::map<float, float> heightsByZ{{25, 4}, {35, 8}, {45, 1}, {55, 4}, {65, 15}, {75, -5}};
    // The base is 4. Adding 2 changes nothing and adding 8 gives 8; subtracting with a surface at
    // 1 gives 1, and with one at 8 it leaves 4. Surfaces at 90 and -90 end at the top and bottom
    // of the box.
    for (const auto& [z, height] : heightsByZ) EXPECT_NEAR(HeightAt(2, z), height, 0.001f) << z;
    EXPECT_EQ(HeightAt(25, 50), kBox.Min().y);
}

TEST_F(TerrainTest, TheBlurSoftensAStepWithoutMovingIt) {
    Build([&] {
        rig.heightPass->blurIterations = 2;
        AddStamp(Level(0));
        AddStamp(Level(10), {10, 20, 20, 60});
    });
    // The middle of the step keeps the mean of 0 and 10, so the edge has not moved sideways.
    EXPECT_NEAR(HeightAt(10, 50), 5, 0.1f);
    EXPECT_GT(HeightAt(9, 50), 1);
    EXPECT_LT(HeightAt(11, 50), 9);
    // At the corners of the map the blur must not mix in anything from outside.
    EXPECT_NEAR(HeightAt(-10, 20), 0, 0.001f);
    EXPECT_NEAR(HeightAt(30, 80), 10, 0.001f);
}

TEST_F(TerrainTest, TheActiveBoundsAreTheStampsClippedToTheBox) {
    Build([&] {
        AddStamp(Level(1), {20, 30, 30, 5});
        // An empty entry in the list has to be skipped.
        rig.heightPass->stamps.emplace_back();
        AddStamp(Level(1), {0, 40, 5, 5});
    });
    // The x range 20 to 50 is clipped at 30 and joined with 0 to 5. In height the bounds keep the
    // whole box.
    EXPECT_EQ(rig.heightPass->CalculatedBounds(), Bounds::MinMax({0, -5, 30}, {30, 15, 45}));

    Build([&] { AddStamp(Level(1), {40, 30, 5, 5}); }, "Beside");
    EXPECT_FALSE(rig.heightPass->HasActiveGeometry());
    EXPECT_EQ(rig.heightPass->CalculatedBounds(), (Bounds{kBox.center, kZero}));
    EXPECT_FALSE(GroundMesh());
}

TEST_F(TerrainTest, StampsAndMarkersAreHiddenInPlayButStillCount) {
    Handle<HeightmapStamp> stamp;
    Handle<GPUTerrainStampLayer> layer;
    Load([&] {
        stamp = AddStamp(Level(3));
        layer = AddDisc(rig.detailPass->redChannel, {0, 50}, 6);
    });
    Step();
    EXPECT_FALSE(stamp->meshRenderer->IsEnabled());
    EXPECT_FALSE(layer->object().GetComponentInChildren<MeshRenderer>());

    // Generation starts after the renderers are gone, so it cannot depend on what is visible.
    rig.generator->Initialize();
    EXPECT_NEAR(HeightAt(0, 50), 3, 0.001f);
    EXPECT_EQ(MasksAt(0, 50).r, 1);
}

TEST_F(TerrainTest, TheQueryClampsAtTheEdgesAndAnswersNothingBeyond) {
    Load([&] { AddStamp(Incline); });
    EXPECT_EQ(HeightAt(0, 50), kNoHeight);
    rig.generator->Initialize();

    // Texels are 0.5 wide, so the last centre lies at 29.75. Points nearer to the edge, or a hair
    // past it, read that texel.
    EXPECT_NEAR(HeightAt(30.02f, 50), Incline(29.75f, 50), 0.002f);
    EXPECT_NEAR(HeightAt(0, 20), Incline(0, 20.25f), 0.002f);
    EXPECT_EQ(MasksAt(30, 50), kNoMasks);
    // The masks have no such tolerance: just outside the box only alpha is set.
    EXPECT_EQ(MasksAt(30.02f, 50), Vec4(0, 0, 0, 1));
    EXPECT_EQ(HeightAt(30.1f, 50), kNoHeight);
    EXPECT_EQ(HeightAt(std::nanf(""), 50), kNoHeight);

    float height = 0;
    Vec3 normal;
    EXPECT_FALSE(rig.surfaceQuery->SamplePlacementData({0, 7, 81}, height, normal));
    // On failure the outputs are still filled, with the height of the point itself and a normal
    // straight up.
    EXPECT_EQ(height, 7);
    EXPECT_EQ(normal, kUp);
}

TEST_F(TerrainTest, MarkersPaintOnlyTheChannelsThatListThem) {
    Build([&] {
        const auto shared = AddDisc(rig.detailPass->redChannel, {0, 30}, 8);
        rig.detailPass->blueChannel = {nullptr, shared};
        // Disabling the component does not stop it from painting, in contrast to muteLayer below.
        shared->SetEnabled(false);
        AddDisc(rig.detailPass->alphaChannel, {0, 30}, 8)->muteLayer = true;

        const auto soft = AddChild("Soft")->AddComponent<GPUTerrainStampLayer>();
        TerrainRig::AddMarker(*soft, {15, 0, 60}, {4, 20}, 90);
        rig.detailPass->greenChannel = {soft};
    });
    EXPECT_EQ(MasksAt(3, 30), Vec4(1, 0, 1, 0));
    // Within the marker's square but about 4.9 from its centre, beyond the radius of 4.
    EXPECT_EQ(MasksAt(3.5f, 33.5f), kNoMasks);
    EXPECT_EQ(MasksAt(19, 60), Vec4(0, 1, 0, 0));
    // Turned by 90 degrees, the marker reaches 10 to either side in x. It is still full at a
    // distance of 4 and down to half at 7.5.
    EXPECT_NEAR(MasksAt(22.5f, 60).g, 0.5f, 0.03f);
    EXPECT_EQ(MasksAt(15, 64), kNoMasks);
}

TEST_F(TerrainTest, PathsPaintSoftRoundEndedLines) {
    Handle<GPUTerrainPathLayer> layer;
    Build([&] {
        layer = SceneObject::Create("Roads")->AddComponent<GPUTerrainPathLayer>();
        layer->lineThickness = 4;
        layer->smoothness = 0.5f;
        layer->maxDistance = 4;
        const Handle<SceneObject> road = SceneObject::Create("Road", Handle(&layer->transform()));
        // An inactive road still counts as a path of its layer.
        road->SetActive(false);
        road->AddComponent<PathContainer>()->SetBezierPath(BezierPath(std::vector<Vec3>{{0, 9, 30}, {0, 2, 60}}));
        rig.detailPass->alphaChannel = {layer};
    });
    // Segments are stored relative to the centre of the box: (0, 30) - (10, 50) = (-10, -20).
    EXPECT_THAT(Vec2(layer->cachedSegments.at(0)), IsNear(Vec2(-10, -20), 0.001f));
    EXPECT_EQ(MasksAt(1.7f, 45), Vec4(0, 0, 0, 1));
    // The line is full up to 2, half its thickness, and fades to nothing at 4, so a distance of 3
    // gives one half.
    EXPECT_NEAR(MasksAt(-3, 45).a, 0.5f, 0.03f);
    EXPECT_NEAR(MasksAt(0, 63).a, 0.5f, 0.03f);
    EXPECT_EQ(MasksAt(4.4f, 45), kNoMasks);
    // 3.5 to the side and 3.5 past the end is about 4.9 away, which a rounded end does not reach.
    EXPECT_EQ(MasksAt(3.5f, 63.5f), kNoMasks);
}

}  // namespace
}  // namespace vantrel::Dorvan
