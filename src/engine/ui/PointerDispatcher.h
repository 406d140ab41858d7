/// Turns raw pointer input into calls on pointer handlers.
#pragma once

#include <map>

#include "engine/platform/Input.h"
#include "engine/ui/PointerHandler.h"

namespace vantrel {

class PointerDispatcher {
public:
    /// Input of a pointer whose going down was not dispatched is ignored.
    void Dispatch(const PointerInput& input);

private:
    struct Touch {
        PointerEventData event;
        Handle<SceneObject> pressed;
        Handle<SceneObject> hovered;
    };

    static void Hover(Touch& touch, const Handle<SceneObject>& object);

    std::map<int, Touch> touches;  ///< by pointer
};

}  // namespace vantrel
