/*
 * Renders and processes sound as one vector of floats at kSampleRate. Tone, Ring and Noise make a
 * signal, Add mixes another into it, and the rvalue-qualified methods alter the samples in place
 * and hand them on by move, so effects chain. Contours are read once per kBlock samples; Shaped
 * interpolates between readings, while Tone and the filters hold each value for its block. Order
 * matters in a chain: Levelled measures what it is given, so a later effect would change the level
 * again.
 */
#include "content/sounds/Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

#include "engine/math/Math.h"

namespace vantrel::Synth {
namespace {

// Stays short of half the sample rate, where partials would alias and the filter's tangent would
// run to infinity; at 0.42 the tangent is about 3.9.
constexpr float kHighestFrequency = 0.42f * kSampleRate;
constexpr size_t kBlock = 32;  ///< samples between two readings of a contour

size_t ToSamples(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

float ToSeconds(size_t samples) {
    return static_cast<float>(samples) / kSampleRate;
}

/// The gain that leaves a thousandth after `decay` seconds when it is applied once every `interval` samples.
float DecayGain(size_t interval, float decay) {
    return std::pow(0.001f, ToSeconds(interval) / decay);
}

/// Calls `process(block, start time)` for each short run of samples.
template <class Process>
void ForEachBlock(std::span<float> samples, Process process) {
    for (size_t start = 0; start < samples.size(); start += kBlock) {
        process(samples.subspan(start, std::min(kBlock, samples.size() - start)), ToSeconds(start));
    }
}

/// A point circling the origin, whose height is a sine that costs four products a sample.
struct Rotor {
    void Turn(std::complex<float> step) {
        const float turnedX = x * step.real() - y * step.imag();
        y = x * step.imag() + y * step.real();
        x = turnedX;
    }

    float x = 1;
    float y = 0;
};

// The angle turned in one sample. A gain below 1 also shrinks the circle at each turn, which makes
// a dying sine.
std::complex<float> StepFor(float frequency, float gain = 1) {
    return std::polar(gain, 2 * kPi * frequency / kSampleRate);
}

/// One wall-to-wall echo of a room, losing treble on each trip.
void AddEchoes(std::span<const float> dry, std::span<float> wet, size_t delay, float decay) {
    // Depends on the delay, so a short line that repeats more often still dies away in the same
    // time as a long one.
    const float feedback = DecayGain(delay, decay);
    std::vector<float> line(wet.size() + delay);
    float dulled = 0;
    for (size_t i = 0; i < wet.size(); ++i) {
        wet[i] += line[i];
        // A one-pole low pass: steady sound passes at full strength, so the bass fades at the
        // chosen rate and the treble faster.
        dulled += 0.7f * (line[i] - dulled);
        line[i + delay] = dry[i] + dulled * feedback;
    }
}

/// Smears distinct echoes into a wash without colouring them.
void Diffuse(std::span<float> samples, size_t delay) {
    constexpr float kFeedback = 0.6f;
    std::vector<float> line(samples.size() + delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        // An all-pass: a single 1 comes out as -0.6, then 0.64, 0.384 and so on, spread in time
        // but equally strong at every frequency.
        line[i + delay] = samples[i] + kFeedback * line[i];
        samples[i] = line[i] - kFeedback * line[i + delay];
    }
}

/// A second-order section in direct form, in double precision: the weighting's shelf sits far below the sample rate.
struct Biquad {
    double Filter(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        return y;
    }

    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

/// The ear's weighting for programme loudness: a shelf that lifts the treble by 4 dB, and a high pass near 38 Hz.
std::array<Biquad, 2> LoudnessWeighting() {
    constexpr double kShelfFrequency = 1681.9744509555;  // Hz
    constexpr double kShelfGain = 1.5848647011;          // +3.99984 dB
    constexpr double kShelfQ = 0.7071752370;
    constexpr double kHighPassFrequency = 38.1354708760;  // Hz
    constexpr double kHighPassQ = 0.5003270373;

    const double k = std::tan(std::numbers::pi * kShelfFrequency / kSampleRate);
    const double band = std::pow(kShelfGain, 0.4996667742);
    const double shelf = 1 + k / kShelfQ + k * k;
    const double h = std::tan(std::numbers::pi * kHighPassFrequency / kSampleRate);
    const double pass = 1 + h / kHighPassQ + h * h;
    // The shelf comes first, with gain 1 in the bass and kShelfGain at the very top. The high
    // pass's 1, -2, 1 cancels a constant offset.
    return {{{.b0 = (kShelfGain + band * k / kShelfQ + k * k) / shelf,
              .b1 = 2 * (k * k - kShelfGain) / shelf,
              .b2 = (kShelfGain - band * k / kShelfQ + k * k) / shelf,
              .a1 = 2 * (k * k - 1) / shelf,
              .a2 = (1 - k / kShelfQ + k * k) / shelf},
             {.b0 = 1, .b1 = -2, .b2 = 1, .a1 = 2 * (h * h - 1) / pass, .a2 = (1 - h / kHighPassQ + h * h) / pass}}};
}

}  // namespace

Signal::Signal(float seconds) : samples(ToSamples(seconds)) {}

Signal Signal::Tone(float seconds, const Contour& frequency, std::initializer_list<float> harmonics) {
    Signal tone(seconds);
    // Lives outside the blocks, so the angle carries over and a change of frequency bends the wave
    // without a click.
    Rotor rotor;
    ForEachBlock(tone.samples, [&](std::span<float> block, float time) {
        const float hertz = frequency(time);
        const auto step = StepFor(hertz);
        // Drops partials above the limit, judged anew for each block: at 0.15 of the sample rate,
        // 0.42 / 0.15 = 2.8 leaves two. The frequency must stay above 0.
        const auto audible =
            std::span(harmonics).first(std::min(harmonics.size(), static_cast<size_t>(kHighestFrequency / hertz)));
        for (float& sample : block) {
            // sin((n + 1) a) = 2 cos(a) sin(n a) - sin((n - 1) a)
            float lower = 0;
            float partial = rotor.y;
            for (float level : audible) {
                sample += level * partial;
                lower = std::exchange(partial, 2 * rotor.x * partial - lower);
            }
            rotor.Turn(step);
        }
        // The recurrence takes x as a true cosine, so the rotor must keep length 1.
        rotor.Turn(1 / std::sqrt(rotor.x * rotor.x + rotor.y * rotor.y));  // undoes the drift of rounding
    });
    return tone;
}

Signal Signal::Ring(float frequency, float decay) {
    if (frequency > kHighestFrequency) {
        return {};
    }
    constexpr float kAttackPerSample = 1 / (0.0015f * kSampleRate);
    Signal ring(decay);
    const auto step = StepFor(frequency, DecayGain(1, decay));
    Rotor rotor;
    float attack = 0;
    for (float& sample : ring.samples) {
        // The short ramp softens the onset. Unlike in Tone, the rotor is not brought back to
        // length 1, as its shrinking is the decay.
        sample = rotor.y * attack;
        attack = std::min(attack + kAttackPerSample, 1.0f);
        rotor.Turn(step);
    }
    return ring;
}

Signal Signal::Noise(float seconds, uint32_t seed) {
    Signal noise(seconds);
    uint32_t index = 0;
    std::ranges::generate(noise.samples, [&] { return 2 * Chance(seed, index++) - 1; });
    return noise;
}

void Signal::Add(const Signal& other, float gain, float at) {
    const size_t offset = ToSamples(at);
    // Grows to hold a late part and never shrinks: 0.9 s added at 0.02 s needs 0.92 s. `other`
    // must be a different signal, as this would resize it too.
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) {
        samples[offset + i] += gain * other.samples[i];
    }
}

Signal Signal::Shaped(const Contour& level) && {
    float gain = level(0);
    ForEachBlock(samples, [&](std::span<float> block, float time) {
        // Aims from the gain reached, not from the last reading, so blocks join without a step and
        // rounding does not build up.
        const float slope = (level(time + ToSeconds(kBlock)) - gain) / kBlock;
        for (float& sample : block) {
            sample *= gain;
            gain += slope;
        }
    });
    return std::move(*this);
}

Signal Signal::LowPassed(const Contour& cutoff, float resonance) && {
    return std::move(*this).Filtered(cutoff, resonance, {.low = 1});
}

Signal Signal::HighPassed(const Contour& cutoff, float resonance) && {
    return std::move(*this).Filtered(cutoff, resonance, {.high = 1});
}

Signal Signal::BandPassed(const Contour& centre, float resonance) && {
    // The raw band peaks at `resonance`, so this brings the centre to 1 and leaves resonance to
    // set the width.
    return std::move(*this).Filtered(centre, resonance, {.band = 1 / resonance});
}

// Two trapezoidal integrators in a loop: the form that stays stable however fast its frequency is swept.
Signal Signal::Filtered(const Contour& frequency, float resonance, FilterMix mix) && {
    float bandState = 0;
    float lowState = 0;
    ForEachBlock(samples, [&](std::span<float> block, float time) {
        const float gain = std::tan(kPi * std::min(frequency(time), kHighestFrequency) / kSampleRate);
        const float feedback = gain + 1 / resonance;
        // The three outputs depend on each other within one sample; this factor solves that loop
        // for `high`, from which band and low follow.
        const float scale = 1 / (1 + gain * feedback);
        for (float& sample : block) {
            const float high = (sample - feedback * bandState - lowState) * scale;
            const float band = gain * high + bandState;
            const float low = gain * band + lowState;
            bandState = 2 * band - bandState;
            lowState = 2 * low - lowState;
            sample = mix.low * low + mix.band * band + mix.high * high;
        }
    });
    return std::move(*this);
}

Signal Signal::Saturated(float drive) && {
    // Measured against the peak, so drive works alike at any level: with 2, the peak becomes 0.89
    // and half of it 0.71. The signal must not be silent.
    const float gain = drive / Peak(samples);
    for (float& sample : samples) {
        const float driven = gain * sample;
        sample = driven / std::sqrt(1 + driven * driven);
    }
    return std::move(*this);
}

Signal Signal::Reverberated(float mix, float decay) && {
    // Prime lengths, so that no two echoes keep falling together.
    constexpr std::array<size_t, 5> kEchoDelays{1103, 1297, 1487, 1693, 1913};
    constexpr std::array<size_t, 3> kDiffusionDelays{149, 347, 563};

    samples.resize(samples.size() + ToSamples(decay));
    Signal room;
    room.samples.resize(samples.size());
    for (size_t delay : kEchoDelays) {
        // Each line reads the dry sound and adds to the room, so these run side by side, while the
        // diffusers below run in series.
        AddEchoes(samples, room.samples, delay, decay);
    }
    for (size_t delay : kDiffusionDelays) {
        Diffuse(room.samples, delay);
    }
    Add(room, mix / kEchoDelays.size());
    return std::move(*this);
}

Signal Signal::Trimmed() && {
    // About 50 dB below the peak; a silent signal is trimmed to nothing. Only the tail goes, so
    // the start keeps its timing.
    const float audible = 0.003f * Peak(samples);
    while (!samples.empty() && std::abs(samples.back()) <= audible) {
        samples.pop_back();
    }
    const size_t fadeIn = std::min(ToSamples(0.001f), samples.size());
    // At most a quarter, so short clips keep their body: one of 0.08 s fades over 0.02 s.
    const size_t fadeOut = std::min(ToSamples(0.05f), samples.size() / 4);
    for (size_t i = 0; i < fadeIn; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    }
    for (size_t i = 0; i < fadeOut; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
    return std::move(*this);
}

Signal Signal::Wrapped(float period) && {
    const size_t length = ToSamples(period);
    for (size_t i = length; i < samples.size(); ++i) {
        samples[i % length] += samples[i];
    }
    samples.resize(length);
    return std::move(*this);
}

Signal Signal::CrossFaded(float period) && {
    const size_t length = ToSamples(period);
    // The signal must last from one to two periods, or the two faded stretches would not lie
    // apart.
    const size_t overhang = samples.size() - length;
    for (size_t i = 0; i < overhang; ++i) {
        const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(overhang);
        // The squares of sine and cosine add to 1, which keeps the power of unrelated noise even.
        // At i = 0 only the surplus sounds, and it continues from the loop's last sample.
        samples[i] *= std::sin(angle);
        samples[length + i] *= std::cos(angle);
    }
    return std::move(*this).Wrapped(period);
}

Signal Signal::Levelled(float loudness, float ceiling, float (*measure)(std::span<const float>)) && {
    // Reaches the loudness asked for unless the peak would pass the ceiling: a peak of 0.6 under
    // 0.85 allows 1.42, even where loudness calls for 2.
    const float gain = std::min(loudness / measure(samples), ceiling / Peak(samples));
    for (float& sample : samples) {
        sample *= gain;
    }
    return std::move(*this);
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Loudness(std::span<const float> samples) {
    const size_t window = ToSamples(0.1f);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) {
            energy -= samples[i - window] * samples[i - window];
        }
        most = std::max(most, energy);
    }
    // Divides by the whole window even for a shorter clip, so a steady 0.5 lasting 0.05 s counts
    // as 0.35.
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

float LoopLoudness(std::span<const float> samples) {
    constexpr double kSilence = 1.17e-7;  ///< the mean square of -70 LUFS
    constexpr double kBeside = 0.1;       ///< 10 dB below the mean
    const size_t block = ToSamples(0.4f);
    const size_t hop = ToSamples(0.1f);

    // Twice round, keeping the second: the filters have settled as they would in a loop that plays on.
    std::array<Biquad, 2> weighting = LoudnessWeighting();
    std::vector<double> weighted(samples.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < samples.size(); ++i) weighted[i] = weighting[1].Filter(weighting[0].Filter(samples[i]));
    }
    // The mean square of each block, every 0.1 s, reading round the end.
    std::vector<double> energyBefore(2 * samples.size() + 1);
    for (size_t i = 0; i + 1 < energyBefore.size(); ++i) {
        const double sample = weighted[i % samples.size()];
        energyBefore[i + 1] = energyBefore[i] + sample * sample;
    }
    // Never more than one round, so start + length stays within the doubled sums.
    const size_t length = std::min(block, samples.size());
    std::vector<double> blocks;
    for (size_t start = 0; start < samples.size(); start += hop) {
        blocks.push_back((energyBefore[start + length] - energyBefore[start]) / static_cast<double>(length));
    }

    const auto meanAbove = [&](double gate) {
        double sum = 0;
        size_t count = 0;
        for (double meanSquare : blocks) {
            if (meanSquare > gate) {
                sum += meanSquare;
                ++count;
            }
        }
        return count ? sum / static_cast<double>(count) : 0.0;
    };
    // The inner mean sets the gate: for blocks of 0.01 and 0.0005 it is 0.00525, a tenth of which
    // shuts out the second and leaves sqrt(0.01) = 0.1.
    return static_cast<float>(std::sqrt(meanAbove(kBeside * meanAbove(kSilence))));
}

}  // namespace vantrel::Synth
