/*
 * Checks how a Track turns distances along its path into places in the world, and how the tools
 * attached to it follow. The tests build short straight paths whose results can be worked out by
 * hand, and a loop where wrapping matters. Most tools are brought up to date by
 * UpdateAllSceneTools, and a replaced mesh is destroyed only once a Step has passed, so the tests
 * step before they look at an old handle.
 */
#include "TrackFixture.h"
#include "track/TrackMeshFilter.h"
#include "track/TrackTerrain.h"
#include "track/TrackTransform.h"

namespace vantrel {
namespace {

using TrackTest = TrackFixture;

TEST_F(TrackTest, CoordinatesMeasureAlongTheGroundAndNeverBank) {
    // The path is 50 long but covers 40 of ground, and the ground length is what distances count.
    const auto track = AddTrack(Straight({40, 30, 0}));
    EXPECT_FLOAT_EQ(track->GroundLength(), 40);
    // At distance 20 the path is at height 15, and 1 above it makes 16. The track heads along +x,
    // so 2 to its right is z -2. The XZ variant below leaves the path's height out and keeps y at
    // 1.
    EXPECT_THAT(track->TrackToWorldPoint({2, 1, 20}), IsNear(Vec3(20, 16, -2), 1e-4f));
    EXPECT_THAT(track->TrackToWorldPointXZ({2, 1, 20}), IsNear(Vec3(20, 1, -2), 1e-4f));
    EXPECT_THAT(track->TrackToWorldRotation(kIdentity, 5) * kForward, IsNear(kRight, 1e-5f));
    // With the last argument true the rotation also takes the slope, 30 up for 40 along, which
    // gives (0.8, 0.6, 0).
    EXPECT_THAT(track->TrackToWorldRotation(kIdentity, 5, true) * kForward, IsNear(Vec3(0.8f, 0.6f, 0), 1e-5f));
    EXPECT_THAT(track->InverseTrackToWorldVector(kRight, 5), IsNear(kForward, 1e-5f));
    // The distance wraps even on this open path: -1 becomes 40 - 1.
    EXPECT_FLOAT_EQ(track->TrackDistance(-1), 39);
}

TEST_F(TrackTest, SamplerStopsAtOpenEndsAndWrapsOnALoop) {
    const auto open = AddTrack(Straight({0, 0, 10.05f}));
    TrackPathSampler sampler;
    sampler.Bake(*open);
    EXPECT_EQ(sampler.SampleCount(), 102);
    EXPECT_EQ(sampler.GetSampleAtDistance(-5).position, kZero);
    // These distances approach the end of a length that is no round number, where an error in the
    // last interval would show.
    for (const float distance : {9.95f, 10.02f, 10.05f}) {
        EXPECT_NEAR(sampler.GetSampleAtDistance(distance).position.z, distance, 1e-4f) << distance;
    }
    EXPECT_NEAR(sampler.GetSampleAtDistance(99).position.z, 10.05f, 1e-4f);

    const auto loop = AddTrack(Dorvan::BezierPath(std::vector<Vec3>{{0, 0, 0}, {30, 5, 20}, {-10, 9, 40}}, true));
    const float length = loop->GroundLength();
    // On a loop a distance outside the length comes round again instead of stopping: -7 is 7
    // before the end, and length + 7 is 7 after the start.
    EXPECT_THAT(loop->GetSampledDataAtDistance(-7).position,
                IsNear(loop->TrackToWorldPoint({0, 0, length - 7}), 0.01f));
    EXPECT_THAT(loop->GetSampledDataAtDistance(length + 7).position, IsNear(loop->TrackToWorldPoint({0, 0, 7}), 0.01f));
}

TEST_F(TrackTest, BendingPitchesNormalsAndKeepsStraightCoordinates) {
    const auto track = AddTrack(Straight({0, 30, 40}));
    const auto object = AddRoadObject(track);
    object->transform().SetLocalPosition({0, 0, 10});
    const auto tool = object->AddComponent<TrackMeshFilter>([](auto& filter) { filter.mesh = Slab(4); });
    track->UpdateAllSceneTools();

    const MeshData& bent = Shown(*tool)->Data();
    EXPECT_EQ(Shown(*tool)->Name(), "Slab_DeformCopy");
    // The slab's vertex is 2 beyond its object, which stands at 10, so it lands at distance 12,
    // where the path has risen 12 * 30 / 40 = 9.
    EXPECT_THAT(object->transform().TransformPoint(bent.positions[3]), IsNear(Vec3(2, 9, 12), 1e-3f));
    EXPECT_THAT(bent.normals[3], IsNear(Vec3(0, 0.8f, -0.6f), 1e-4f));
    // The second UV channel holds the place on the unbent track, sideways and along, which the
    // bent positions no longer tell.
    EXPECT_EQ(bent.uv[1][3], Vec2(2, 12));
    EXPECT_EQ(tool->meshCollider->SharedMesh(), Shown(*tool));

    const Handle<Mesh> earlier = Shown(*tool);
    track->deform = false;
    track->UpdateAllSceneTools();
    Step();
    EXPECT_FALSE(earlier);
    EXPECT_EQ(Shown(*tool)->Data().positions, Slab(4)->Data().positions);
}

TEST_F(TrackTest, TracksWithoutLengthOrPathBendToFiniteMeshes) {
    // A point, a vertical path and a missing path all have no ground length, so any division by it
    // or normalising of a flat direction would give values that are not finite.
    for (const auto& track : {AddTrack(Straight(kZero)), AddTrack(Straight(kUp)), Spawn<Track>("Pathless")}) {
        const auto tool =
            AddRoadObject(track)->AddComponent<TrackMeshFilter>([](auto& filter) { filter.mesh = Slab(4); });
        track->UpdateAllSceneTools();
        EXPECT_TRUE(std::ranges::all_of(Shown(*tool)->Data().positions, IsFinite));
        EXPECT_TRUE(std::ranges::all_of(Shown(*tool)->Data().normals, IsFinite));
        EXPECT_EQ(track->TrackDistance(3), 0);
    }
}

TEST_F(TrackTest, ToolsFollowEditsOnlyOnRequestAndOnlyOfTheirOwnTrack) {
    const auto track = AddTrack(Straight({0, 0, 50}));
    const auto marker = AddRoadObject(track)->AddComponent<TrackTransform>();
    marker->trackPosition = {0, 0, 10};
    const Transform& placed = marker->transform();

    track->pathContainer->SetBezierPath(Straight({50, 0, 0}));
    // The marker has a track position but has not been asked to update, so neither that nor the
    // new path has moved it yet.
    EXPECT_EQ(placed.Position(), kZero);
    marker->trackAutoUpdateMode = TrackSceneTool::UpdateMode::OnTrackModified;
    track->pathContainer->SetBezierPath(Straight({-50, 0, 0}));
    EXPECT_THAT(placed.Position(), IsNear(Vec3(-10, 0, 0), 1e-4f));

    const auto other = AddTrack(Straight({0, 0, -50}));
    marker->SetTrack(other);
    // Changing tracks must also drop the subscription to the old one, or edits there would still
    // move the marker.
    EXPECT_FALSE(track->OnTrackUpdateAll.HasHandlers());
    other->UpdateAllSceneTools();
    EXPECT_THAT(placed.Position(), IsNear(Vec3(0, 0, -10), 1e-4f));

    track->startLine = track->finishLine = marker;
    // With both lines at one place a lap has no length, and the answer stays 1 instead of dividing
    // by zero.
    EXPECT_EQ(track->GetLapNumber(500), 1);
    track->startLine = nullptr;
    // The expected numbers fit laps of 10, from distance 0 to the marker: 10 / 10 + 1 = 2, and -1
    // falls in the lap before the first.
    EXPECT_EQ(track->GetLapNumber(10), 2);
    EXPECT_EQ(track->GetLapNumber(-1), 0);
}

TEST_F(TrackTest, GroundStripFollowsThePathFacesUpAndIsAdoptedOnReload) {
    Handle<TrackTerrain> strip;
    const auto build = [&] {
        const auto object = AddRoadObject(AddTrack(Straight({12, 0, 0})));
        object->transform().SetPosition({0, 7, 0});
        strip = object->AddComponent<TrackTerrain>([](TrackTerrain& terrain) {
            terrain.width = 17.5f;
            terrain.heightCurve = Curve::Linear({{0, 0}, {1, 1}});
        });
    };
    SceneManager::Load("Level", build);
    const Handle<Mesh> built = Shown(*strip);
    const MeshData& data = built->Data();
    ASSERT_EQ(data.positions.size(), 3U * 5U);
    // There are 3 rows along the path with 5 vertices across, so vertex 12 is the middle of the
    // last row. Positions are local to an object at height 7, hence the -7.
    EXPECT_THAT(data.positions[12], IsNear(Vec3(12, -7, 0), 0.01f));
    // Vertex 4 is the right edge of the first row, half of 17.5 from the path.
    EXPECT_THAT(data.positions[4], IsNear(Vec3(0, strip->GetPosAtXZPos({8.75f, 0, 0}).y - 7, -8.75f), 1e-4f));
    EXPECT_GT(data.positions[4].y, -7 + 3);
    EXPECT_GT(data.normals[7].y, 0.5f);

    SceneManager::Load("Level", build);
    // The step gives a pending destruction time to happen, so the handle still being set proves
    // that the reloaded strip took over the mesh.
    Step();
    EXPECT_TRUE(built);
    EXPECT_EQ(Shown(*strip), built);
}

}  // namespace
}  // namespace vantrel
