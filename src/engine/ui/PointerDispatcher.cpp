/*
 * Keeps a record for a pointer from its going down to its release and tells handlers what changed
 * with each input. The object first hit stays the pressed one and receives the drags and the
 * release; the hovered one follows the latest hit test.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/scene/Component.h"
#include "engine/ui/UIQuery.h"

namespace vantrel {
namespace {

void Notify(const Handle<SceneObject>& object, void (PointerHandler::*notice)(const PointerEventData&),
            const PointerEventData& event) {
    if (!object) return;
    for (const Handle<PointerHandler>& handler : PointerHandler::EnabledOn(*object)) {
        // The list was taken before the first call, and a handler may destroy a later one, so each
        // handle is checked again.
        if (handler) Log::Guarded(*handler.As<Object>(), [&] { (*handler.*notice)(event); });
    }
}

}  // namespace

void PointerDispatcher::Dispatch(const PointerInput& input) {
    const UIHit hit = UIQuery::HitTest(input.position);
    if (input.phase == PointerPhase::Down) {
        // Starting at the input's own position makes the first delta zero, so going down sends no
        // move or drag.
        touches[input.id] = {{input.position, Vec2(0), hit.camera}, hit.receiver};
    }
    const auto entry = touches.find(input.id);
    if (entry == touches.end()) return;

    Touch& touch = entry->second;
    // Stores the new position while subtracting the old: from (100, 50) to (103, 50) the delta is
    // (3, 0).
    touch.event.delta = input.position - std::exchange(touch.event.position, input.position);
    Hover(touch, hit.receiver);
    if (touch.event.delta != Vec2(0)) {
        Notify(touch.hovered, &PointerHandler::OnPointerMove, touch.event);
        Notify(touch.pressed, &PointerHandler::OnDrag, touch.event);
    }

    if (input.phase == PointerPhase::Down) {
        Notify(touch.pressed, &PointerHandler::OnPointerDown, touch.event);
    } else if (input.phase == PointerPhase::Up) {
        Notify(touch.pressed, &PointerHandler::OnPointerUp, touch.event);
        // A press that hit nothing also matches a release over nothing, but Notify ignores an
        // empty object.
        if (touch.pressed == hit.receiver) Notify(touch.pressed, &PointerHandler::OnPointerClick, touch.event);
        // The exit must go out before the erase, which destroys the touch it reads.
        Hover(touch, nullptr);
        touches.erase(entry);
    }
}

void PointerDispatcher::Hover(Touch& touch, const Handle<SceneObject>& object) {
    if (touch.hovered == object) return;
    // The new object is stored before the exit notice goes out, and the exit precedes the enter.
    Notify(std::exchange(touch.hovered, object), &PointerHandler::OnPointerExit, touch.event);
    Notify(object, &PointerHandler::OnPointerEnter, touch.event);
}

}  // namespace vantrel
