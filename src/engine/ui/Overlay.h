/// Immediate-mode panels for development tools, drawn over everything else.
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace vantrel {

class UIPainter;
struct PointerInput;

/// Call these in every frame, from a component's frame update, for as long as the panel should show.
/// Areas are in pixels with the origin at the top left of the screen.
namespace Overlay {

void Box(const Rect& area, Color color);
void Label(const Rect& area, std::string_view text, float fontSize = 16, Color color = kWhite);
/// Returns whether a tap on the button ended in this frame. Such a tap does not reach the canvases.
bool Button(const Rect& area, std::string_view text, float fontSize = 16);

/// The engine's side of the overlay.
namespace Driver {

void BeginFrame();
/// Returns whether the input belongs to a button.
bool Capture(const PointerInput& input);
void Paint(UIPainter& painter);

}  // namespace Driver
}  // namespace Overlay
}  // namespace vantrel
