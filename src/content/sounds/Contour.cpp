/*
 * Builds the time curves as lambdas that capture their arguments by value, so a curve outlives the
 * call that made it, and hashes a seed and an index into the repeatable chance that Wander drifts
 * between.
 */
#include "content/sounds/Contour.h"

#include "engine/math/Math.h"

namespace vantrel::Synth {
namespace {

constexpr float kThousandthExponent = -6.9078f;

}  // namespace

Contour operator*(Contour a, Contour b) {
    return [a = std::move(a), b = std::move(b)](float t) { return a(t) * b(t); };
}

Contour Glide(float from, float to, float seconds) {
    // Halfway from 560 to 330 gives about 430, the geometric mean, and not 445.
    return [=](float t) { return t < seconds ? from * std::pow(to / from, t / seconds) : to; };
}

Contour Strike(float attack, float decay) {
    return [=](float t) {
        return t < attack ? SmoothStep(t / attack) : std::exp(kThousandthExponent * (t - attack) / decay);
    };
}

Contour Swell(float rise, float fall, float hold) {
    // The hold rests on SmoothStep clamping its argument, which is negative there and passes 1
    // after the fall.
    return [=](float t) { return t < rise ? SmoothStep(t / rise) : 1 - SmoothStep((t - rise - hold) / fall); };
}

Contour Wobble(float rate, float depth) {
    return [=](float t) { return 1 + depth * std::sin(2 * kPi * rate * t); };
}

Contour Wander(uint32_t seed, float rate, float low, float high) {
    return [=](float t) {
        const auto knot = static_cast<uint32_t>(t * rate);
        const float blend = SmoothStep(t * rate - static_cast<float>(knot));
        return std::lerp(low, high, std::lerp(Chance(seed, knot), Chance(seed, knot + 1), blend));
    };
}

float Chance(uint32_t seed, uint32_t index) {
    uint64_t bits = (uint64_t{seed} << 32 | index) * 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    // The top 24 bits fit a float exactly, so the result never rounds up to 1.
    return static_cast<float>(bits >> 40) / (1 << 24);
}

}  // namespace vantrel::Synth
