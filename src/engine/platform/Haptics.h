/// Preset vibration patterns, played on the device's own motor or on a game controller. Silent where there is neither.
#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace vantrel {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

std::string_view ToString(HapticPreset preset);

class Haptics {
public:
    /// Starts the pattern, in place of one that is still playing.
    static void Play(HapticPreset preset);

    /// Raised for every pattern, whether or not anything can vibrate.
    static Event<HapticPreset>& OnPlayed();

    /// Starts the later pulses of the playing pattern when their time has come. Called by the engine every frame.
    static void Update();
};

}  // namespace vantrel
