#pragma once

#include "engine/core/Event.h"
#include "engine/scene/System.h"
#include "engine/ui/PointerDispatcher.h"

namespace vantrel {

/// Keeps the canvases fitted to the screen, sends them the pointer input and draws the overlays.
class UISystem : public System {
public:
    UISystem();

    void BeginFrame() override;
    void DispatchInput() override;

private:
    PointerDispatcher pointers;
    Subscription preRender;
    Subscription drawOverlay;
};

}  // namespace vantrel
