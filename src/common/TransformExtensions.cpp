/*
 * Most setters read a whole vector, replace one axis in a copy and write the whole vector back, so
 * two calls for two axes cost two reads and two writes. The horizontal setters put x and z in with
 * a single write. World scale takes a detour through SetLossyScale, because it is reached by
 * changing the local scale.
 */
#include "common/TransformExtensions.h"

namespace vantrel::Extensions {
namespace {

// The values serve as indices into Vec3, so their order must stay x, y, z.
enum Axis { kX, kY, kZ };

// Works on its own copy; the transform changes only when the caller writes the result back.
Vec3 With(Vec3 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

// Scales the local value by the ratio of the wanted world scale to the present one. Local 2 under
// a parent of 3 is 6 in the world; a wanted 12 gives 2 * 12 / 6 = 4 locally. This counts on the
// world scale growing in proportion to the local one on that axis.
void SetLossyScale(Transform& transform, Axis axis, float value) {
    const float world = transform.LossyScale()[axis];
    const Vec3 local = transform.LocalScale();
    // A world scale of 0 has no ratio, and dividing by it would write an infinity or NaN into the
    // scale.
    transform.SetLocalScale(With(local, axis, world == 0 ? value : local[axis] * value / world));
}

}  // namespace

void ResetLocalPosition(Transform& transform) {
    transform.SetLocalPosition(kZero);
}
void ResetLocalRotation(Transform& transform) {
    transform.SetLocalRotation(kIdentity);
}
void ResetLocalScale(Transform& transform) {
    transform.SetLocalScale(kOne);
}
// ResetLocalValues does not call this; a caller that watches the flag clears it separately.
void ResetHasChanged(Transform& transform) {
    transform.hasChanged = false;
}

void ResetLocalValues(Transform& transform) {
    ResetLocalPosition(transform);
    ResetLocalRotation(transform);
    ResetLocalScale(transform);
}

void SetPositionX(Transform& transform, float value) {
    transform.SetPosition(With(transform.Position(), kX, value));
}
void SetPositionY(Transform& transform, float value) {
    transform.SetPosition(With(transform.Position(), kY, value));
}
void SetPositionZ(Transform& transform, float value) {
    transform.SetPosition(With(transform.Position(), kZ, value));
}
void SetHorizontalPosition(Transform& transform, float x, float z) {
    transform.SetPosition({x, transform.Position().y, z});
}

void SetLocalPositionX(Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), kX, value));
}
void SetLocalPositionY(Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), kY, value));
}
void SetLocalPositionZ(Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), kZ, value));
}
void SetHorizontalLocalPosition(Transform& transform, float x, float z) {
    transform.SetLocalPosition({x, transform.LocalPosition().y, z});
}

void SetLocalScaleX(Transform& transform, float value) {
    transform.SetLocalScale(With(transform.LocalScale(), kX, value));
}
void SetLocalScaleY(Transform& transform, float value) {
    transform.SetLocalScale(With(transform.LocalScale(), kY, value));
}
void SetLocalScaleZ(Transform& transform, float value) {
    transform.SetLocalScale(With(transform.LocalScale(), kZ, value));
}

void SetLossyScaleX(Transform& transform, float value) {
    SetLossyScale(transform, kX, value);
}
void SetLossyScaleY(Transform& transform, float value) {
    SetLossyScale(transform, kY, value);
}
void SetLossyScaleZ(Transform& transform, float value) {
    SetLossyScale(transform, kZ, value);
}

// Replaces one of the angles that EulerAngles() reports and does not add to it: with 30 there, a
// value of 90 gives 90, not 120.
void SetEulerAnglesX(Transform& transform, float value) {
    transform.SetEulerAngles(With(transform.EulerAngles(), kX, value));
}
void SetEulerAnglesY(Transform& transform, float value) {
    transform.SetEulerAngles(With(transform.EulerAngles(), kY, value));
}
void SetEulerAnglesZ(Transform& transform, float value) {
    transform.SetEulerAngles(With(transform.EulerAngles(), kZ, value));
}

void SetLocalEulerAnglesX(Transform& transform, float value) {
    transform.SetLocalEulerAngles(With(transform.LocalEulerAngles(), kX, value));
}
void SetLocalEulerAnglesY(Transform& transform, float value) {
    transform.SetLocalEulerAngles(With(transform.LocalEulerAngles(), kY, value));
}
void SetLocalEulerAnglesZ(Transform& transform, float value) {
    transform.SetLocalEulerAngles(With(transform.LocalEulerAngles(), kZ, value));
}

}  // namespace vantrel::Extensions
