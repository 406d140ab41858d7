/*
 * Implements the scalar, vector and rotation helpers on top of GLM. Degenerate input is mostly
 * handled by Normalized returning zero, which the rotation builders test for and turn into an
 * identity or a fallback axis. Angles enter and leave in degrees and become radians only around
 * the trigonometric calls. Rotations are renormalised after blending, so rounding does not build
 * up.
 */
#include "engine/math/Math.h"

namespace vantrel {
namespace {

int Saturate(float whole) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(whole)) return 0;
    // The clamp runs in double because the largest int has no exact float: it would round up to
    // 2^31, which overflows the cast.
    return static_cast<int>(Clamp<double>(whole, Limits::min(), Limits::max()));
}

Vec3 AnyPerpendicular(const Vec3& direction) {
    // The helper axis must not be nearly parallel to the direction, or the cross product would
    // vanish; hence the switch to up once x dominates.
    return Normalized(cross(direction, std::abs(direction.x) < 0.9f ? kRight : kUp));
}

}  // namespace

float Repeat(float value, float length) {
    // Flooring makes negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330. Rounding
    // can make the result equal to the length itself, and the clamp stops it going beyond.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // With length 10, a value of 13 repeats in 0..20 as 13, lies 3 from the middle and gives 7.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Approximately(const Vec3& a, const Vec3& b) {
    return LengthSquared(a - b) < Square(kMinDirectionLength);
}

Vec3 Project(const Vec3& v, const Vec3& direction) {
    const float lengthSquared = LengthSquared(direction);
    return lengthSquared < std::numeric_limits<float>::min() ? kZero : direction * (dot(v, direction) / lengthSquared);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    return v - Project(v, normal);
}

float Angle(const Vec3& a, const Vec3& b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    // Rounding can push the cosine of parallel vectors just past 1, where acos would give
    // not-a-number.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    // Sign gives 1 for zero, so exactly opposite vectors yield +180.
    return Angle(from, to) * Sign(dot(axis, cross(from, to)));
}

Vec3 Slerp(const Vec3& a, const Vec3& b, float t) {
    if (Length(a) <= kMinDirectionLength || Length(b) <= kMinDirectionLength) return Lerp(a, b, t);
    // Part of the turn from a to b is applied to the unit direction of a, and the length is
    // blended separately.
    return Slerp(kIdentity, FromToRotation(a, b), t) * Normalized(a) * Lerp(Length(a), Length(b), t);
}

Vec3 HorizontalRight(const Vec3& direction) {
    return Normalized(Vec3(direction.z, 0, -direction.x));
}

Quat Euler(const Vec3& degrees) {
    // The rightmost factor acts first. EulerAngles depends on this order.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinX = -m[2].y;
    // This root is never negative, so x comes out within -90..90 before wrapping. Euler(100, 0, 0)
    // therefore returns as (80, 180, 180), which is the same rotation.
    const double cosX = std::hypot(m[2].x, m[2].z);
    glm::dvec3 radians(std::atan2(sinX, cosX), 0, 0);
    if (cosX > 1e-4) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, the turns about y and z are the same turn.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    Vec3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding must not turn an angle of zero into one just below 360.
        if (degrees[axis] < 0) degrees[axis] = degrees[axis] > -1e-4f ? 0 : degrees[axis] + 360;
    }
    return degrees;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 direction = Normalized(axis);
    return direction == kZero ? kIdentity : glm::angleAxis(degrees * kDegToRad, direction);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kIdentity;
    const Vec3 x = Normalized(cross(Normalized(up), z));
    // When up is parallel to forward no sideways axis exists, so the shortest turn decides the
    // roll.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(Mat3(x, cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = dot(a, b);
    // For opposite directions both 1 + cosine and the cross product approach zero, leaving nothing
    // to normalise; a half turn about any perpendicular axis serves instead.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // Adding 1 to the cosine halves the angle: for a right angle, (1, axis) normalises to the
    // cosine and sine of 45 degrees. A zero input gives the identity.
    return glm::normalize(Quat(1 + cosine, cross(a, b)));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
    // A quaternion and its negative are the same rotation, so b is flipped to a's side when their
    // dot product is negative.
    return glm::normalize(a * (1 - Clamp01(t)) + b * (Sign(dot(a, b)) * Clamp01(t)));
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = Inverse(a) * b;
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation makes the scale act before it, along the object's own
    // axes.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace vantrel
