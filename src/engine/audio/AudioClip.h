#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace vantrel {

/// Mono sound, nominally within -1..1.
struct Waveform {
    std::vector<float> samples;
    int sampleRate = 0;  ///< Hz
};

/// A named sound. Its samples never change, and what is playing them goes on when the clip is destroyed.
class AudioClip : public Object {
public:
    /// Throws unless the sample rate is positive.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    /// In seconds, at pitch 1.
    float Length() const;
    const std::shared_ptr<const Waveform>& Data() const { return waveform; }

private:
    std::shared_ptr<const Waveform> waveform;
};

}  // namespace vantrel
