/// Relays the pointer notifications of an interface element to static events.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vantrel {

// Each handler hands its flag and its event to Relay, which raises the event only if the flag is
// set. The events are shared by all listeners, so subscribers tell elements apart by the handle
// they receive.
class PointerListener : public Component, public PointerHandler {
public:
    using PointerEvent = Event<Handle<PointerListener>, const PointerEventData&>;

    static inline PointerEvent onPointerEnter;
    static inline PointerEvent onPointerMove;
    static inline PointerEvent onPointerExit;
    static inline PointerEvent onPointerDown;
    static inline PointerEvent onPointerUp;
    static inline PointerEvent onPointerClick;

    // All flags start off, so a new listener relays nothing until some are set. They are read at
    // each notification, so a change counts from the next one on.
    bool listenPointerEnter = false;
    bool listenPointerMove = false;
    bool listenPointerExit = false;
    bool listenPointerDown = false;
    bool listenPointerUp = false;
    bool listenPointerClick = false;

    void OnPointerEnter(const PointerEventData& event) override { Relay(listenPointerEnter, onPointerEnter, event); }
    void OnPointerMove(const PointerEventData& event) override { Relay(listenPointerMove, onPointerMove, event); }
    void OnPointerExit(const PointerEventData& event) override { Relay(listenPointerExit, onPointerExit, event); }
    void OnPointerDown(const PointerEventData& event) override { Relay(listenPointerDown, onPointerDown, event); }
    void OnPointerUp(const PointerEventData& event) override { Relay(listenPointerUp, onPointerUp, event); }
    void OnPointerClick(const PointerEventData& event) override { Relay(listenPointerClick, onPointerClick, event); }

private:
    // Raises the target with this listener as its first argument, or does nothing if not
    // listening.
    void Relay(bool listening, const PointerEvent& target, const PointerEventData& event);
};

}  // namespace vantrel
