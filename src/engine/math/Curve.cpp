/*
 * Evaluates curves and gradients by finding the two keys around a time and blending between them.
 * The search is binary, so keys must be sorted by time.
 */
#include "engine/math/Curve.h"

namespace vantrel {
namespace {

/// The keys on either side of a time; the same key twice beyond the ends.
template <class Key>
std::pair<const Key&, const Key&> Surrounding(const std::vector<Key>& keys, float time) {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Needs at least one key. A time exactly on a key takes that key as the left one.
    return {after == keys.begin() ? *after : after[-1], after == keys.end() ? keys.back() : *after};
}

}  // namespace

Curve Curve::Linear(std::initializer_list<Vec2> points) {
    Curve curve = Smooth(points);
    for (size_t i = 1; i < curve.keys.size(); ++i) {
        Key& from = curve.keys[i - 1];
        Key& to = curve.keys[i];
        // Keys that share a time keep their level slopes, which avoids a division by zero and
        // makes a step.
        if (to.time > from.time) from.outSlope = to.inSlope = (to.value - from.value) / (to.time - from.time);
    }
    return curve;
}

Curve Curve::Smooth(std::initializer_list<Vec2> points) {
    Curve curve;
    for (const Vec2& point : points) curve.keys.push_back({point.x, point.y});
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto [from, to] = Surrounding(keys, time);
    const float t = InverseLerp(from.time, to.time, time);
    // The slope terms of a cubic Hermite curve. From (0, 0) to (2, 4) with slopes of 2, time 0.5
    // gives 0.625 + 0.1875 * 2 = 1, on the straight line.
    const float slopes = (from.outSlope * (1 - t) - to.inSlope * t) * t * (1 - t);
    return LerpUnclamped(from.value, to.value, SmoothStep(t)) + slopes * (to.time - from.time);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    const auto [from, to] = Surrounding(keys, time);
    return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

}  // namespace vantrel
