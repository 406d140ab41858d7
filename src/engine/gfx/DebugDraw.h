/// Authoring aids in world space, shown by the cameras that ask for them (`Camera::showsDebugDraw`). A shape lasts
/// until the end of the next frame that renders, or for `seconds` of game time.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace vantrel::DebugDraw {

void Line(const Vec3& from, const Vec3& to, const Color& color = kWhite, float seconds = 0);
/// A box given in the space of `toWorld`.
void WireBox(const Bounds& box, const Color& color, const Mat4& toWorld = Mat4(1));
void Box(const Bounds& box, const Color& color, const Mat4& toWorld = Mat4(1));
void WireSphere(const Vec3& center, float radius, const Color& color);

struct Segment {
    Vec3 from;
    Vec3 to;
    Color color;
    float until = 0;  ///< game time, s
};

/// The lines that would be drawn now.
const std::vector<Segment>& Lines();
void Clear();

/// The graphics layer's side: draws the shapes under the current view; drops those whose time is up.
void Draw();
void Expire();

}  // namespace vantrel::DebugDraw
