/*
 * Derives a rectangle and a local position from anchors, pivot, anchored position and size delta.
 * The setters change these inputs and end in Refresh, which passes a changed rectangle on down the
 * hierarchy. A local position set directly takes the opposite path and updates the anchored
 * position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vantrel {

Handle<RectTransform> RectTransform::CreateObject(std::string name, const Handle<Transform>& parent) {
    return Of(*SceneObject::Create<RectTransform>(std::move(name), parent));
}

Handle<RectTransform> RectTransform::Of(const SceneObject& object) {
    return dynamic_cast<RectTransform*>(&object.transform());
}

void RectTransform::SetAnchorMin(Vec2 value) {
    anchorMin = value;
    Refresh();
}

void RectTransform::SetAnchorMax(Vec2 value) {
    anchorMax = value;
    Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Refresh();
}

// With a size delta of 100, a centred pivot and no anchored position this is -50, and OffsetMax is
// 50.
Vec2 RectTransform::OffsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition + sizeDelta * (1.0f - pivot);
}

void RectTransform::SetOffsetMin(Vec2 value) {
    // The opposite offset is read before any field changes, which is what holds that corner still.
    SetOffsets(value, OffsetMax());
}

void RectTransform::SetOffsetMax(Vec2 value) {
    SetOffsets(OffsetMin(), value);
}

// The position is worked out from the new size delta: offsets 10 and -10 with a centred pivot give
// a size delta of -20 and a position of 10 - 10 = 0.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    // Writing the fields directly leaves a single Refresh, in the last setter, once all of them
    // agree.
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(Vec2 margin) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    SetOffsets(margin, -margin);
}

std::optional<Vec2> RectTransform::ScreenPointToLocal(Vec2 screenPoint, Handle<Camera> camera) const {
    // Without a camera, screen pixels serve as world coordinates, at the depth of this transform.
    if (!camera) return Vec2(InverseTransformPoint(Vec3(screenPoint, Position().z)));

    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const std::optional<float> distance = Plane::Through(Position(), Forward()).Raycast(ray);
    if (!distance) return std::nullopt;
    return Vec2(InverseTransformPoint(ray.At(*distance)));
}

void RectTransform::OnLocalPositionSet() {
    // No Refresh is needed: the size does not depend on the position, and the children's
    // rectangles depend only on this one's local rectangle.
    anchoredPosition = Vec2(LocalPosition()) - AnchorPoint(ParentRect());
}

Rect RectTransform::ParentRect() const {
    const Handle<RectTransform> parentRect = Parent().As<RectTransform>();
    return parentRect ? parentRect->localRect : Rect();
}

Vec2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    // The pivot also picks the point between the anchors: in a parent from -100 to 100, anchors 0
    // and 1 with pivot 0.25 give -100 + 200 * 0.25 = -50.
    return parentRect.Min() + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Refresh() {
    const Rect parentRect = ParentRect();
    StoreLocalPosition(Vec3(AnchorPoint(parentRect) + anchoredPosition, LocalPosition().z));

    // Anchors 0.25 and 0.75 in a parent 200 wide span 100; a size delta of 10 makes the width 110,
    // running from -55 to 55 around a centred pivot.
    const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    const Rect refreshed{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // The new rectangle must be stored before the children refresh, since they read it through
    // ParentRect. If it is unchanged, nothing they derive can differ, and the descent stops here.
    if (std::exchange(localRect, refreshed) == refreshed) return;
    for (const Handle<Transform>& child : Children()) {
        if (const Handle<RectTransform> childRect = child.As<RectTransform>()) childRect->Refresh();
    }
}

}  // namespace vantrel
