/*
 * Checks angle, direction, fraction and sign helpers at their edges: wrap-around, zero vectors,
 * empty ranges and values that have no order.
 */
#include <boost/multiprecision/cpp_int.hpp>

#include "common/GeometryUtils.h"
#include "common/VectorExtensions.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using namespace Utils;

TEST(GeometryUtilsTest, AnglesWrap) {
    // -1e-6 + 360 rounds to 360 as a float, since neighbouring floats there are about 3e-5 apart,
    // so that sum must be wrapped once more to give 0.
    for (const auto& [angle, wrapped] : {std::pair(-30.0f, 330.0f), {720, 0}, {360.5f, 0.5f}, {-1e-6f, 0}}) {
        EXPECT_EQ(NormalizeAngleBetween0And360(angle), wrapped) << angle;
    }
    EXPECT_EQ(GetPositiveAngleToNegative(-30), -390);
    EXPECT_TRUE(AngleIsBetweenTwoAngles(5, 350, 10));
    EXPECT_FALSE(AngleIsBetweenTwoAngles(180, 350, 10));
    EXPECT_TRUE(AngleIsBetweenTwoAngles(370, 0, 20));
    // Equal bounds stand for the whole circle, not for a single angle.
    EXPECT_TRUE(AngleIsBetweenTwoAngles(200, 20, 20));
}

TEST(GeometryUtilsTest, Directions) {
    EXPECT_FLOAT_EQ(GetAngleBetweenTwoPoints(kZero, kRight), 90);
    EXPECT_TRUE(DirectionsAreParallel(kRight, kLeft));
    EXPECT_FALSE(DirectionsAreParallel(kRight, {1, 0.01f, 0}));
    EXPECT_THAT(Extensions::GetHorizontalDirectionToPosition(kZero, {3, 7, 4}), IsNear(Vec3(0.6f, 0, 0.8f), 1e-6f));
    EXPECT_EQ(Extensions::GetVerticalDirectionToPosition(kZero, kRight), kZero);
    EXPECT_TRUE(Extensions::IsSimilarDirectionTo(kZero, kUp));
    // The tolerance is exclusive: at 0 even identical directions fail.
    EXPECT_FALSE(Extensions::IsSimilarDirectionTo(kUp, kUp, 0));
}

TEST(GeometryUtilsTest, FractionsAreClampedOnlyOnRequest) {
    // Bounds may run downwards: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_EQ(GetPercentageBetweenTwoValues(20, 10, 12.5f), 0.75f);
    EXPECT_EQ(GetPercentageBetweenTwoValues(10, 20, 25), 1);
    EXPECT_EQ(GetPercentageBetweenTwoValues(10, 20, 25, false), 1.5f);
    EXPECT_EQ(GetPercentageBetweenTwoValues(10, 10, 25, false), 0);
}

TEST(GeometryUtilsTest, WhatCannotBeComparedIsNegative) {
    EXPECT_EQ(Extensions::GetSign(0), Utils::Sign::Positive);
    EXPECT_EQ(Extensions::GetSign(-0.5), Utils::Sign::Negative);
    EXPECT_EQ(Extensions::GetSign(boost::multiprecision::cpp_int("100000000000000000000000")), Utils::Sign::Positive);
    // An empty optional compares less than any value, which makes it negative.
    EXPECT_EQ(Extensions::GetSign(std::optional<int>()), Utils::Sign::Negative);
    EXPECT_EQ(Extensions::GetSign(kUp), Utils::Sign::Negative);
}

}  // namespace
}  // namespace vantrel
