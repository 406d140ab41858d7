/*
 * Lists the pointer handlers on an object that may be called now, leaving out those whose
 * component is inactive or disabled.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/scene/Component.h"

namespace vantrel {

std::vector<Handle<PointerHandler>> PointerHandler::EnabledOn(const SceneObject& object) {
    std::vector<Handle<PointerHandler>> handlers = object.GetComponents<PointerHandler>();
    // A handler has no enabled state of its own, so it is cast to the component it also is.
    std::erase_if(handlers,
                  [](const auto& handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

}  // namespace vantrel
