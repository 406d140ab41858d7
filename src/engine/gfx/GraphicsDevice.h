/// What the graphics device is and can do.
#pragma once

#include <string>

#include "engine/gfx/Bitmap.h"

namespace vantrel::GraphicsDevice {

/// The graphics API, fit for a file name: "OpenGLES3".
std::string TypeName();
/// The driver's own name for the device.
std::string Name();
/// Whether the processor does the drawing.
bool IsSoftware();
int MaxTextureSize();
bool SupportsRenderTextureFormat(TextureFormat format);

}  // namespace vantrel::GraphicsDevice
