/*
 * Copies a colour into the vertices; setting another marks them dirty so that the mesh picks it
 * up.
 */
#include "game/widgets/SecondaryImageColor.h"

namespace vantrel {

void SecondaryImageColor::SetSecondaryColor(Color value) {
    secondaryColor = value;
    SetVerticesDirty();
}

void SecondaryImageColor::ModifyMesh(UIMesh& mesh) {
    for (UIVertex& vertex : mesh.vertices) vertex.uv2 = secondaryColor.Rgba();
}

}  // namespace vantrel
