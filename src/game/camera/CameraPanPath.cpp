/*
 * Draws the debug view of one camera segment: a frustum at each end that is set, and a line
 * between them when both are.
 */
#include "game/camera/CameraPanPath.h"

#include "engine/gfx/DebugDraw.h"

namespace vantrel {
namespace {

constexpr Color kAidColor{1, 0.92f, 0.016f};
constexpr float kAidFieldOfView = 45;  ///< deg
constexpr float kAidDepth = 4;         ///< m
constexpr float kAidAspect = 0.5625f;

void DrawFrustum(const Transform& eye) {
    const float halfHeight = kAidDepth * std::tan(kAidFieldOfView / 2 * kDegToRad);
    // Indices 0 to 3 run round the rim as (1, 1), (1, -1), (-1, -1), (-1, 1), and 4 gives the
    // first corner again, which closes the loop below. At 45 degrees and 4 m the half height is
    // about 1.66 m.
    const auto corner = [&](int index) {
        const Vec2 side(index % 4 < 2 ? 1 : -1, (index + 1) % 4 < 2 ? 1 : -1);
        return eye.Position() + eye.Rotation() * Vec3(side * Vec2(kAidAspect, 1) * halfHeight, kAidDepth);
    };
    for (int index = 0; index < 4; ++index) {
        DebugDraw::Line(eye.Position(), corner(index), kAidColor);
        DebugDraw::Line(corner(index), corner(index + 1), kAidColor);
    }
}

}  // namespace

void CameraPanPath::OnDrawAids(bool /*selected*/) {
    if (!drawGizmos) return;
    if (startTransform) DrawFrustum(*startTransform);
    if (endTransform) DrawFrustum(*endTransform);
    if (startTransform && endTransform)
        DebugDraw::Line(startTransform->Position(), endTransform->Position(), kAidColor);
}

}  // namespace vantrel
