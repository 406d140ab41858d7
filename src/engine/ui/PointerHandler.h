/// How components hear of touches on the interface.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace vantrel {

class Camera;
class SceneObject;

struct PointerEventData {
    Vec2 position;          ///< screen pixels, origin bottom left
    Vec2 delta;             ///< since this pointer's previous event
    Handle<Camera> camera;  ///< that of the touched canvas; none for an overlay
};

/// A second base for a component. A touch goes to the topmost graphic that catches it, and from there up to the
/// nearest object with enabled handlers, all of which are told.
class PointerHandler {
public:
    static std::vector<Handle<PointerHandler>> EnabledOn(const SceneObject& object);

    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    /// Every move of a pointer that went down here, wherever it is now.
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    /// The release of a pointer that went down here, wherever it is now.
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    /// Follows OnPointerUp if the pointer is still over this object.
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}

    virtual void OnPointerEnter(const PointerEventData& /*event*/) {}
    virtual void OnPointerMove(const PointerEventData& /*event*/) {}
    virtual void OnPointerExit(const PointerEventData& /*event*/) {}

    /// Whether this is a control that a tap would operate right now. Only UIQuery::PressableControls asks.
    virtual bool IsPressable() const { return false; }

protected:
    ~PointerHandler() = default;
};

}  // namespace vantrel
