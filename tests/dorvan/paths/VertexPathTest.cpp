/*
 * Checks the sampled form of a curve and the container that owns curves and caches their samples.
 * Points, tangents and normals are stored in local space, and queries place them with the owner's
 * transform as it is at that moment. The container tests rely on an edit to a curve invalidating
 * only the samples of its own container, and on welds following the paths when their numbers
 * change.
 */
#include "dorvan/paths/PathContainer.h"
#include "support/EngineTest.h"

namespace vantrel::Dorvan {
namespace {

using enum EndOfPathInstruction;

class VertexPathTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = &SceneObject::Create("Path")->transform();
    }

    // With these two numbers a straight curve keeps only its two ends; the constructor with a
    // single number samples at an even spacing instead.
    VertexPath Sample(const BezierPath& path) const { return {path, owner, 0.3f, 0.01f}; }

    Handle<Transform> owner;
    const BezierPath straight{{0, 0, 0}, {0, 0, 2}, {0, 0, 6}, {0, 0, 8}};
    const std::vector<Vec3> loop{{0, 0, 0}, {20, 8, 10}, {10, -3, 40}, {-15, 6, 20}};
};

TEST_F(VertexPathTest, TimesFollowTheEndRuleAndAnswersFollowTheObject) {
    const VertexPath path = Sample(straight);
    EXPECT_EQ(path.NumPoints(), 2);
    // The path is 8 long. Time -0.25 loops to 0.75, which is z = 6; 1.25 reversed is also 0.75. An
    // infinite time has no fraction to loop to and must still give the start.
    const std::tuple<float, EndOfPathInstruction, float> cases[] = {
        {1, Loop, 0}, {1, Stop, 8}, {-0.25f, Loop, 6}, {1.25f, Reverse, 6}, {-3, Stop, 0}, {kInfinity, Loop, 0}};
    for (const auto& [t, end, z] : cases) EXPECT_FLOAT_EQ(path.GetPointAtTime(t, end).z, z) << t;

    owner->SetPosition({5, 0, 0});
    owner->SetLocalScale(Vec3(2));
    // Distance is measured in the length sampled before the scaling, so 4 is local z = 4, which
    // the scale of 2 puts at 8.
    EXPECT_EQ(path.GetPointAtDistance(4), Vec3(5, 0, 8));
    EXPECT_EQ(path.GetClosestPointOnPath({9, 3, 6}), Vec3(5, 0, 6));
}

TEST_F(VertexPathTest, ClosedPathHasSquareNormalsWithoutASeam) {
    BezierPath bezier(loop, true);
    const VertexPath path = Sample(bezier);
    EXPECT_EQ(path.localPoints.back(), path.localPoints.front());
    // Normals carried along a loop in space usually come back rolled, so the difference has to be
    // spread over the path to hide the seam.
    EXPECT_LT(Angle(path.localNormals.back(), path.localNormals.front()), 0.2f);

    bezier.SetFlipNormals(true);
    const VertexPath flipped = Sample(bezier);
    for (int i = 0; i < path.NumPoints(); ++i) {
        ASSERT_NEAR(Angle(path.localNormals[i], path.localTangents[i]), 90, 0.1f);
        ASSERT_THAT(flipped.localNormals[i], IsNear(-path.localNormals[i], 1e-5f));
    }
}

TEST_F(VertexPathTest, AnchorAnglesRollTheNormalsTheShortWayRound) {
    BezierPath bezier = straight;
    bezier.SetAnchorNormalAngle(1, -90);
    const VertexPath path(bezier, owner, 1.0f);
    EXPECT_THAT(path.GetNormal(0), IsNear(kRight, 1e-5f));
    // Stop is needed here, as time 1 would loop back to the start.
    EXPECT_THAT(path.GetNormal(1, Stop), IsNear(kDown, 1e-5f));
    // Halfway the short way is -45 degrees, where x is about 0.71. The long way round would make
    // it negative.
    EXPECT_GT(path.GetNormal(0.5f).x, 0.5f);
}

TEST_F(VertexPathTest, EvenSamplingKeepsItsSpacingEvenBelowTheTrialStep) {
    for (float spacing : {2.0f, 0.02f}) {
        const VertexPath path(BezierPath(loop), owner, spacing);
        // The final gap is left out: it takes whatever length remains, because the last point is
        // put exactly on the end anchor.
        for (int i = 1; i < path.NumPoints() - 1; ++i) {
            ASSERT_NEAR(Distance(path.localPoints[i], path.localPoints[i - 1]), spacing, spacing * 0.05f);
        }
        EXPECT_EQ(path.localPoints.back(), loop.back());
    }
}

