/*
 * Builds outlines as a list of segments that Painter later replays. From starts the list, and To,
 * Bend and Close append to it; the ready-made figures go through these, Box and Star by way of
 * Polygon, Circle and Ellipse by way of Arc. Straight lines are stored as curves too, so a segment
 * is a move, a cubic curve or a close.
 */
#include "content/sprites/Shape.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

/// Control-point distance at which a cubic follows a quarter of the unit circle.
constexpr float kQuarterCircleHandle = 0.5523f;

Vec2 StepAlongEdge(Vec2 corner, Vec2 neighbour, float distance) {
    const float length = glm::distance(corner, neighbour);
    // The cap of half the edge keeps the curves of two neighbouring corners from crossing: on an
    // edge 10 long, a rounding of 8 steps only 5. Neighbouring corners must differ, as their
    // distance is the divisor.
    return glm::mix(corner, neighbour, std::min(distance / length, 0.5f));
}

}  // namespace

Vec2 OnCircle(Vec2 centre, float radius, float degrees) {
    return centre + radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

Shape Shape::Circle(Vec2 centre, float radius) {
    return Arc(centre, radius, 0, 360).Close();
}

Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
    Shape shape = Circle({0, 0}, 1);
    for (Segment& segment : shape.segments) {
        for (Vec2* point : {&segment.control1, &segment.control2, &segment.end}) {
            *point = centre + *point * radii;
        }
    }
    return shape;
}

Shape Shape::Box(Vec2 min, Vec2 max, float rounding) {
    return Polygon({min, {max.x, min.y}, max, {min.x, max.y}}, rounding);
}

Shape Shape::Polygon(const std::vector<Vec2>& corners, float rounding) {
    const size_t count = corners.size();
    // Starts where the last corner's curve will end, so the loop comes back to this point. The
    // list of corners must not be empty.
    Shape shape = From(StepAlongEdge(corners.back(), corners.front(), rounding));
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = corners[i];
        const Vec2 entry = StepAlongEdge(corner, corners[(i + count - 1) % count], rounding);
        const Vec2 exit = StepAlongEdge(corner, corners[(i + 1) % count], rounding);
        shape.To(entry).Bend(glm::mix(entry, corner, kQuarterCircleHandle),
                             glm::mix(exit, corner, kQuarterCircleHandle), exit);
    }
    return shape.Close();
}

Shape Shape::Star(Vec2 centre, float outerRadius, float innerRadius, int points, float rounding) {
    std::vector<Vec2> corners;
    corners.reserve(static_cast<size_t>(std::max(2 * points, 0)));
    for (int i = 0; i < 2 * points; ++i) {
        corners.push_back(OnCircle(centre, i % 2 == 0 ? outerRadius : innerRadius, -90 + 180.0f * i / points));
    }
    return Polygon(corners, rounding);
}

Shape Shape::Line(std::initializer_list<Vec2> points) {
    Shape shape = From(*points.begin());
    std::for_each(points.begin() + 1, points.end(), [&](Vec2 point) { shape.To(point); });
    return shape;
}

Shape Shape::Arc(Vec2 centre, float radius, float from, float to) {
    // Pieces of at most 90 degrees keep the curves close to the circle: 0 to 360 gives four, with
    // a handle of about 0.5523 * radius. Equal angles give none, which leaves only the move.
    const int pieces = static_cast<int>(std::ceil(std::abs(to - from) / 90));
    const float sweep = (to - from) / pieces;
    const float handle = radius * 4 / 3 * std::tan(glm::radians(sweep) / 4);
    Shape shape = From(OnCircle(centre, radius, from));
    for (int i = 0; i < pieces; ++i) {
        const float start = from + sweep * i;
        const Vec2 end = OnCircle(centre, radius, start + sweep);
        shape.Bend(OnCircle(OnCircle(centre, radius, start), handle, start + 90),
                   OnCircle(end, handle, start + sweep - 90), end);
    }
    return shape;
}

Shape Shape::From(Vec2 start) {
    Shape shape;
    shape.segments.push_back({.kind = Segment::Kind::Move, .end = start});
    return shape;
}

Shape& Shape::To(Vec2 end) {
    return Bend(segments.back().end, end, end);
}

Shape& Shape::Bend(Vec2 control, Vec2 end) {
    // Turns a quadratic curve into the same cubic one: from (0, 0) with control (3, 3) to (6, 0),
    // the handles become (2, 2) and (4, 2).
    return Bend(glm::mix(segments.back().end, control, 2.0f / 3), glm::mix(end, control, 2.0f / 3), end);
}

Shape& Shape::Bend(Vec2 control1, Vec2 control2, Vec2 end) {
    segments.push_back({Segment::Kind::Curve, control1, control2, end});
    return *this;
}

Shape& Shape::Close() {
    // No end point is stored here, and To reads the last segment's end as its start, so Close
    // belongs at the end of an outline.
    segments.push_back({.kind = Segment::Kind::Close});
    return *this;
}

}  // namespace vantrel
