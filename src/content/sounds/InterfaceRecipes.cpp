// Buttons, coins and the flag: short, dry and light, since the player hears them most.

#include <array>

#include "content/sounds/Instruments.h"
#include "content/sounds/Recipes.h"

namespace vantrel::Synth {
namespace {

// The pitch falls here and rises in ButtonUp, so press and release sound like a pair. The glide
// ends halfway through the 0.08 s.
Signal ButtonDown() {
    Signal sound = Signal::Tone(0.08f, Glide(560, 330, 0.04f), {1, 0.2f}).Shaped(Strike(0.002f, 0.08f));
    sound.Add(Puff(1, 2200.0f, 0.015f), 0.15f);
    return sound;
}

Signal ButtonUp() {
    Signal sound = Signal::Tone(0.08f, Glide(520, 880, 0.03f), {1, 0.15f}).Shaped(Strike(0.002f, 0.08f));
    sound.Add(Puff(2, 3200.0f, 0.012f), 0.12f);
    return sound;
}

Signal Select() {
    Signal sound = Mallet(Note(8), 0.16f);
    sound.Add(Mallet(Note(10), 0.28f), 1, 0.055f);
    return sound;
}

Signal Upgrade() {
    Signal sound = Thump(240, 0.12f);
    float at = 0;
    for (int step : {5, 7, 8, 10}) {
        sound.Add(Mallet(Note(step), 0.35f), 0.9f, at);
        at += 0.05f;
    }
    // `at` has reached 0.2 here, one step past the last mallet, so the bell lands as the fifth
    // note of the run.
    sound.Add(Bell(Note(15), 0.55f), 0.4f, at);
    return std::move(sound).Reverberated(0.25f, 0.5f);
}

// Played an octave up.
Signal BubblePop() {
    Signal sound = Bubble(250, 0.2f);
    sound.Add(Puff(3, 900.0f, 0.02f), 0.15f);
    return sound;
}

Signal CoinDrop() {
    Signal sound = Clink(Note(16), 0.22f);
    // Each bounce comes sooner, after 0.075 s and then 0.05 s, and is quieter and about 1% sharper
    // than the one before.
    sound.Add(Clink(1.01f * Note(16), 0.16f), 0.55f, 0.075f);
    sound.Add(Clink(1.02f * Note(16), 0.2f), 0.3f, 0.125f);
    return sound;
}

Signal CoinCollect() {
    Signal sound = Bell(Note(13), 0.12f);
    sound.Add(Bell(Note(15), 0.35f), 0.9f, 0.04f);
    sound.Add(Clink(Note(20), 0.1f), 0.15f, 0.04f);
    return sound;
}

Signal CameraSwoop() {
    Signal sound = Whoosh(4, 260, 1700, 0.28f, 0.45f);
    sound.Add(Whoosh(5, 120, 420, 0.3f, 0.4f), 0.5f);
    return sound;
}

// A knock into the ground, and the pole quivering after it.
Signal FlagPlant() {
    Signal sound = Thump(210, 0.2f);
    sound.Add(Mallet(Note(3), 0.12f), 0.6f);
    sound.Add(Puff(6, 1100.0f, 0.08f), 0.3f);
    // After 0.25 s the glide rests on middle C, and the wobble swings it between about 233 and 290
    // Hz.
    const Contour quiver = Glide(170, Note(0), 0.25f) * Wobble(15, 0.11f);
    sound.Add(Signal::Tone(0.9f, quiver, {1, 0.5f, 0.3f, 0.12f}).Shaped(Strike(0.02f, 0.9f)), 0.5f, 0.02f);
    return sound;
}

// A fourth value is the loudest playback volume, which Render divides out: "coin drop" aims at
// 0.07 / 2 = 0.035 with peaks up to 0.425, and is heard at 0.07 when played at 2.
constexpr std::array kRecipes{
    Recipe{"button down", ButtonDown, 0.07f},
    Recipe{"button up", ButtonUp, 0.06f},
    Recipe{"select", Select, 0.12f},
    Recipe{"upgrade", Upgrade, 0.16f},
    Recipe{"bubble pop", BubblePop, 0.16f, 2},
    Recipe{"coin drop", CoinDrop, 0.07f, 2},
    Recipe{"coin collect", CoinCollect, 0.07f},
    Recipe{"camera swoop", CameraSwoop, 0.12f},
    Recipe{"flag plant", FlagPlant, 0.17f},
};

}  // namespace

// The span views an array of static storage, so callers may keep it.
std::span<const Recipe> InterfaceRecipes() {
    return kRecipes;
}

}  // namespace vantrel::Synth
