/// The placement of an interface element: a rectangle tied to its parent's rectangle by anchors.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/scene/Transform.h"

namespace vantrel {

class Camera;

/// Anchors and the pivot are fractions of a rectangle, (0, 0) being its bottom left; lengths are in canvas units.
/// The local position is the pivot's, and always agrees with the anchored position: setting either changes both.
class RectTransform : public Transform {
public:
    /// Makes an interface object: 100 by 100 and centred on its parent.
    static Handle<RectTransform> CreateObject(std::string name, const Handle<Transform>& parent = nullptr);
    /// The transform of an object if it is a rect transform, else none.
    static Handle<RectTransform> Of(const SceneObject& object);

    Vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vec2 value);
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 value);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// The pivot's distance from the matching point between the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);

    /// How much larger the rectangle is than the box of its anchors: its size, when the anchors coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// From the lower left anchor to the lower left corner. Setting it leaves the opposite corner in place.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 value);
    /// From the upper right anchor to the upper right corner. Setting it leaves the opposite corner in place.
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 value);

    /// Gives the rectangle a fixed size, with its pivot at `position` from one anchor point.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent, less a margin on each side.
    void Stretch(Vec2 margin = Vec2(0));

    Vec2 Size() const { return localRect.Size(); }
    /// The rectangle in local space, whose origin is the pivot.
    const Rect& LocalRect() const { return localRect; }

    /// Where the line of sight through a screen pixel meets the rectangle's plane, in local space; nothing if it
    /// misses. Pass no camera for an overlay canvas.
    std::optional<Vec2> ScreenPointToLocal(Vec2 screenPoint, Handle<Camera> camera = {}) const;

private:
    void OnLocalPositionSet() override;
    void OnParentChanged() override { Refresh(); }

    /// An empty rectangle at the origin under a parent that has none.
    Rect ParentRect() const;
    /// The point between the anchors that the anchored position counts from, in the parent's space.
    Vec2 AnchorPoint(const Rect& parentRect) const;
    void SetOffsets(Vec2 min, Vec2 max);
    /// Derives the size and the local position, and those of the children if the rectangle changed.
    void Refresh();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100};
    Rect localRect{-50, -50, 100, 100};
};

}  // namespace vantrel
