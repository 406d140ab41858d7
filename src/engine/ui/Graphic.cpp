/*
 * Caches a graphic's mesh and rebuilds it on request if the rectangle, the shape or the dirty flag
 * says so.
 */
#include "engine/ui/Graphic.h"

namespace vantrel {

Handle<RectTransform> Graphic::GetRectTransform() const {
    return RectTransform::Of(object());
}

const UIMesh& Graphic::Geometry() {
    const Rect area = GetRectTransform()->LocalRect();
    if (!verticesDirty && area == builtArea && !ShapeChanged()) return mesh;

    // Cleared before building, so an effect that sets it again during the rebuild causes another
    // one next time.
    verticesDirty = false;
    builtArea = area;
    mesh.Clear();
    BuildMesh(area, mesh);
    for (const Handle<MeshEffect>& effect : object().GetComponents<MeshEffect>()) {
        if (effect->IsActiveAndEnabled()) effect->ModifyMesh(mesh);
    }
    return mesh;
}

void MeshEffect::SetVerticesDirty() {
    if (const Handle<Graphic> graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace vantrel
