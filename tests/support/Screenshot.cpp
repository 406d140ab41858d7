/*
 * Captures the screen, files it as a PNG if both a folder and a name are given, creating the
 * folder when needed, and prints colours as text for test messages.
 */
#include "support/Screenshot.h"

#include <cstdlib>

#include "engine/gfx/Graphics.h"
#include "engine/platform/Files.h"

namespace vantrel {

Bitmap Screenshot(std::string_view name) {
    Bitmap screen = Graphics::CaptureScreen();
    const char* folder = std::getenv("VANTREL_SCREENSHOTS");
    if (folder && !name.empty()) {
        std::filesystem::create_directories(folder);
        Files::WriteAtomically(std::filesystem::path(folder) / (std::string(name) + ".png"), screen.EncodePng());
    }
    return screen;
}

void PrintTo(const Color& color, std::ostream* out) {
    *out << "rgba(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

}  // namespace vantrel
