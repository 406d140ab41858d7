/// Immediate-mode panels for development tools, drawn over everything else.
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace vantrel {

/// Call these in every frame, from a component's frame update, for as long as the panel should show.
/// Areas are in pixels with the origin at the top left of the screen.
namespace Overlay {

void Box(const Rect& area, Color color);
void Label(const Rect& area, std::string_view text, float fontSize = 16, Color color = kWhite);
/// Returns whether a tap on the button ended in this frame. Such a tap does not reach the canvases.
bool Button(const Rect& area, std::string_view text, float fontSize = 16);

}  // namespace Overlay
}  // namespace vantrel
