/*
 * Checks the editable curve: its default shape, its bounds, closing, control modes, splitting and
 * deletion, and the plane geometry helpers. Anchors sit at every third point with two controls
 * between neighbours, so segment i uses points 3i to 3i + 3 and the indices in the tests follow
 * from that. Edits must also keep the bounds, the point identifiers and the modification event up
 * to date.
 */
#include "dorvan/paths/BezierPath.h"
#include "dorvan/paths/MathUtility.h"
#include "support/EngineTest.h"

namespace vantrel::Dorvan {
namespace {

using namespace Utility;
using testing::ElementsAre;
using Mode = BezierPath::ControlMode;

class BezierPathTest : public EngineTest {
protected:
    static std::vector<Vec3> PointsOf(const BezierPath& path) {
        std::vector<Vec3> points;
        points.reserve(static_cast<size_t>(path.NumPoints()));
        for (int i = 0; i < path.NumPoints(); ++i) points.push_back(path[i]);
        return points;
    }

    const std::vector<Vec3> zigzag{{0, 0, 0}, {10, 0, 10}, {0, 0, 20}, {10, 0, 30}};
};

TEST_F(BezierPathTest, DefaultPathBendsWithinItsSpace) {
    EXPECT_THAT(PointsOf(BezierPath(kZero, false, PathSpace::xz)),
                ElementsAre(Vec3(-2, 0, 0), Vec3(-1, 0, 0.5f), Vec3(1, 0, -0.5f), Vec3(2, 0, 0)));
    EXPECT_EQ(BezierPath(kZero, false, PathSpace::xy)[1], Vec3(-1, 0.5f, 0));

    BezierPath flattened;
    // The default path bends along y, so merely zeroing y would straighten it; the offset of 0.5
    // has to move to z instead.
    flattened.SetSpace(PathSpace::xz);
    EXPECT_EQ(flattened[1], Vec3(-1, 0, 0.5f)) << "the two widest axes are kept";
}

TEST_F(BezierPathTest, SymmetricArchHasItsHeightInItsBounds) {
    // The cubic term of y cancels in a symmetric arch. Bases such as 0.1 can leave a rounding
    // remainder, and dividing by that would misplace the peak.
    for (float base : {0.0f, 0.1f, 123.456f}) {
        const BezierPath arch({0, base, 0}, {1, base + 4, 0}, {2, base + 4, 0}, {3, base, 0});
        // Halfway, the two raised controls weigh 3/8 each, so the curve reaches 3/4 of their
        // height of 4.
        EXPECT_NEAR(arch.PathBounds().Max().y, base + 3, 1e-4f);
    }
    // The roots of t² - t + 0.1875 are (1 ± 0.5) / 2, with the plus root first. Negating all three
    // coefficients swaps the order.
    EXPECT_THAT(CubicBezierUtility::StationaryPointTimes(1, -1, 0.1875f), ElementsAre(0.75f, 0.25f));
    EXPECT_THAT(CubicBezierUtility::StationaryPointTimes(-1, 1, -0.1875f), ElementsAre(0.25f, 0.75f));
    EXPECT_THAT(CubicBezierUtility::StationaryPointTimes(0, 0, 1), ElementsAre());
}

TEST_F(BezierPathTest, ClosingAndOpeningChangeControlsAndBounds) {
    BezierPath path({-2, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {2, 0, 0});
    path.SetControlPointMode(Mode::Mirrored);
    const Bounds open = path.PathBounds();

    path.SetIsClosed(true);
    // Mirroring puts the new controls at 2 * 2 - 1 = 3 and 2 * -2 + 1 = -3. Index 9 wraps round
    // the two segments to the closing one.
    EXPECT_EQ(path.GetPointsInSegment(9), (BezierSegment{Vec3(2, 0, 0), {3, 0, 0}, {-3, 0, 0}, {-2, 0, 0}}));
    EXPECT_GT(path.PathBounds().Max().x, 2);

    path.SetIsClosed(false);
    EXPECT_EQ(path.PathBounds(), open);
}

TEST_F(BezierPathTest, MovingAControlObeysTheControlMode) {
    BezierPath automatic(zigzag);
    const Vec3 anchor = automatic[3], before = automatic[2], after = automatic[4];
    // Point 2 is the control before anchor 3 and point 4 the one after it. Automatic ignores the
    // move, Free leaves the other control alone, Mirrored copies the length, and Aligned turns the
    // other control but keeps its own length.
    const std::tuple<Mode, Vec3, Vec3> cases[] = {
        {Mode::Automatic, before, after},
        {Mode::Free, anchor + kUp, after},
        {Mode::Mirrored, anchor + kUp, anchor - kUp},
        {Mode::Aligned, anchor + kUp, anchor - kUp * Distance(anchor, after)},
    };
    for (const auto& [mode, moved, opposite] : cases) {
        BezierPath path = automatic;
        path.SetControlPointMode(mode);
        path.MovePoint(2, anchor + kUp);
        EXPECT_THAT(path[2], IsNear(moved, 1e-5f));
        EXPECT_THAT(path[4], IsNear(opposite, 1e-5f));
    }
}

TEST_F(BezierPathTest, SplittingKeepsTheShapeAndIdentifiersFollowTheirPoints) {
    BezierPath path;
    const BezierSegment whole = path.GetPointsInSegment(0);
    const int endId = path.GetPointId(3);
    int edits = 0;
    const Subscription counter = path.OnModified.Listen([&] { ++edits; });

    path.SplitSegment(CubicBezierUtility::EvaluateCurve(whole, 0.25f), 0, 0.25f);
    // Segment 1 covers the original from 0.25 to 1, so its middle is 0.25 + 0.5 * 0.75 = 0.625.
    EXPECT_THAT(CubicBezierUtility::EvaluateCurve(path.GetPointsInSegment(1), 0.5f),
                IsNear(CubicBezierUtility::EvaluateCurve(whole, 0.625f), 1e-5f));

    path.AddSegmentToStart({-9, 0, 0});
    EXPECT_EQ(path.GetPointIndexById(endId), 9);
    // The argument is the point index of an anchor: 3 removes the second anchor, and the end moves
    // from index 9 to 6.
    path.DeleteSegment(3);
    EXPECT_EQ(path[path.GetPointIndexById(endId)], whole[3]);
    path.DeleteSegment(6);
    EXPECT_EQ(path.GetPointIndexById(endId), -1);
    path.DeleteSegment(0);
    EXPECT_EQ(path.NumSegments(), 1) << "the last segment stays";
    // One split, one addition and two deletions; the refused deletion must not be reported as an
    // edit.
    EXPECT_EQ(edits, 4);
}

TEST_F(BezierPathTest, AutomaticControlsAreSmoothAndNeedTwoAnchors) {
    const BezierPath path(zigzag);
    // Both neighbours are √200 away and lie along z from each other, so the control goes back
    // along z by 0.3 of that distance, to about 5.76.
    EXPECT_THAT(path[2], IsNear(Vec3(10, 0, 10 - 0.3f * std::sqrt(200.0f)), 1e-4f));
    EXPECT_NEAR(MathUtility::MinAngle(path[5], path[6], path[7]), 180, 0.05f);

    BezierPath bent;
    EXPECT_GT(bent.PathBounds().Size().y, 0);
    bent.AutoSetAllControlPoints();
    EXPECT_EQ(bent.PathBounds().Size().y, 0) << "controls placed on request straighten a single segment";

    // One anchor cannot make a path, even a closed one, so the result has no points and a problem
    // is logged.
    EXPECT_EQ(BezierPath(std::span(zigzag).first(1), true).NumPoints(), 0);
    EXPECT_THAT(TakeProblems(), ElementsAre("Path requires at least 2 anchor points."));
}

TEST_F(BezierPathTest, FlatPathsIgnoreTiltAndHeightOfTheirObject) {
    Transform& transform = SceneObject::Create("Path")->transform();
    transform.SetPositionAndRotation({1, 5, 0}, Euler(20, 90, 0));
    transform.SetLocalScale({1, 2, 3});

    const Vec3 world = MathUtility::TransformPoint(kForward, transform, PathSpace::xz);
    // Only the turn about y counts, which sends forward along x. The tilt and the height of 5 are
    // dropped, and the scale acts as 2, the mean of 1, 2 and 3, giving 1 + 2 = 3.
    EXPECT_THAT(world, IsNear(Vec3(3, 0, 0), 1e-5f));
    EXPECT_THAT(MathUtility::InverseTransformPoint(world, transform, PathSpace::xz), IsNear(kForward, 1e-5f));
}

TEST(PlaneGeometryTest, SegmentsCrossOnlyWithinTheirEnds) {
    using namespace MathUtility;
    EXPECT_TRUE(LineSegmentsIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    // The first segment stops at (0.5, 0.5), short of the crossing at (1, 1). The line version
    // below extends it and finds that point.
    EXPECT_FALSE(LineSegmentsIntersect({0, 0}, {0.5f, 0.5f}, {0, 2}, {2, 0}));
    EXPECT_EQ(PointOfLineLineIntersection({0, 0}, {0.5f, 0.5f}, {0, 2}, {2, 0}), Vec2(1, 1));
    EXPECT_TRUE(PointsAreClockwise(std::vector<Vec2>{{0, 0}, {0, 1}, {1, 0}}));
}

}  // namespace
}  // namespace vantrel::Dorvan
