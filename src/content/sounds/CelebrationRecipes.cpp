// The intro, the reveals and the wins. "ping", "firework" and a glissando often sound together, so they keep to
// different registers and leave room for each other.

#include <array>

#include "content/sounds/Instruments.h"
#include "content/sounds/Recipes.h"

namespace vantrel::Synth {
namespace {

/// A fifth that climbs two octaves and flutters ever faster, for as long as a reveal charges, and rings out after.
Signal Charge(float seconds) {
    constexpr float kRise = 0.1f;     ///< s
    constexpr float kRingOut = 0.8f;  ///< s to fall by 60 dB once it is charged
    const float length = seconds + kRingOut;
    const Contour climb = Glide(Note(-2), Note(8), seconds);
    const auto flutter = [=](float t) { return Wobble(6 + 7 * t / seconds, 0.35f)(t); };
    const auto level = [=](float t) {
        return t < seconds ? Swell(kRise, kRise, seconds)(t) : Strike(0, kRingOut)(t - seconds);
    };

    Signal sound = Signal::Tone(length, climb, {1, 0.45f, 0.22f, 0.1f});
    sound.Add(Signal::Tone(length, climb * 1.5f, {1, 0.25f}), 0.5f);
    sound = std::move(sound).Shaped(flutter);
    sound.Add(Whoosh(10, 400, 4200, seconds, kRingOut / 2), 0.6f);
    sound.Add(Run(8, 18, seconds / 12, 0.2f), 0.35f, seconds / 12);

    return std::move(sound).Shaped(level * Glide(0.3f, 1, seconds)).Reverberated(0.25f, 0.4f);
}

Signal Ping() {
    Signal sound = Bell(Note(13), 1.3f);
    sound.Add(Bell(Note(18), 0.7f), 0.2f);
    sound.Add(Signal::Ring(Note(8), 0.6f), 0.3f);
    return std::move(sound).Reverberated(0.2f, 0.8f);
}

Signal Firework() {
    Signal sound = Thump(190, 0.35f);
    sound.Add(Puff(11, Glide(2400, 350, 0.3f), 0.5f), 0.9f);
    sound = std::move(sound).Saturated(2);
    sound.Add(Crackle(12, 60, 1, Strike(0.12f, 2.2f), 1800, 5200), 0.4f, 0.12f);
    return std::move(sound).Reverberated(0.4f, 0.8f);
}

// A broad run that lands on a full chord.
Signal WinGlissando() {
    constexpr float kLanding = 0.55f;
    Signal sound = Run(0, 10, kLanding / 10, 0.8f);
    for (int step : {0, 3, 5, 7}) {
        sound.Add(Pad(Note(step), 0.08f, 1.3f), 0.16f, kLanding - 0.04f);
    }
    sound.Add(Bell(Note(12), 1.2f), 0.5f, kLanding + 0.16f);
    sound.Add(Bell(Note(15), 1.4f), 0.45f, kLanding + 0.32f);
    return std::move(sound).Reverberated(0.35f, 1.1f);
}

// A quick high run that scatters into twinkles.
Signal RevealGlissando() {
    Signal sound = Run(7, 18, 0.032f, 0.45f);
    const auto twinkle = [](Dice& dice) { return Signal::Ring(Note(static_cast<int>(dice.Roll(15, 21))), 0.35f); };
    sound.Add(Scatter(13, 9, 0.7f, Glide(1, 0.3f, 0.7f), twinkle), 0.6f, 0.42f);
    return std::move(sound).Reverberated(0.4f, 0.9f);
}

// Two bars on mallets over a walking bass, ending as the camera arrives.
Signal Intro() {
    constexpr float kEighth = 0.19f;
    struct Stroke {
        float eighth;
        int step;
    };
    constexpr std::array<Stroke, 13> kTune{
        {{0, 3}, {1, 5}, {2, 7}, {3, 8}, {5, 7}, {6, 8}, {8, 9}, {9, 8}, {10, 7}, {11, 5}, {13, 6}, {14, 7}, {15, 8}}};
    constexpr std::array<Stroke, 9> kBass{
        {{0, -5}, {2, -2}, {4, -3}, {6, -2}, {8, -6}, {10, -3}, {12, -7}, {14, -4}, {16, -5}}};

    Signal sound;
    for (const Stroke& stroke : kTune) {
        sound.Add(Mallet(Note(stroke.step), 0.6f), 1, stroke.eighth * kEighth);
        sound.Add(Bell(Note(stroke.step + 5), 0.4f), 0.15f, stroke.eighth * kEighth);
    }
    for (const Stroke& stroke : kBass) {
        sound.Add(Signal::Tone(0.7f, Note(stroke.step), {1, 0.5f, 0.2f}).Shaped(Strike(0.006f, 0.7f)), 0.7f,
                  stroke.eighth * kEighth);
        sound.Add(Puff(14, 6000.0f, 0.07f), 0.08f, (stroke.eighth + 1) * kEighth);
    }
    float at = 16 * kEighth;
    for (int step : {5, 7, 8, 10}) {
        sound.Add(Bell(Note(step), 1.7f), 0.5f, at);
        at += 0.025f;
    }
    return std::move(sound).Reverberated(0.3f, 0.9f);
}

constexpr std::array kRecipes{
    Recipe{"power up", [] { return Charge(2); }, 0.18f},
    Recipe{"power up shorter", [] { return Charge(1); }, 0.18f},
    Recipe{"ping", Ping, 0.2f, 3},
    Recipe{"firework", Firework, 0.18f},
    Recipe{"glissando 1", WinGlissando, 0.17f},
    Recipe{"glissando 3", RevealGlissando, 0.1f},
    Recipe{"intro", Intro, 0.16f},
};

}  // namespace

std::span<const Recipe> CelebrationRecipes() {
    return kRecipes;
}

}  // namespace vantrel::Synth
