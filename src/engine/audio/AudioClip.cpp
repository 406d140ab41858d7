#include "engine/audio/AudioClip.h"

namespace vantrel {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : waveform(std::make_shared<Waveform>(Waveform{std::move(samples), sampleRate})) {
    if (sampleRate <= 0) throw std::invalid_argument("The clip '" + name + "' has no positive sample rate.");
    Object::SetName(std::move(name));
}

float AudioClip::Length() const {
    return static_cast<float>(waveform->samples.size()) / static_cast<float>(waveform->sampleRate);
}

}  // namespace vantrel
