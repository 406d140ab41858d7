/// The surface that the game draws on, in pixels with the origin at the bottom left.
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Geometry.h"

namespace vantrel {

enum class ScreenOrientation { Portrait, Landscape };

/// The size of the window's default framebuffer. It only changes between frames.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    static ScreenOrientation Orientation();

    /// Whether a screen can have this size.
    static bool IsValidSize(Vec2i size);

    /// Reads "WxH", as in "540x960". Nothing for any other text, or for a size that is not valid.
    static std::optional<Vec2i> ParseSize(std::string_view text);

    /// Pixels per inch, or 0 where the device does not tell.
    static float Dpi();

    /// The region that notches and rounded corners leave free: the whole screen unless insets are set.
    static Rect SafeArea();

    /// Margins of the safe area, px.
    struct Insets {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    static void SetSafeAreaInsets(Insets insets);

private:
    friend class Window;

    static void SetMetrics(int width, int height, float dpi);
};

}  // namespace vantrel
