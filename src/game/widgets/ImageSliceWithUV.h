/// Tells a sliced image's shader where in the whole image it is.
#pragma once

#include "engine/ui/Graphic.h"

namespace vantrel {

/// Writes each vertex's position, as a fraction of the mesh's extent, into its uv1 channel.
class ImageSliceWithUV : public MeshEffect {
public:
    void ModifyMesh(UIMesh& mesh) override;
};

}  // namespace vantrel
