#include "common/GeometryUtils.h"

namespace vantrel::Utils {

float GetDistanceBetweenTwoPoints(const Vec3& a, const Vec3& b, bool useX, bool useY, bool useZ) {
    return Length((b - a) * Vec3(useX, useY, useZ));
}

float GetHorizontalDistanceBetweenTwoPoints(const Vec3& origin, const Vec3& target) {
    return GetDistanceBetweenTwoPoints(origin, target, true, false, true);
}

float GetVerticalDistanceBetweenTwoPoints(const Vec3& origin, const Vec3& target) {
    return std::abs(target.y - origin.y);
}

Vec3 GetVectorBetween2Points(const Vec3& origin, const Vec3& target) {
    return target - origin;
}

float GetAngleBetweenTwoPoints(const Vec3& a, const Vec3& b) {
    return std::atan2(b.x - a.x, b.y - a.y) * kRadToDeg;
}

float GetAnglesBetweenDirections(const Vec3& a, const Vec3& b) {
    return Angle(a, b);
}

bool DirectionsAreParallel(const Vec3& a, const Vec3& b, float anglesThreshold) {
    const float angle = Angle(a, b);
    return angle <= anglesThreshold || std::abs(angle - 180) <= anglesThreshold;
}

Vec3 EulerAnglesToDirection(const Vec3& eulerAngles) {
    return Euler(eulerAngles) * kForward;
}

float NormalizeAngleBetween0And360(float angle) {
    const float remainder = std::fmod(angle, 360.0f);
    // A tiny negative remainder plus 360 rounds to 360 itself.
    return remainder < 0 ? GetNegativeAngleToPositive(remainder) : remainder;
}

float GetNegativeAngleToPositive(float angle) {
    return std::fmod(std::fmod(angle, 360.0f) + 360, 360.0f);
}

float GetPositiveAngleToNegative(float angle) {
    return std::fmod(angle, 360.0f) - 360;
}

bool AngleIsBetweenTwoAngles(float angle, float a, float b) {
    const float tested = NormalizeAngleBetween0And360(angle);
    const float from = NormalizeAngleBetween0And360(a);
    const float to = NormalizeAngleBetween0And360(b);
    return from < to ? tested >= from && tested <= to : tested >= from || tested <= to;
}

float GetPercentageBetweenTwoValues(float a, float b, float between, bool clampPercentageBetweenZeroAndOne) {
    return clampPercentageBetweenZeroAndOne || a == b ? InverseLerp(a, b, between) : (between - a) / (b - a);
}

float MetersPerSecondToKilometersPerHour(float speed) {
    return speed / 1000 * 3600;
}

float KilometersPerHourToMetersPerSecond(float speed) {
    return speed * 1000 / 3600;
}

}  // namespace vantrel::Utils

namespace vantrel::Extensions {

using enum Utils::HorizontalDirection;

char GetSymbolChar(Utils::Sign sign) {
    return sign == Utils::Sign::Negative ? '-' : '+';
}

Vec3 GetVector3(Utils::HorizontalDirection direction) {
    switch (direction) {
        case Forward: return kForward;
        case Left: return kLeft;
        case Back: return kBack;
        default: return kRight;
    }
}

bool IsXDirection(Utils::HorizontalDirection direction) {
    return direction == Right || direction == Left;
}

bool IsZDirection(Utils::HorizontalDirection direction) {
    return direction == Forward || direction == Back;
}

Utils::HorizontalDirection GetOppositeDirection(Utils::HorizontalDirection direction) {
    switch (direction) {
        case Right: return Left;
        case Forward: return Back;
        case Back: return Forward;
        default: return Right;
    }
}

}  // namespace vantrel::Extensions
