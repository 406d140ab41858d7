#include "common/RectTransformExtensions.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace vantrel::Extensions {

float GetLeft(const RectTransform& rect) {
    return rect.OffsetMin().x;
}
float GetRight(const RectTransform& rect) {
    return -rect.OffsetMax().x;
}
float GetBottom(const RectTransform& rect) {
    return rect.OffsetMin().y;
}
float GetTop(const RectTransform& rect) {
    return -rect.OffsetMax().y;
}

void SetLeft(RectTransform& rect, float left) {
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}
void SetRight(RectTransform& rect, float right) {
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}
void SetBottom(RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
}
void SetTop(RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
}

void AddLeft(RectTransform& rect, float amount) {
    SetLeft(rect, GetLeft(rect) + amount);
}
void AddRight(RectTransform& rect, float amount) {
    SetRight(rect, GetRight(rect) + amount);
}
void AddBottom(RectTransform& rect, float amount) {
    SetBottom(rect, GetBottom(rect) + amount);
}
void AddTop(RectTransform& rect, float amount) {
    SetTop(rect, GetTop(rect) + amount);
}

void AnchorToCorners(RectTransform& rect) {
    rect.Stretch();
}

void SetWidth(RectTransform& rect, float width) {
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}
void SetHeight(RectTransform& rect, float height) {
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void SetAnchoredPositionX(RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}
void SetAnchoredPositionY(RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

Vec3 GetLeftPosition(const RectTransform& rect) {
    return rect.Position() + kLeft * (rect.Size().x * rect.Pivot().x);
}
Vec3 GetRightPosition(const RectTransform& rect) {
    return rect.Position() + kRight * (rect.Size().x * rect.Pivot().x);
}
Vec3 GetUpPosition(const RectTransform& rect) {
    return rect.Position() + kUp * (rect.Size().y * rect.Pivot().y);
}
Vec3 GetBottomPosition(const RectTransform& rect) {
    return rect.Position() + kDown * (rect.Size().y * rect.Pivot().y);
}

float ToNormalizedScreenDistance(float distance, const Canvas& canvas) {
    return distance * canvas.ScaleFactor();
}

}  // namespace vantrel::Extensions
