/*
 * Connects the canvases to the frame: they are refreshed when it begins, again before a camera
 * renders, and once more before overlays are drawn. Pointer input is offered to the overlay driver
 * first, and goes to the canvases only if not captured there.
 */
#include "engine/ui/UISystem.h"

#include "engine/gfx/Camera.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/UIPainter.h"

namespace vantrel {
namespace {

/// The camera has moved since the frame began, and its canvases must go with it.
void RefreshCameraCanvases(const Camera& /*camera*/) {
    for (const Handle<Canvas>& canvas : Canvas::ActiveRoots()) {
        if (canvas->renderMode == RenderMode::ScreenSpaceCamera) canvas->Refresh();
    }
}

void RefreshCanvases() {
    for (const Handle<Canvas>& canvas : Canvas::ActiveRoots()) canvas->Refresh();
}

void DrawOverlays() {
    RefreshCanvases();
    UIPainter painter;
    painter.Paint(CollectElements([](const Canvas& root) { return root.IsOverlay(); }));
    // Painted after the canvases, and so on top of them.
    Overlay::Driver::Paint(painter);
    // The painter is local, so a batch still pending here would be lost without this.
    painter.Flush();
}

}  // namespace

UISystem::UISystem()
    : preRender(Camera::OnPreRender().Listen(RefreshCameraCanvases)),
      drawOverlay(Graphics::OnDrawOverlay().Listen(DrawOverlays)) {}

void UISystem::BeginFrame() {
    RefreshCanvases();
    Overlay::Driver::BeginFrame();
}

void UISystem::DispatchInput() {
    for (const PointerInput& input : Input::Pointers()) {
        if (!Overlay::Driver::Capture(input)) pointers.Dispatch(input);
    }
}

}  // namespace vantrel
