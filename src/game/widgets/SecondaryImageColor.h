/// Passes a second colour to an image's shader.
#pragma once

#include "engine/ui/Graphic.h"

namespace vantrel {

/// Writes the colour into the uv2 channel of every vertex.
class SecondaryImageColor : public MeshEffect {
public:
    Color SecondaryColor() const { return secondaryColor; }
    void SetSecondaryColor(Color value);

    void ModifyMesh(UIMesh& mesh) override;

private:
    Color secondaryColor = kWhite;
};

}  // namespace vantrel
