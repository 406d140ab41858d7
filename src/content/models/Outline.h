#pragma once

#include <array>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

/// A closed flat shape that does not cross itself, given by its corners in either order.
using Outline = std::vector<Vec2>;

/// Makes and reshapes outlines. New ones are centred on the origin.
namespace Outlines {

/// With a `bevel`, the corners are cut back by that much.
Outline Rectangle(Vec2 size, float bevel = 0);
/// A regular polygon with a flat side at the bottom.
Outline Circle(float radius, int sides);
/// One tip points up.
Outline Star(float outerRadius, float innerRadius, int tips);

/// Positive when the corners run anticlockwise.
float SignedArea(const Outline& outline);
/// Moves every side inwards by `distance`, keeping the number of corners.
Outline Inset(const Outline& outline, float distance);
/// The outline set upright at depth `z`, as a cross-section for `ModelBuilder::Loft`.
std::vector<Vec3> AtDepth(const Outline& outline, float z, Vec2 offset = Vec2(0));
/// The outline laid flat at height `y`; its own y becomes z.
std::vector<Vec3> AtHeight(const Outline& outline, float y, Vec2 offset = Vec2(0));
/// Triangles of corner indices that fill the outline and run the same way round as it does.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace Outlines
}  // namespace vantrel
