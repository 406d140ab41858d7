/*
 * Stores one volume in decibels and converts it to a linear factor.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace vantrel {

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    if (parameter != kMasterVolume) return false;
    masterVolume = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    if (parameter != kMasterVolume) return std::nullopt;
    return masterVolume;
}

float AudioMixer::Gain() const {
    // 0 dB gives 1, -20 dB gives 0.1, and -80 dB or less gives exactly 0.
    return masterVolume > kSilence ? std::pow(10.0f, masterVolume / 20) : 0;
}

}  // namespace vantrel
