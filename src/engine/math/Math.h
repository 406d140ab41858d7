/// Vectors, rotations and matrices (GLM's), and the scalar functions that go with them.
///
/// Space is left-handed with y up and z forward; angles are in degrees. A positive turn about x takes +z towards -y,
/// about y takes +z towards +x, about z takes +x towards +y. Vectors start as zero, rotations and matrices as identity.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vantrel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;  ///< constructed as (w, x, y, z)
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180;
constexpr float kRadToDeg = 57.29578f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// A vector no longer than this has no direction.
constexpr float kMinDirectionLength = 1e-5f;

constexpr Vec3 kZero{0, 0, 0};
constexpr Vec3 kOne{1, 1, 1};
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kLeft{-1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kDown{0, -1, 0};
constexpr Vec3 kForward{0, 0, 1};
constexpr Vec3 kBack{0, 0, -1};
constexpr Quat kIdentity{1, 0, 0, 0};

// Scalars

/// Unlike std::clamp, defined for limits in the wrong order: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
constexpr float Square(float value) {
    return value * value;
}

template <class T>
constexpr T LerpUnclamped(const T& a, const std::type_identity_t<T>& b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
template <class T>
requires std::is_class_v<T>
constexpr T Lerp(const T& a, const std::type_identity_t<T>& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

/// Where `value` lies from `a` to `b`, clamped to 0..1; 0 when the two are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
/// 3t² - 2t³ of `t` clamped to 0..1.
constexpr float SmoothStep(float t) {
    return Square(Clamp01(t)) * (3 - 2 * Clamp01(t));
}

/// Wraps into 0..length.
float Repeat(float value, float length);
/// Goes back and forth between 0 and `length`.
float PingPong(float value, float length);
float MoveTowards(float current, float target, float maxDelta);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// Interpolates the short way round.
float LerpAngle(float a, float b, float t);
/// Equal within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// These saturate at the ends of the integer range and give 0 for not-a-number. Halves round to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

// Vectors

using glm::cross;
using glm::dot;

template <int N>
float Length(const glm::vec<N, float>& v) {
    return glm::length(v);
}
template <int N>
float LengthSquared(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}
template <int N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::length(a - b);
}
/// Length 1, or zero for a vector without a direction.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    return length > kMinDirectionLength ? v / length : glm::vec<N, float>(0);
}
template <int N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float maxLength) {
    return glm::dot(v, v) > maxLength * maxLength ? glm::normalize(v) * maxLength : v;
}
template <int N>
glm::vec<N, float> MoveTowards(const glm::vec<N, float>& current, const glm::vec<N, float>& target, float maxDelta) {
    return Distance(current, target) <= maxDelta ? target : current + Normalized(target - current) * maxDelta;
}

bool IsFinite(const Vec3& v);
/// Closer together than `kMinDirectionLength`.
bool Approximately(const Vec3& a, const Vec3& b);
/// The part of `v` along `direction`; zero when that is zero.
Vec3 Project(const Vec3& v, const Vec3& direction);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);
/// 0..180; 0 when either vector is zero.
float Angle(const Vec3& a, const Vec3& b);
/// -180..180, positive for a positive turn about `axis`.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
/// Interpolates the direction by angle and the length linearly; `t` is clamped.
Vec3 Slerp(const Vec3& a, const Vec3& b, float t);
/// The horizontal unit vector to the right of a direction; zero for a vertical one.
Vec3 HorizontalRight(const Vec3& direction);

// Rotations

/// Turns about z, then x, then y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// The inverse of `Euler`, each angle in 0..360.
Vec3 EulerAngles(const Quat& rotation);
/// Identity for a zero axis.
Quat AngleAxis(float degrees, const Vec3& axis);
/// Takes +z to `forward` and +y as near to `up` as it can. Identity for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// The shortest rotation that takes one direction to another.
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// Along the shorter arc; `t` is clamped.
Quat Slerp(const Quat& a, const Quat& b, float t);
/// The normalised linear blend along the shorter arc; `t` is clamped.
Quat Lerp(const Quat& a, const Quat& b, float t);
/// The turn between two rotations, 0..180.
float Angle(const Quat& a, const Quat& b);
inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}

// Matrices

/// Scales, then rotates, then translates.
Mat4 TRS(const Vec3& position, const Quat& rotation = kIdentity, const Vec3& scale = kOne);
/// For affine matrices: there is no perspective division.
inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return matrix * Vec4(point, 1);
}
inline Vec3 TransformVector(const Mat4& matrix, const Vec3& vector) {
    return matrix * Vec4(vector, 0);
}

}  // namespace vantrel
