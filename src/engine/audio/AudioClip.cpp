/*
 * Turns float samples into 16-bit ones, scaled by the clip's peak so that quiet clips keep their
 * precision.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vantrel {

namespace {

std::shared_ptr<const Waveform> Quantized(std::span<const float> samples, int sampleRate) {
    auto waveform = std::make_shared<Waveform>();
    waveform->sampleRate = sampleRate;
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // Silence keeps the scale at 1, which avoids a division by zero, and so does an infinite peak.
    if (peak > 0 && std::isfinite(peak)) waveform->scale = peak;
    waveform->samples.reserve(samples.size());
    for (const float sample : samples) {
        // With a peak of 0.25, a sample of 0.125 has level 0.5 and is stored as 16384. NaN and
        // infinities become silence.
        const float level = std::isfinite(sample) ? std::clamp(sample / waveform->scale, -1.0f, 1.0f) : 0.0f;
        waveform->samples.push_back(static_cast<int16_t>(std::lround(level * Waveform::kFullScale)));
    }
    return waveform;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate) {
    // Length divides by the rate, so zero must not get through.
    if (sampleRate <= 0) throw std::invalid_argument("The clip '" + name + "' has no positive sample rate.");
    waveform = Quantized(samples, sampleRate);
    Object::SetName(std::move(name));
}

float AudioClip::Length() const {
    return static_cast<float>(waveform->samples.size()) / static_cast<float>(waveform->sampleRate);
}

}  // namespace vantrel
