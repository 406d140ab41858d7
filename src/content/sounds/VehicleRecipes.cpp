// The car, its wheels and rockets, and the slingshot. Loops are made at the pitch of middling speed.

#include <array>

#include "content/sounds/Instruments.h"
#include "content/sounds/Recipes.h"

namespace vantrel::Synth {
namespace {

constexpr float kLoopPeriod = 2;  ///< s; a tone of whole hertz fits it exactly

/// A toy body striking the ground: a blow, a ringing panel of frequency `panel`, and loose parts.
Signal Crash(uint32_t seed, float panel) {
    Signal sound = Thump(0.55f * panel, 0.25f);
    sound.Add(Clink(panel, 0.3f), 0.55f);
    sound.Add(Clink(2.7f * panel, 0.2f), 0.35f, 0.004f);
    sound.Add(Puff(seed, Glide(7 * panel, 2 * panel, 0.12f), 0.26f), 1);
    sound = std::move(sound).Saturated(2.2f);
    const auto part = [=](Dice& dice) { return Clink(panel * dice.Roll(3, 8), 0.06f); };
    sound.Add(Scatter(seed, 5, 0.22f, Glide(1, 0.25f, 0.22f), part), 0.22f, 0.05f);
    return sound;
}

Signal TireLanding() {
    Signal sound = Thump(200, 0.22f);
    sound.Add(Puff(20, 520.0f, 0.1f), 0.45f);
    sound.Add(Signal::Tone(0.12f, Glide(1150, 820, 0.1f), {1, 0.3f}).Shaped(Strike(0.012f, 0.12f)), 0.12f, 0.01f);
    return sound;
}

Signal Splash() {
    Signal sound = Thump(170, 0.25f);
    sound.Add(Puff(21, Glide(900, 3200, 0.25f), 0.9f), 1);
    sound.Add(Whoosh(22, 1500, 4200, 0.14f, 0.7f), 0.3f, 0.05f);
    const auto drop = [](Dice& dice) { return Bubble(dice.Roll(350, 1200), 0.09f); };
    sound.Add(Scatter(23, 22, 0.9f, Glide(1, 0.2f, 0.9f), drop), 0.55f, 0.06f);
    return sound;
}

// Played an octave up.
Signal Explosion() {
    Signal sound = Thump(95, 1.1f);
    sound.Add(Puff(24, Glide(1500, 110, 0.8f), 2), 1.2f);
    sound.Add(Crackle(25, 26, 1, Strike(0.1f, 2), 400, 1500), 0.2f, 0.1f);
    return std::move(sound).Saturated(2.5f).Reverberated(0.3f, 1);
}

// Played a fifth up.
Signal FirePop() {
    Signal sound = Thump(330, 0.14f);
    sound.Add(Puff(26, Glide(1900, 450, 0.15f), 0.35f), 0.7f);
    return std::move(sound).Saturated(1.8f);
}

Signal RocketBurn() {
    Signal sound = NoiseBed(27, kLoopPeriod, 220.0f, 0.8f, Wander(28, 30, 0.6f, 1));
    sound.Add(NoiseBed(29, kLoopPeriod, Wander(30, 9, 900, 1400), 1), 0.55f);
    sound.Add(Crackle(31, 70, kLoopPeriod, 1.0f, 900, 2800), 0.7f);
    return std::move(sound).Wrapped(kLoopPeriod);
}

// Played at a pitch of 0.4 at most, so it is made that much higher and shorter than it is heard.
Signal Release() {
    const Contour twang = Glide(620, 330, 0.05f) * Wobble(55, 0.06f);
    Signal sound = Signal::Tone(0.3f, twang, {1, 0.7f, 0.5f, 0.3f, 0.2f, 0.1f})
                       .LowPassed(Glide(7000, 900, 0.2f), 2)
                       .Shaped(Strike(0.002f, 0.3f));
    sound.Add(Puff(32, 5000.0f, 0.03f), 0.8f);
    sound.Add(Whoosh(33, 900, 5200, 0.05f, 0.22f), 0.6f);
    // The twang's first milliseconds stand 14 dB above the rest, which would hold the whole below its loudness.
    return std::move(sound).Saturated(1.2f);
}

// Rubber creaking: a rasp of catches and slips. Many overlap during a pull.
Signal Stretch() {
    return Signal::Tone(0.13f, Glide(105, 135, 0.13f) * Wander(34, 70, 0.93f, 1.07f),
                        {0.4f, 0.6f, 0.8f, 1, 1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f})
        .BandPassed(Glide(520, 760, 0.13f), 2)
        .Shaped(Swell(0.025f, 0.105f));
}

Signal Roll() {
    Signal sound = NoiseBed(35, kLoopPeriod, 170.0f, 1.4f, Wobble(12, 0.2f));
    sound.Add(NoiseBed(36, kLoopPeriod, 650.0f, 0.9f), 0.35f);
    sound.Add(Signal::Tone(kLoopPeriod, 96.0f, {1, 0.5f, 0.25f}), 0.2f);
    return sound;
}

Signal Screech() {
    const Contour squeal = Wander(37, 14, 960, 1080);
    Signal sound = NoiseBed(38, kLoopPeriod, squeal, 40);
    sound.Add(NoiseBed(39, kLoopPeriod, squeal * 2.0f, 45), 0.35f);
    sound.Add(NoiseBed(40, kLoopPeriod, 1400.0f, 1), 0.2f);
    return sound;
}

Signal Scrape() {
    Signal sound = NoiseBed(41, kLoopPeriod, 480.0f, 1.2f, Wander(42, 55, 0.25f, 1));
    sound.Add(NoiseBed(43, kLoopPeriod, Wander(44, 11, 1500, 2100), 7, Wander(45, 35, 0.2f, 1)), 0.6f);
    sound.Add(Crackle(46, 110, kLoopPeriod, 1.0f, 1200, 3600), 0.8f);
    return std::move(sound).Wrapped(kLoopPeriod);
}

Signal Wind() {
    constexpr float kPeriod = 2 * kLoopPeriod;
    Signal sound = NoiseBed(47, kPeriod, Wander(48, 1.3f, 420, 700), 0.9f, Wander(49, 5, 0.8f, 1));
    sound.Add(NoiseBed(50, kPeriod, Wander(51, 0.9f, 900, 1400), 9), 0.25f);
    return sound;
}

constexpr std::array kRecipes{
    Recipe{"crash 1", [] { return Crash(52, 290); }, 0.12f},
    Recipe{"crash 2", [] { return Crash(53, 370); }, 0.12f},
    Recipe{"crash 3", [] { return Crash(54, 460); }, 0.12f},
    Recipe{"tire landing", TireLanding, 0.08f},  // four wheels land together
    Recipe{"splash", Splash, 0.18f},
    Recipe{"explosion", Explosion, 0.24f, 2},
    Recipe{"fire pop", FirePop, 0.16f, 2},
    Recipe{"release", Release, 0.2f},
    Recipe{"stretch", Stretch, 0.08f},
    Recipe{.name = "rocket burn", .compose = RocketBurn, .loudness = 0.14f, .loops = true},
    Recipe{.name = "roll", .compose = Roll, .loudness = 0.12f, .loops = true},
    Recipe{.name = "screech", .compose = Screech, .loudness = 0.1f, .loops = true},
    Recipe{.name = "scrape", .compose = Scrape, .loudness = 0.14f, .loops = true},
    Recipe{.name = "wind", .compose = Wind, .loudness = 0.14f, .loops = true},
};

}  // namespace

std::span<const Recipe> VehicleRecipes() {
    return kRecipes;
}

}  // namespace vantrel::Synth
