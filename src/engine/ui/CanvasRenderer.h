/// Lets cameras draw a canvas that is not an overlay.
#pragma once

#include "engine/gfx/Renderer.h"

namespace vantrel {

/// The canvas adds it to its own object. The whole canvas is culled by its rectangle and sorted as one transparent
/// object.
class CanvasRenderer : public Renderer {
public:
    CanvasRenderer();

    Bounds WorldBounds() const override;
    void Draw(int subMesh, const Handle<Material>& material, int pass) override;
};

}  // namespace vantrel
