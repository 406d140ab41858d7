#pragma once

namespace vantrel {

/// Draws one unseen triangle of every mesh renderer in the loaded scenes, hidden ones too, in every way that a camera
/// may. Meshes are uploaded when first drawn, and drivers finish a program only when they know the vertices and the
/// textures that go with it: this has both happen now, and not in play. It does nothing while drawing is off.
void WarmUpScene();

/// Lets the pages of the software renderer's compiler code leave memory, where it keeps 50 MB of them from its start
/// on. Nothing should compile until the next level is built, and what does reads them back from the library's file.
/// Does nothing on other devices.
void ReleaseCompilerCode();

}  // namespace vantrel
