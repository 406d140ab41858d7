/*
 * Turns a preset into a list of timed pulses and sends each one to a device that can vibrate. Play
 * puts the preset's pulses into the one shared playback and starts what is due at once; Update
 * starts the rest as their times come, so a pulse can be late by up to a frame. The shared state
 * has no lock, so all calls belong on one thread.
 */
#include "engine/platform/Haptics.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/core/Hooks.h"
#include "engine/core/Time.h"

namespace vantrel {
namespace {

struct Pulse {
    float start;     ///< s after the pattern began
    float strength;  ///< 0..1
    Uint32 milliseconds;
};

struct Pattern {
    std::string_view name;
    std::vector<Pulse> pulses;
};

const Pattern& PatternOf(HapticPreset preset) {
    // Indexed by the enum's value, so the rows must keep the order of HapticPreset; at() throws
    // for a value past the end.
    static const std::array<Pattern, 7> patterns{{
        {"Selection", {{0, 0.25f, 20}}},
        {"Success", {{0, 0.4f, 40}, {0.1f, 0.9f, 80}}},
        {"Warning", {{0, 0.9f, 80}, {0.18f, 0.5f, 40}}},
        {"Failure", {{0, 0.6f, 60}, {0.12f, 0.6f, 60}, {0.24f, 1, 140}}},
        {"LightImpact", {{0, 0.3f, 30}}},
        {"MediumImpact", {{0, 0.6f, 50}}},
        {"HeavyImpact", {{0, 1, 90}}},
    }};
    return patterns.at(static_cast<size_t>(preset));
}

/// Whatever can vibrate. Devices are looked for at each pulse until one is found, so they may be plugged in late.
class Motors {
public:
    void Rumble(const Pulse& pulse) {
        if (!SDL_WasInit(SDL_INIT_HAPTIC)) return;
        // Letting go of an unplugged controller allows the search below to look for another
        // device.
        if (controller && !SDL_JoystickGetAttached(controller.get())) controller.reset();
        if (!controller && !builtIn) Find();

        // Scales 0..1 to SDL's 16-bit range: 0.25 gives 16383, and 1 gives 65535.
        const auto level = static_cast<Uint16>(pulse.strength * 0xffff);
        if (controller) SDL_JoystickRumble(controller.get(), level, level, pulse.milliseconds);
        if (builtIn) SDL_HapticRumblePlay(builtIn.get(), pulse.strength, pulse.milliseconds);
    }

private:
    // Takes the first controller with rumble, and tries the haptic devices only when there is
    // none. Each reset closes the candidate before it, and the resets after the loops drop a last
    // one that did not qualify.
    void Find() {
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            controller.reset(SDL_JoystickOpen(index));
            if (controller && SDL_JoystickHasRumble(controller.get())) return;
        }
        controller.reset();
        for (int index = 0; index < SDL_NumHaptics(); ++index) {
            builtIn.reset(SDL_HapticOpen(index));
            if (builtIn && SDL_HapticRumbleInit(builtIn.get()) == 0) return;
        }
        builtIn.reset();
    }

    std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> controller{nullptr, SDL_JoystickClose};
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> builtIn{nullptr, SDL_HapticClose};
};

struct Playback {
    Motors motors;
    // A view into the static pattern table, which outlives any playback; it shrinks from the front
    // as pulses start.
    std::span<const Pulse> remaining;
    double startTime = 0;  ///< real time, s
};

Playback playback;
Event<HapticPreset> onPlayed;
const ShutdownHook resetHaptics([] { playback = {}; });

}  // namespace

std::string_view ToString(HapticPreset preset) {
    return PatternOf(preset).name;
}

void Haptics::Play(HapticPreset preset) {
    playback.remaining = PatternOf(preset).pulses;
    playback.startTime = Time::PreciseRealNow();
    Update();
    onPlayed.Raise(preset);
}

Event<HapticPreset>& Haptics::OnPlayed() {
    return onPlayed;
}

void Haptics::Update() {
    // A loop, so that a slow frame catches up on every pulse that is due. For Failure, a call at
    // 0.13 s starts the pulse of 0.12 s and leaves the one of 0.24 s for later.
    while (!playback.remaining.empty() &&
           Time::PreciseRealNow() - playback.startTime >= playback.remaining.front().start) {
        playback.motors.Rumble(playback.remaining.front());
        playback.remaining = playback.remaining.subspan(1);
    }
}

}  // namespace vantrel
