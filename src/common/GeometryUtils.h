/// Distances, angles (in degrees), speeds, signs and the four horizontal directions.
#pragma once

#include "engine/math/Math.h"

namespace vantrel::Utils {

enum class Sign { Positive, Negative };
enum class Dimension { X, Y, Z };
enum class HorizontalDirection { Right, Forward, Left, Back };

/// Over the axes in use.
float GetDistanceBetweenTwoPoints(const Vec3& a, const Vec3& b, bool useX = true, bool useY = true, bool useZ = true);
float GetHorizontalDistanceBetweenTwoPoints(const Vec3& origin, const Vec3& target);
float GetVerticalDistanceBetweenTwoPoints(const Vec3& origin, const Vec3& target);
Vec3 GetVectorBetween2Points(const Vec3& origin, const Vec3& target);

/// The bearing of `b` from `a` in the xy plane: 0 along +y, 90 along +x.
float GetAngleBetweenTwoPoints(const Vec3& a, const Vec3& b);
/// 0..180; 0 when either is zero.
float GetAnglesBetweenDirections(const Vec3& a, const Vec3& b);
/// Opposite directions count as parallel.
bool DirectionsAreParallel(const Vec3& a, const Vec3& b, float anglesThreshold = 0.1f);
Vec3 EulerAnglesToDirection(const Vec3& eulerAngles);

/// Both give [0, 360).
float NormalizeAngleBetween0And360(float angle);
float GetNegativeAngleToPositive(float angle);
/// The remainder by 360, less 360: 30 gives -330, and -30 gives -390.
float GetPositiveAngleToNegative(float angle);
/// Whether `angle` lies on the arc that rises from `a` to `b`, ends included. Equal ends make a full circle.
bool AngleIsBetweenTwoAngles(float angle, float a, float b);

/// Where `between` lies from `a` to `b`, as a fraction; 0 when the two are equal.
float GetPercentageBetweenTwoValues(float a, float b, float between, bool clampPercentageBetweenZeroAndOne = true);

float MetersPerSecondToKilometersPerHour(float speed);
float KilometersPerHourToMetersPerSecond(float speed);

}  // namespace vantrel::Utils

namespace vantrel::Extensions {

/// Zero is positive. A value that cannot be compared with 0 is negative, and so is an absent one.
template <class T>
Utils::Sign GetSign([[maybe_unused]] const T& value) {
    if constexpr (requires { value >= 0; }) {
        if (value >= 0) return Utils::Sign::Positive;
    }
    return Utils::Sign::Negative;
}

char GetSymbolChar(Utils::Sign sign);

Vec3 GetVector3(Utils::HorizontalDirection direction);
bool IsXDirection(Utils::HorizontalDirection direction);
bool IsZDirection(Utils::HorizontalDirection direction);
Utils::HorizontalDirection GetOppositeDirection(Utils::HorizontalDirection direction);

}  // namespace vantrel::Extensions
