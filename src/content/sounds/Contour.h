#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>

namespace vantrel::Synth {

/// A value that changes over a sound's seconds: a frequency, a cutoff or a level. A plain number is a constant one.
/// Contours are read about once a millisecond, so they cannot carry anything audible themselves.
class Contour {
public:
    Contour(float constant) : function([constant](float) { return constant; }) {}

    template <std::invocable<float> Function>
    Contour(Function function) : function(std::move(function)) {}

    float operator()(float seconds) const { return function(seconds); }

private:
    std::function<float(float)> function;
};

Contour operator*(Contour a, Contour b);

/// Moves between two positive values at an even musical pace, then stays.
Contour Glide(float from, float to, float seconds);

/// A level that rises to 1 in `attack` seconds and dies away to a thousandth in `decay` more.
Contour Strike(float attack, float decay);

/// A level that rises smoothly from 0 to 1 in `rise` seconds, stays for `hold`, and returns to 0 in `fall`.
Contour Swell(float rise, float fall, float hold = 0);

/// Swings about 1 by `depth`, `rate` times a second: vibrato on a frequency, tremolo on a level.
Contour Wobble(float rate, float depth);

/// Drifts smoothly between random values from `low` to `high`, reaching `rate` of them a second.
Contour Wander(uint32_t seed, float rate, float low, float high);

/// The same number in 0..1 for the same two arguments. Sounds draw their chance from here and never from the game's
/// generator, so a clip is the same whenever it is made, and making it changes no run.
float Chance(uint32_t seed, uint32_t index);

/// Successive draws of Chance.
class Dice {
public:
    explicit Dice(uint32_t seed) : seed(seed) {}

    float Roll(float low, float high) { return low + (high - low) * Chance(seed, rolls++); }

private:
    uint32_t seed;
    uint32_t rolls = 0;
};

}  // namespace vantrel::Synth
