/*
 * Draws a root canvas when a camera renders its object, by collecting the elements anew and
 * painting them at once.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/gfx/Camera.h"
#include "engine/ui/UIPainter.h"

namespace vantrel {

CanvasRenderer::CanvasRenderer() {
    sharedMaterials = {UIPainter::StandardMaterial("UI/Color")};
    shadowCastingMode = ShadowCastingMode::Off;
}

Bounds CanvasRenderer::WorldBounds() const {
    const Rect area = RectTransform::Of(object())->LocalRect();
    // The flat local rectangle is carried into the world by its transform.
    return Bounds::MinMax(Vec3(area.Min(), 0), Vec3(area.Max(), 0)).Transformed(transform().LocalToWorld());
}

void CanvasRenderer::Draw(int /*subMesh*/, const Handle<Material>& material, int /*pass*/) {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    const bool isColorPass = material == SharedMaterial();
    if (!isColorPass || !canvas || canvas->IsOverlay() || canvas->Root() != canvas) return;
    const bool inWorld = canvas->renderMode == RenderMode::WorldSpace;
    // A screen-space canvas is placed for one camera, so others skip it; one in the world shows in
    // each.
    if (!inWorld && Camera::Current() != canvas->EventCamera()) return;

    UIPainter painter(inWorld);
    painter.Paint(CollectElements(*canvas));
    painter.Flush();
}

}  // namespace vantrel
