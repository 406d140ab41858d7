#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

/// An outline of straight and curved segments for the `Painter`, in its units: x to the right, y down.
/// Angles are in degrees, clockwise from the x axis.
class Shape {
public:
    struct Segment {
        enum class Kind { Move, Curve, Close };
        Kind kind;
        Vec2 control1{}, control2{}, end{};
    };

    static Shape Circle(Vec2 centre, float radius);
    static Shape Ellipse(Vec2 centre, Vec2 radii);
    static Shape Box(Vec2 min, Vec2 max, float rounding = 0);
    /// `rounding` is how far from each corner its curve begins.
    static Shape Polygon(const std::vector<Vec2>& corners, float rounding = 0);
    /// One point faces up.
    static Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points, float rounding = 0);
    static Shape Line(std::initializer_list<Vec2> points);
    static Shape Arc(Vec2 centre, float radius, float from, float to);
    /// Starts a free-form outline.
    static Shape From(Vec2 start);

    Shape& To(Vec2 end);
    Shape& Bend(Vec2 control, Vec2 end);
    Shape& Bend(Vec2 control1, Vec2 control2, Vec2 end);
    Shape& Close();

    const std::vector<Segment>& Segments() const { return segments; }

private:
    std::vector<Segment> segments;
};

/// The point `radius` away from `centre` at `degrees`, clockwise from the x axis.
Vec2 OnCircle(Vec2 centre, float radius, float degrees);

}  // namespace vantrel
