#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace vantrel {

/// Mono sound in 16 bits, which `scale` brings back to its level: half the memory of floats, here and on the device.
struct Waveform {
    static constexpr float kFullScale = 32767;

    std::vector<int16_t> samples;
    float scale = 1;     ///< the level of a full-scale sample, as loud as the loudest of the original's
    int sampleRate = 0;  ///< Hz
};

/// A named sound. Its samples never change, and what is playing them goes on when the clip is destroyed.
class AudioClip : public Object {
public:
    /// Samples are nominally within -1..1, though a clip meant to be played quietly may go beyond. Throws unless the
    /// sample rate is positive.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    /// In seconds, at pitch 1.
    float Length() const;
    const std::shared_ptr<const Waveform>& Data() const { return waveform; }

private:
    std::shared_ptr<const Waveform> waveform;
};

}  // namespace vantrel
