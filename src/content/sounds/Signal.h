#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "content/sounds/Contour.h"

namespace vantrel::Synth {

constexpr int kSampleRate = 44100;

float Peak(std::span<const float> samples);

/// The root mean square of the loudest tenth of a second, which follows the ear for short and long sounds alike.
float Loudness(std::span<const float> samples);

/// How loud a loop is over its whole length, as it is heard repeating: the root of its mean square once weighted by
/// the ear's curve for programme loudness, leaving out the stretches that are near silence beside the rest. Its
/// loudness in LUFS is 20 log10 of this, less 0.691.
float LoopLoudness(std::span<const float> samples);

/// A stretch of mono sound on the synthesiser's workbench. A recipe starts from Tone or Noise and chains the
/// operations, each of which consumes the signal and hands on the result.
class [[nodiscard]] Signal {
public:
    Signal() = default;

    /// A pitched tone. `harmonics` holds the levels of the fundamental and of its whole multiples.
    static Signal Tone(float seconds, const Contour& frequency, std::initializer_list<float> harmonics = {1});
    /// A sine that is struck and dies away in `decay` seconds: one mode of a bell, a bar or a panel.
    static Signal Ring(float frequency, float decay);
    static Signal Noise(float seconds, uint32_t seed);

    /// Mixes `other` in from the time `at`, growing as needed.
    void Add(const Signal& other, float gain = 1, float at = 0);

    Signal Shaped(const Contour& level) &&;
    Signal LowPassed(const Contour& cutoff, float resonance = kFlat) &&;
    Signal HighPassed(const Contour& cutoff, float resonance = kFlat) &&;
    /// Passes the centre unchanged; the higher the resonance, the narrower the band.
    Signal BandPassed(const Contour& centre, float resonance) &&;
    /// Rounds off the peaks, which thickens the sound.
    Signal Saturated(float drive) &&;
    /// Adds `mix` of a room whose echoes die away in `decay` seconds.
    Signal Reverberated(float mix, float decay) &&;

    /// Makes a one-shot: drops the inaudible tail, and starts and ends in silence.
    Signal Trimmed() &&;
    /// Makes a loop of events: whatever sounds after `period` is folded onto the start, so that nothing is cut off.
    Signal Wrapped(float period) &&;
    /// Makes a loop of a steady noise: its overhang after `period` is cross-faded into the start at even power.
    Signal CrossFaded(float period) &&;
    /// Scales to a loudness by `measure`, or less where the peak would pass `ceiling`.
    Signal Levelled(float loudness, float ceiling = 1e9f, float (*measure)(std::span<const float>) = Loudness) &&;

    std::vector<float> Samples() && { return std::move(samples); }

private:
    static constexpr float kFlat = 0.7071f;

    /// Weights of a state-variable filter's three outputs.
    struct FilterMix {
        float low = 0;
        float band = 0;
        float high = 0;
    };

    explicit Signal(float seconds);

    Signal Filtered(const Contour& frequency, float resonance, FilterMix mix) &&;

    std::vector<float> samples;
};

}  // namespace vantrel::Synth
