/// Authored functions of one variable.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"

namespace vantrel {

/// A cubic curve through keys, constant beyond the first and the last. Without keys it is 0.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    std::vector<Key> keys;  ///< by rising time

    static Curve Constant(float value) { return {{{0, value}}}; }
    /// Straight lines through (time, value) points.
    static Curve Linear(std::initializer_list<Vec2> points);
    /// Through (time, value) points, level at each.
    static Curve Smooth(std::initializer_list<Vec2> points);

    float Evaluate(float time) const;
};

/// Colours blended linearly between keys, constant beyond the first and the last. Without keys it is white.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;  ///< by rising time

    Color Evaluate(float time) const;
};

}  // namespace vantrel
