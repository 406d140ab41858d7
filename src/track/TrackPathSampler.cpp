/*
 * Bake walks the ground length in equal steps and stores what Track::EvaluateAtDistance finds by
 * searching the path; GetSampleAtDistance then blends two neighbours, whose indices follow
 * directly from the distance.
 */
#include "track/TrackPathSampler.h"

#include "track/Track.h"

namespace vantrel {

void TrackPathSampler::Bake(Track& track) {
    const auto ground = track.XZVertexPath();
    if (!ground) return;
    trackLength = ground->length;
    isClosedLoop = ground->isClosedLoop;
    samples.resize(CeilToInt(trackLength / SAMPLE_RATE) + 1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = track.EvaluateAtDistance(std::min(trackLength, SAMPLE_RATE * static_cast<float>(i)));
    }
}

TrackPathSampler::Sample TrackPathSampler::GetSampleAtDistance(float distance) const {
    if (samples.empty()) return {};
    if (isClosedLoop && trackLength > 0) distance = Repeat(distance, trackLength);
    const float place = Clamp(distance, 0, trackLength) * kInverseRate;
    const int index = FloorToInt(place);
    const Sample& from = samples[std::min(index, SampleCount() - 1)];
    const Sample& to = samples[std::min(index + 1, SampleCount() - 1)];
    // The last sample lies at the end, which is less than a spacing past the one before it.
    const float span = std::min(trackLength * kInverseRate - static_cast<float>(index), 1.0f);
    // On a track of 10.25 m the last two of 104 samples lie at 10.2 and 10.25. For 10.23, place is
    // 102.3 and span 0.5, so the fraction is 0.6. A span of 0, exactly on the last sample, must
    // not be divided by.
    const float fraction = span > 0 ? (place - static_cast<float>(index)) / span : 0;
    return {Lerp(from.position, to.position, fraction), Lerp(from.direction, to.direction, fraction)};
}

}  // namespace vantrel
