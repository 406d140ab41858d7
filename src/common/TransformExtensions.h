/// Setting single components of a transform; the others keep their values. Angles are in degrees.
#pragma once

#include "engine/scene/Transform.h"

namespace vantrel::Extensions {

// Zero is relative to the parent, so a child lands on its parent's origin.
void ResetLocalPosition(Transform& transform);
void ResetLocalRotation(Transform& transform);
void ResetLocalScale(Transform& transform);
// Position, rotation and scale together; hasChanged is not part of it.
void ResetLocalValues(Transform& transform);
void ResetHasChanged(Transform& transform);

// World coordinates, wherever the parent is; the Local setters below work in the parent's space.
void SetPositionX(Transform& transform, float value);
void SetPositionY(Transform& transform, float value);
void SetPositionZ(Transform& transform, float value);
// Sets both in one write and keeps the height.
void SetHorizontalPosition(Transform& transform, float x, float z);

void SetLocalPositionX(Transform& transform, float value);
void SetLocalPositionY(Transform& transform, float value);
void SetLocalPositionZ(Transform& transform, float value);
void SetHorizontalLocalPosition(Transform& transform, float x, float z);

// The factor relative to the parent alone. To reach a given size in the world under a scaled
// parent, use the LossyScale setters.
void SetLocalScaleX(Transform& transform, float value);
void SetLocalScaleY(Transform& transform, float value);
void SetLocalScaleZ(Transform& transform, float value);

/// Where the world scale is 0, the value becomes the local scale.
void SetLossyScaleX(Transform& transform, float value);
// Reached through this transform's local scale; the parents keep theirs.
void SetLossyScaleY(Transform& transform, float value);
void SetLossyScaleZ(Transform& transform, float value);

// Measured against the world, whereas the Local versions are measured against the parent.
void SetEulerAnglesX(Transform& transform, float value);
void SetEulerAnglesY(Transform& transform, float value);
void SetEulerAnglesZ(Transform& transform, float value);

void SetLocalEulerAnglesX(Transform& transform, float value);
void SetLocalEulerAnglesY(Transform& transform, float value);
void SetLocalEulerAnglesZ(Transform& transform, float value);

}  // namespace vantrel::Extensions
