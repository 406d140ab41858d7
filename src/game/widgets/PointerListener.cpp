/*
 * Raises the shared events on behalf of single listeners and empties them at startup.
 */
#include "game/widgets/PointerListener.h"

#include "engine/core/Hooks.h"

namespace vantrel {
namespace {

// Being static, the events hold their subscribers until cleared. A new event in the class needs an
// entry here too.
const StartupHook clearPointerEvents([] {
    for (PointerListener::PointerEvent* event :
         {&PointerListener::onPointerEnter, &PointerListener::onPointerMove, &PointerListener::onPointerExit,
          &PointerListener::onPointerDown, &PointerListener::onPointerUp, &PointerListener::onPointerClick}) {
        event->Clear();
    }
});

}  // namespace

void PointerListener::Relay(bool listening, const PointerEvent& target, const PointerEventData& event) {
    if (listening) target.Raise(this, event);
}

}  // namespace vantrel
