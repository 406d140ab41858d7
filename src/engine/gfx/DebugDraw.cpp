/*
 * Collects debug shapes in two shared lists, one of world-space lines and one of triangle corners,
 * and submits them as one draw each. Lines carry an end time and stay until Expire finds it
 * reached, while filled corners last until the next Expire whatever the time. Draw leaves both
 * lists as they are, so several cameras can show the same shapes before Expire runs.
 */
#include "engine/gfx/DebugDraw.h"

#include "engine/core/Hooks.h"
#include "engine/core/Time.h"
#include "engine/gfx/DrawContext.h"

namespace vantrel::DebugDraw {
namespace {

std::vector<Segment> segments;
std::vector<DynamicVertex> fillCorners;
const ShutdownHook dropShapes(Clear);

std::array<Vec3, 8> WorldCorners(const Bounds& box, const Mat4& toWorld) {
    std::array<Vec3, 8> corners = box.Corners();
    for (Vec3& corner : corners) corner = TransformPoint(toWorld, corner);
    return corners;
}

}  // namespace

void Line(const Vec3& from, const Vec3& to, const Color& color, float seconds) {
    // With zero seconds the end time is the present, and Expire's <= drops the line at its next
    // run even if game time has stood still.
    segments.push_back({from, to, color, Time::Now() + seconds});
}

void WireBox(const Bounds& box, const Color& color, const Mat4& toWorld) {
    const std::array corners = WorldCorners(box, toWorld);
    for (unsigned corner = 0; corner < 8; ++corner) {
        for (const unsigned axis : {1U, 2U, 4U}) {
            // Each bit of a corner's index picks a side along one axis, so setting a clear bit
            // walks along an edge. Corner 5 (binary 101) has only bit 2 clear and draws the edge
            // 5-7. Starting from clear bits alone draws each of the 12 edges once.
            if ((corner & axis) == 0) Line(corners[corner], corners[corner | axis], color);
        }
    }
}

void Box(const Bounds& box, const Color& color, const Mat4& toWorld) {
    const std::array corners = WorldCorners(box, toWorld);
    for (const auto& [normal, u, v] : {std::array{1U, 2U, 4U}, std::array{2U, 4U, 1U}, std::array{4U, 1U, 2U}}) {
        for (const unsigned side : {0U, normal}) {
            // Two triangles that share the diagonal from 0 to u | v. For normal 1 and side 1, with
            // u = 2 and v = 4, they are the corners 1, 3, 7 and 1, 7, 5.
            for (const unsigned corner : {0U, u, u | v, 0U, u | v, v}) {
                fillCorners.push_back({corners[side | corner], color});
            }
        }
    }
}

void WireSphere(const Vec3& center, float radius, const Color& color) {
    constexpr int kSteps = 24;
    for (const auto& [axis, start] : {std::pair(kRight, kUp), std::pair(kUp, kForward), std::pair(kForward, kRight)}) {
        // 24 steps of 15 degrees close the circle. The start is perpendicular to the axis, so each
        // ring has the sphere's full radius.
        const Quat step = AngleAxis(360.0f / kSteps, axis);
        Vec3 spoke = start * radius;
        for (int i = 0; i < kSteps; ++i, spoke = step * spoke) Line(center + spoke, center + step * spoke, color);
    }
}

const std::vector<Segment>& Lines() {
    return segments;
}

void Clear() {
    segments.clear();
    fillCorners.clear();
}

void Draw() {
    std::vector<DynamicVertex> ends;
    for (const Segment& line : segments) ends.insert(ends.end(), {{line.from, line.color}, {line.to, line.color}});
    const Handle<Material> material = BuiltInMaterial("Hidden/DebugLines");
    Graphics::DrawGeometry({.vertices = fillCorners, .material = material});
    Graphics::DrawGeometry({.vertices = ends, .material = material, .topology = Topology::Lines});
}

void Expire() {
    std::erase_if(segments, [](const Segment& line) { return line.until <= Time::Now(); });
    fillCorners.clear();
}

}  // namespace vantrel::DebugDraw
