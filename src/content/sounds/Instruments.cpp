/*
 * Shapes raw tones, rings and noise into voices with fixed timbres. Struck bodies sum one decaying
 * Ring per mode, rushes and bursts start from Band's filtered noise, and drops and thumps slide a
 * Tone under a Strike. Run and Scatter lay many such voices out in time. Noise and random timing
 * come from the seed passed in, so a voice renders the same each time.
 */
#include "content/sounds/Instruments.h"

#include <array>
#include <cmath>

namespace vantrel::Synth {
namespace {

/// One way in which a struck body vibrates, relative to its lowest.
struct Mode {
    float ratio;
    float level;
    float decay;
};

Signal Struck(float frequency, float decay, std::initializer_list<Mode> modes) {
    Signal body;
    for (const Mode& mode : modes) {
        // A mode too high for Ring comes back empty and adds nothing, so high notes lose overtones
        // instead of aliasing.
        body.Add(Signal::Ring(frequency * mode.ratio, decay * mode.decay), mode.level);
    }
    return body;
}

/// Noise with the steep skirts of two filters: one alone lets a hiss through.
Signal Band(uint32_t seed, float seconds, const Contour& centre, float resonance) {
    return Signal::Noise(seconds, seed).BandPassed(centre, resonance).LowPassed(centre * 2.5f);
}

}  // namespace

float Note(int step) {
    constexpr float kMiddleC = 261.626f;
    constexpr std::array<float, 5> kSemitones{0, 2, 4, 7, 9};
    // Keeps the degree in 0..4 below middle C too: step -2 gives degree 3 and octave -1, the G at
    // 196 Hz.
    const int degree = (step % 5 + 5) % 5;
    const int octave = (step - degree) / 5;
    return kMiddleC * std::exp2(static_cast<float>(octave) + kSemitones[static_cast<size_t>(degree)] / 12);
}

Signal Bell(float frequency, float decay) {
    return Struck(frequency, decay, {{1, 1, 1}, {2.003f, 0.3f, 0.55f}, {3.01f, 0.1f, 0.3f}, {5.4f, 0.07f, 0.1f}});
}

Signal Mallet(float frequency, float decay) {
    return Struck(frequency, decay, {{1, 1, 1}, {3.98f, 0.3f, 0.25f}, {9.9f, 0.06f, 0.08f}});
}

Signal Clink(float frequency, float decay) {
    return Struck(frequency, decay, {{1, 1, 1}, {1.012f, 0.4f, 0.9f}, {1.73f, 0.45f, 0.6f}, {2.33f, 0.25f, 0.4f}});
}

Signal Pad(float frequency, float rise, float fall) {
    // The two tones lie 0.4% apart and beat slowly, about once a second at middle C; the second is
    // weaker, so they never cancel fully.
    Signal pair = Signal::Tone(rise + fall, frequency * 0.998f, {1, 0.3f, 0.1f});
    pair.Add(Signal::Tone(rise + fall, frequency * 1.002f, {1, 0.2f}), 0.5f);
    return std::move(pair).Shaped(Swell(rise, fall));
}

Signal Bubble(float frequency, float decay) {
    return Signal::Tone(decay, Glide(frequency, 2.6f * frequency, 0.6f * decay)).Shaped(Strike(0.003f, decay));
}

Signal Thump(float frequency, float decay) {
    // The overtones carry the blow on speakers too small for its fundamental.
    return Signal::Tone(decay, Glide(frequency, 0.35f * frequency, 0.5f * decay), {1, 0.3f, 0.12f})
        .Shaped(Strike(0.003f, decay));
}

Signal Puff(uint32_t seed, const Contour& centre, float decay) {
    return Band(seed, decay, centre, 0.8f).Shaped(Strike(0.003f, decay)).Levelled(1, 1.5f);
}

Signal Whoosh(uint32_t seed, float bottom, float top, float rise, float fall) {
    const Contour swell = Swell(rise, fall);
    // Captures by reference, which holds because Band has read the contour before it returns. The
    // centre follows the swell, so the band is highest when it is loudest.
    const auto centre = [&](float t) { return bottom * std::pow(top / bottom, swell(t)); };
    return Band(seed, rise + fall, centre, 2.2f).Shaped(swell).Levelled(0.5f);
}

Signal Run(int first, int last, float interval, float decay) {
    Signal run;
    for (int step = first; step <= last; ++step) {
        const float progress = static_cast<float>(step - first) / static_cast<float>(last - first);
        const float ring = step == last ? 1.6f * decay : decay;
        run.Add(Bell(Note(step), ring), 0.55f + 0.45f * progress, static_cast<float>(step - first) * interval);
    }
    return run;
}

Signal Scatter(uint32_t seed, int count, float seconds, const Contour& level,
               const std::function<Signal(Dice&)>& grain) {
    // Time, gain and grain draw from these dice in that order, so one more draw changes every
    // grain after it.
    Dice dice(seed);
    Signal scatter;
    for (int i = 0; i < count; ++i) {
        // One grain to a slot: neither long gaps nor pile-ups.
        const float at = (static_cast<float>(i) + dice.Roll(0, 1)) * seconds / static_cast<float>(count);
        const float gain = dice.Roll(0.35f, 1) * level(at);
        scatter.Add(grain(dice), gain, at);
    }
    return scatter;
}

Signal Crackle(uint32_t seed, int count, float seconds, const Contour& level, float low, float high) {
    return Scatter(seed, count, seconds, level, [=](Dice& dice) { return Clink(dice.Roll(low, high), 0.012f); });
}

Signal NoiseBed(uint32_t seed, float period, const Contour& centre, float resonance, const Contour& level) {
    // Renders an eighth more than the period. CrossFaded folds that surplus under the start, and
    // levelling comes last because the fold changes the loudness.
    return Band(seed, 1.125f * period, centre, resonance).Shaped(level).CrossFaded(period).Levelled(1);
}

}  // namespace vantrel::Synth
