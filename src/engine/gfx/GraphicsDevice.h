/// What the graphics device is and can do.
#pragma once

#include <string>

#include "engine/gfx/Bitmap.h"

namespace vantrel::GraphicsDevice {

/// The graphics API, fit for a file name: "OpenGLES3".
std::string TypeName();
/// The driver's own name for the device.
std::string Name();
/// The version of the graphics API and of the driver, in the driver's words.
std::string DriverVersion();
/// Whether the processor does the drawing.
bool IsSoftware();
int MaxTextureSize();
bool SupportsRenderTextureFormat(TextureFormat format);

}  // namespace vantrel::GraphicsDevice