TEST_F(VertexPathTest, WindowedSearchSkipsANearerStretch) {
    const VertexPath hairpin = Sample(BezierPath({0, 0, 0}, {0, 0, 40}, {4, 0, 40}, {4, 0, 0}));
    const float outward = hairpin.GetClosestDistanceAlongPath({0, 0, 5});
    EXPECT_NEAR(outward, 5, 0.1f);
    // The window begins beyond the bend, so only the returning leg qualifies, although the outward
    // leg is much nearer. By symmetry the match lies as far from the end as the first answer from
    // the start.
    EXPECT_NEAR(hairpin.GetClosestDistanceAlongPath({0, 0, 5}, 35, 59), hairpin.length - outward, 0.3f);
    // An empty window answers 0, not its own position.
    EXPECT_EQ(hairpin.GetClosestDistanceAlongPath({0, 0, 5}, 9, 9), 0);
}

TEST_F(VertexPathTest, PathsWithoutLengthAnswerWithTheirPlace) {
    const Vec3 place(1, 0, 3);
    const VertexPath upright = Sample(BezierPath(place, place + kUp, place + kUp, place + 2.0f * kUp));
    // Flattening the upright path leaves no length either. Dividing by that length would turn
    // every answer into NaN.
    for (const VertexPath& path : {Sample(BezierPath(place, place, place, place)), upright.GetXZPath(owner)}) {
        EXPECT_EQ(path.length, 0);
        EXPECT_EQ(path.GetPointAtDistance(5), place);
        EXPECT_EQ(path.GetClosestPointOnPath(kZero), place);
        EXPECT_TRUE(IsFinite(path.GetRotation(0.5f) * kForward));
    }
}

TEST_F(VertexPathTest, ContainerSamplesOncePerEditAndItsCopyIsIndependent) {
    const auto container = Spawn<PathContainer>("Road");
    EXPECT_EQ(container->PathCount(), 0);
    const auto sampled = container->path();
    // An index beyond the last path gives the active one, and the same sample is returned without
    // sampling again.
    EXPECT_EQ(container->GetVertexPath(5), sampled);

    const auto copy = Instantiate(container);
    int copyUpdates = 0;
    const Subscription counter = copy->pathUpdated.Listen([&] { ++copyUpdates; });
    copy->bezierPath()->MovePoint(3, {9, 0, 0});
    EXPECT_EQ(copyUpdates, 1);
    EXPECT_EQ(copy->path()->GetPointAtTime(1, Stop), Vec3(9, 0, 0));
    // Had the copy shared the curve, its edit would have replaced this sample.
    EXPECT_EQ(container->path(), sampled);

    container->bezierPath()->SetIsClosed(true);
    EXPECT_TRUE(container->path()->isClosedLoop);
}

TEST_F(VertexPathTest, RemovingAPathRenumbersTheWelds) {
    const auto container = Spawn<PathContainer>("Roads");
    container->AddNewBezierPath({10, 0, 0});
    container->AddNewBezierPath({20, 0, 0});
    PathContainerData& data = container->EditorData();
    // Each group joins the end of one path, point 3, to the start of the next, point 0.
    data.WeldGroups() = {{{{0, 3}, {1, 0}}}, {{{1, 3}, {2, 0}}}};

    container->RemoveBezierPath(0);
    EXPECT_EQ(container->ActivePathIndex(), 1);
    // The path around x = 10 is now the first, and a new path starts 2 to the left of its centre.
    EXPECT_EQ(container->GetVertexPath(0)->GetPoint(0).x, 8);
    // The group of the removed path is down to one member and dissolves. The other is renumbered
    // from paths 1 and 2 to 0 and 1.
    ASSERT_EQ(data.WeldGroups().size(), 1U);
    EXPECT_EQ(data.GetWeldGroupFor(0, 3), data.GetWeldGroupFor(1, 0));
    data.RemoveWeldGroupsContaining(1, 0);
    EXPECT_TRUE(data.WeldGroups().empty());

    container->RemoveBezierPath(1);
    container->RemoveBezierPath(0);
    // Once emptied, the container answers null and does not create a path, as the fresh one above
    // did.
    EXPECT_EQ(container->path(), nullptr);
}

}  // namespace
}  // namespace vantrel::Dorvan
