#pragma once

namespace vantrel {

/// Draws one unseen triangle of every mesh renderer in the loaded scenes, hidden ones too, in every way that a camera
/// may, and sends the pixels of every live picture that is not kept readable to the GPU. Meshes and textures are
/// uploaded when first drawn, and drivers finish a program only when they know the vertices and the textures that go
/// with it: this has all that happen now, and not in play. It does nothing while drawing is off.
void WarmUpScene();

}  // namespace vantrel
