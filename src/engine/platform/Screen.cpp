/*
 * Keeps the drawing surface's size, density and safe-area insets in file-level state that the
 * static getters read. Window writes the metrics through SetMetrics when it opens, at each poll
 * and after a resize, while the insets have a setter of their own. Sizes that arrive as text are
 * parsed and range-checked here before a caller gets them.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Hooks.h"

namespace vantrel {
namespace {

constexpr int kLongestSide = 8192;  ///< px

struct Metrics {
    int width = 540;
    int height = 960;
    float dpi = 0;
};

Metrics metrics;
Screen::Insets safeAreaInsets;
// FrameLoop's destructor runs the shutdown hooks, so insets set during one engine run do not carry
// over into the next. The metrics stay, as they belong to the window.
const ShutdownHook resetInsets([] { safeAreaInsets = {}; });

// from_chars stops at the first character that does not fit, so the end is compared too: "960px"
// fails although 960 was read. On failure `number` may already have changed.
bool ParseWhole(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int Screen::Width() {
    return metrics.width;
}
int Screen::Height() {
    return metrics.height;
}
Vec2 Screen::Size() {
    return Vec2(metrics.width, metrics.height);
}
float Screen::Dpi() {
    return metrics.dpi;
}

ScreenOrientation Screen::Orientation() {
    // A square surface counts as portrait.
    return metrics.width > metrics.height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

bool Screen::IsValidSize(Vec2i size) {
    return std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= kLongestSide;
}

std::optional<Vec2i> Screen::ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    Vec2i size;
    // The split is at the first 'x', so "540x960x2" leaves "960x2" for the height, which fails.
    const bool parsed = ParseWhole(text.substr(0, cross), size.x) && ParseWhole(text.substr(cross + 1), size.y);
    return parsed && IsValidSize(size) ? std::optional(size) : std::nullopt;
}

Rect Screen::SafeArea() {
    const Vec2 corner(safeAreaInsets.left, safeAreaInsets.bottom);
    // Insets larger than the surface give an empty area, not a negative one. With a width of 540,
    // left 30 and right 20, the area starts at 30 and is 490 wide.
    const Vec2 size = glm::max(Size() - corner - Vec2(safeAreaInsets.right, safeAreaInsets.top), Vec2(0));
    return {corner.x, corner.y, size.x, size.y};
}

void Screen::SetSafeAreaInsets(Insets insets) {
    safeAreaInsets = insets;
}

void Screen::SetMetrics(int width, int height, float dpi) {
    // Neither side falls below 1, which keeps divisions by the size defined.
    metrics = {std::max(width, 1), std::max(height, 1), dpi};
}

}  // namespace vantrel
