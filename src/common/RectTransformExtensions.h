/// The edges, size and anchors of a rect transform. All four edges count inwards from the anchors, in canvas units.
#pragma once

#include "engine/math/Math.h"

namespace vantrel {

class Canvas;
class RectTransform;

namespace Extensions {

float GetLeft(const RectTransform& rect);
float GetRight(const RectTransform& rect);
float GetBottom(const RectTransform& rect);
float GetTop(const RectTransform& rect);

void SetLeft(RectTransform& rect, float left);
void SetRight(RectTransform& rect, float right);
void SetBottom(RectTransform& rect, float bottom);
void SetTop(RectTransform& rect, float top);

void AddLeft(RectTransform& rect, float amount);
void AddRight(RectTransform& rect, float amount);
void AddBottom(RectTransform& rect, float amount);
void AddTop(RectTransform& rect, float amount);

/// Makes it fill its parent.
void AnchorToCorners(RectTransform& rect);

/// These two set the difference to the box of the anchors, which is the size where the anchors coincide.
void SetWidth(RectTransform& rect, float width);
void SetHeight(RectTransform& rect, float height);

void SetAnchoredPositionX(RectTransform& rect, float x);
void SetAnchoredPositionY(RectTransform& rect, float y);

/// The world position, moved by the unscaled size times the pivot: the middle of that edge, for a centred pivot.
Vec3 GetLeftPosition(const RectTransform& rect);
Vec3 GetRightPosition(const RectTransform& rect);
Vec3 GetUpPosition(const RectTransform& rect);
Vec3 GetBottomPosition(const RectTransform& rect);

/// From canvas units to pixels.
float ToNormalizedScreenDistance(float distance, const Canvas& canvas);

}  // namespace Extensions
}  // namespace vantrel
