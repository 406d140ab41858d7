/// Looking at what the engine draws.
#pragma once

#include <ostream>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/gfx/Bitmap.h"

namespace vantrel {

/// Draws the frame as things stand and returns it. When the environment variable VANTREL_SCREENSHOTS names a folder, a
/// named screenshot is also written there as "<name>.png".
Bitmap Screenshot(std::string_view name = {});

void PrintTo(const Color& color, std::ostream* out);

/// Matches a colour whose red, green and blue are each within `tolerance` of those of `expected`.
MATCHER_P2(IsColorWithin, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    const Vec3 difference = glm::abs(arg.Rgb() - expected.Rgb());
    return std::max({difference.x, difference.y, difference.z}) <= tolerance;
}

inline auto IsColor(const Color& expected, float tolerance = 0.02f) {
    return IsColorWithin(expected, tolerance);
}

}  // namespace vantrel
