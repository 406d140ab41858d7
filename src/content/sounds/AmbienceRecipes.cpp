// A quiet loop for each level: a bed of air or water with a few voices over it.

#include <array>

#include "content/sounds/Instruments.h"
#include "content/sounds/Recipes.h"

namespace vantrel::Synth {
namespace {

// Shared by the beds, the scattered voices and the final wrap, which must agree for a loop to
// close.
constexpr float kPeriod = 16;  ///< s

// Both contours are drawn with the same seed and rate, so the wind gets brighter as it gets
// louder.
Signal Breeze(uint32_t seed, float low, float high, float resonance) {
    const Contour gusts = Wander(seed, 0.45f, 0.35f, 1);
    return NoiseBed(seed, kPeriod, Wander(seed, 0.45f, low, high), resonance, gusts);
}

/// `count` whistles that each slide by the factor `slide`.
Signal Birdsong(float frequency, float slide, int count, float whistle) {
    Signal song;
    for (int i = 0; i < count; ++i) {
        // Each whistle starts 2.5% of the first pitch lower than the one before. They begin 1.45
        // whistle lengths apart, so whistles of 0.1 s start at 0, 0.145 and 0.29 s, with short
        // rests between.
        const float start = frequency * (1 - 0.025f * static_cast<float>(i));
        const Contour pitch = Glide(start, start * slide, whistle) * Wobble(38, 0.02f);
        song.Add(Signal::Tone(whistle, pitch, {1, 0.06f}).Shaped(Swell(0.3f * whistle, 0.7f * whistle)), 1,
                 1.45f * whistle * static_cast<float>(i));
    }
    return song;
}

/// The falling call of a large bird, far away.
Signal Cry(float frequency, float seconds) {
    // The product of a quick rise and a long fall. A cry at 2100 Hz starts at 1575, climbs during
    // the first 12% of its length and sinks to 1512 by the end.
    const Contour pitch = Glide(0.75f, 1, 0.12f * seconds) * Glide(frequency, 0.72f * frequency, seconds);
    return Signal::Tone(seconds, pitch * Wobble(31, 0.012f), {1, 0.5f, 0.2f, 0.06f})
        .Shaped(Swell(0.15f * seconds, 0.85f * seconds));
}

Signal Chimes(uint32_t seed, int count, float lowestStep, float decay) {
    return Scatter(seed, count, kPeriod, 1.0f, [=](Dice& dice) {
        // The cast drops the fraction, so a lowest step of 13 gives the steps 13 to 19. That holds
        // for steps from zero up, since a cast rounds negative numbers upwards.
        return Bell(Note(static_cast<int>(dice.Roll(lowestStep, lowestStep + 7))), decay);
    });
}

Signal Meadow() {
    Signal sound = Breeze(60, 300, 650, 0.7f);
    const auto bird = [](Dice& dice) {
        // The rolls are drawn in separate statements because C++ leaves the order of evaluating
        // arguments open. Rolled inside the call, the same seed could give other birds with
        // another compiler.
        const float frequency = dice.Roll(2300, 3900);
        const float slide = dice.Roll(0.7f, 1.4f);
        const auto count = static_cast<int>(dice.Roll(2, 7));
        return Birdsong(frequency, slide, count, dice.Roll(0.05f, 0.13f));
    };
    sound.Add(Scatter(61, 13, kPeriod, 1.0f, bird).Reverberated(0.4f, 0.7f), 4);
    return std::move(sound).Wrapped(kPeriod);
}

Signal Canyon() {
    Signal sound = Breeze(62, 170, 380, 1);
    sound.Add(Breeze(63, 380, 560, 16), 0.5f);
    Signal hawk = Cry(2100, 1.1f).Reverberated(0.6f, 1.6f);
    sound.Add(hawk, 0.7f, 3);
    // The same call again, 0.7 s later and at under a third of the level, as an echo.
    sound.Add(hawk, 0.22f, 3.7f);
    sound.Add(Crackle(64, 60, 1.4f, Swell(0.6f, 0.8f), 3800, 4400), 0.7f, 10.5f);
    return std::move(sound).Wrapped(kPeriod);
}

Signal Glacier() {
    Signal sound = Breeze(65, 450, 1000, 1.1f);
    sound.Add(Breeze(66, 750, 1350, 22), 0.5f);
    sound.Add(Chimes(67, 9, 13, 2).Reverberated(0.6f, 1.8f), 2.4f);
    return std::move(sound).Wrapped(kPeriod);
}

Signal Coast() {
    Signal sound = Breeze(68, 160, 300, 0.7f);
    uint32_t seed = 69;
    for (float at : {0.0f, 5.6f, 10.5f}) {
        const Contour surge = Swell(1.9f, 4.6f);
        // Squaring keeps the water dull until the wave is nearly at its height: a surge of 0.5
        // opens the filter to 775 Hz, and a surge of 1 to 2050.
        const auto brightness = [&](float t) { return 350 + 1700 * surge(t) * surge(t); };
        // Every wave gets its own noise through `seed++`, and is levelled after filtering so that
        // the gain of 1.8 means the same for each. The last runs from 10.5 to 17 s, past the end
        // of the period, and relies on the wrap below.
        sound.Add(Signal::Noise(6.5f, seed++).LowPassed(brightness).HighPassed(120.0f).Shaped(surge).Levelled(1), 1.8f,
                  at);
    }
    Signal gull;
    for (float call : {0.0f, 1.0f, 2.0f}) {
        // Three cries at 1500, 1430 and 1360 Hz, each weaker than the last. They start 0.4 s apart
        // and last 0.32 s, so they do not overlap.
        gull.Add(Cry(1500 - 70 * call, 0.32f), 1 - 0.25f * call, 0.4f * call);
    }
    gull = std::move(gull).Reverberated(0.5f, 1);
    sound.Add(gull, 2, 4.2f);
    sound.Add(gull, 1, 14);
    return std::move(sound).Wrapped(kPeriod);
}

Signal Autumn() {
    // Unlike in Breeze, brightness and loudness have different seeds here and move independently.
    Signal sound = NoiseBed(72, kPeriod, Wander(73, 9, 600, 900), 0.8f, Wander(74, 6, 0.7f, 1));
    const auto ripple = [](Dice& dice) { return Bubble(dice.Roll(380, 1100), 0.07f); };
    sound.Add(Scatter(75, 260, kPeriod, 1.0f, ripple), 3.2f);
    const auto cricket = [](Dice&) { return Birdsong(4300, 1, 4, 0.022f); };
    // The density swings exactly twice per period, so it is the same at both ends of the loop.
    sound.Add(Scatter(76, 22, kPeriod, Wobble(2 / kPeriod, 0.6f), cricket), 1.4f);
    sound.Add(Birdsong(Note(3), 0.94f, 2, 0.36f).Reverberated(0.6f, 1.4f), 2.6f, 7);  // an owl
    return std::move(sound).Wrapped(kPeriod);
}

Signal Starway() {
    constexpr std::array<std::array<int, 3>, 4> kChords{{{-5, -2, 2}, {-6, -3, 0}, {-4, -1, 1}, {-7, -2, 1}}};
    // 16 s over four chords makes bars of 4 s, so the progression fills the loop exactly.
    constexpr float kBar = kPeriod / kChords.size();
    Signal sound = Chimes(77, 14, 10, 1.6f).Reverberated(0.9f, 2.2f);
    float at = 0;
    for (const auto& chord : kChords) {
        for (int step : chord) {
            sound.Add(Pad(Note(step), 0.8f * kBar, kBar), 0.55f, at);
        }
        at += kBar;
    }
    return std::move(sound).Wrapped(kPeriod);
}

// Holds the settings that all levels share, so their loops differ only in name and composition.
constexpr Recipe Ambience(std::string_view scene, Signal (*compose)()) {
    // -32.4 LUFS
    return {.name = scene, .compose = compose, .loudness = 0.026f, .loops = true, .heardWhole = true};
}

}  // namespace

constexpr Recipe Ambiences::kMeadow = Ambience("Meadow", Meadow);
constexpr Recipe Ambiences::kCanyon = Ambience("Canyon", Canyon);
constexpr Recipe Ambiences::kGlacier = Ambience("Glacier", Glacier);
constexpr Recipe Ambiences::kCoast = Ambience("Coast", Coast);
constexpr Recipe Ambiences::kAutumn = Ambience("Autumn", Autumn);
constexpr Recipe Ambiences::kStarway = Ambience("Starway", Starway);

namespace {

// A new ambience needs an entry here as well as its definition above, or AmbienceRecipes will not
// list it.
constexpr std::array kRecipes{Ambiences::kMeadow, Ambiences::kCanyon, Ambiences::kGlacier,
                              Ambiences::kCoast,  Ambiences::kAutumn, Ambiences::kStarway};

}  // namespace

std::span<const Recipe> AmbienceRecipes() {
    // The array has static storage, so the span stays valid for the whole run.
    return kRecipes;
}

}  // namespace vantrel::Synth
