#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Object.h"

namespace vantrel {

/// A volume control for all the sources that name it as their output.
class AudioMixer : public Object {
public:
    /// The mixer's one parameter, in decibels; 0 at first.
    static constexpr std::string_view kMasterVolume = "masterVolume";
    /// At or below this nothing is heard, dB.
    static constexpr float kSilence = -80;

    /// Returns false for a parameter that the mixer does not have.
    bool SetFloat(std::string_view parameter, float value);
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// The factor on its sources' volumes.
    float Gain() const;

private:
    float masterVolume = 0;
};

}  // namespace vantrel
