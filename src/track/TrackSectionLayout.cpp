/// Where the pieces of a `TrackSection` go.

#include "track/Track.h"
#include "track/TrackSection.h"

namespace vantrel {
namespace {

constexpr float kShortestRun = 0.01f;       ///< m
constexpr float kShortestSegment = 0.001f;  ///< m

}  // namespace

float TrackSection::length() const {
    const Handle<Track> road = track();
    return road && fillTrack ? road->GroundLength() : authoredLength;
}

// Slots are laid out from 0 to the total, before `startDistance` is added. With a total of 20,
// caps of 2 and one central segment of 5 at zScale 1, each middle run gets (20 - 2 - 2 - 5) / 2 =
// 5.5, so the central segment spans 7.5 to 12.5.
std::vector<TrackSection::Piece> TrackSection::LayOut() const {
    const float total = length();
    const float start = startPrefab ? startLength * zScale : 0;
    const float end = endPrefab ? endLength * zScale : 0;
    float central = 0;
    for (const CentralSegment& segment : centralSegments) {
        if (segment.prefab) central += segment.length * zScale;
    }

    std::vector<Piece> pieces;
    if (startPrefab) pieces.push_back(Place(startPrefab, 0, start, zScale));
    float cursor = start;

    const float firstRun = std::max(0.0f, total - start - end - central) / 2;
    if (segmentPrefab && firstRun > kShortestRun) {
        Fill(pieces, cursor, firstRun);
        cursor += firstRun;
    }
    for (const CentralSegment& segment : centralSegments) {
        if (!segment.prefab) continue;
        pieces.push_back(Place(segment.prefab, cursor, segment.length * zScale, segment.flipZ ? -zScale : zScale));
        cursor += segment.length * zScale;
    }
    // Measured from the cursor, so it also takes up a first run that was skipped as too short:
    // with 0.016 m to spare, 0.008 is skipped above and all 0.016 is filled here.
    const float secondRun = total - end - cursor;
    if (segmentPrefab && secondRun > kShortestRun) Fill(pieces, cursor, secondRun);

    if (endPrefab) pieces.push_back(Place(endPrefab, total - end, end, flipEndCap ? -zScale : zScale));
    return pieces;
}

TrackSection::Piece TrackSection::Place(const Handle<SceneObject>& prefab, float slotStart, float slotLength,
                                        float stretch) const {
    // Templates are centred on their origin, so a piece goes to the middle of its slot and a
    // negative stretch mirrors it in place.
    const float z = slotStart + slotLength / 2 + (fillTrack ? 0 : startDistance);
    return {prefab, TRS({xOffset, yOffset, z}, kIdentity, {xScale, yScale, stretch})};
}

void TrackSection::Fill(std::vector<Piece>& pieces, float slotStart, float slotLength) const {
    const float fitting = slotLength / (segmentLength * zScale);
    // Rounding down stretches pieces instead of squeezing them: 5.5 m with 2 m segments at zScale
    // 1 gives 2 pieces of 2.75, scaled by 1.375. A zero segment length gives an infinite quotient,
    // which cannot be converted to an integer.
    const int count = std::isfinite(fitting) ? std::max(1, FloorToInt(fitting)) : 1;
    const float each = slotLength / static_cast<float>(count);
    const float stretch = each / (segmentLength < kShortestSegment ? 1 : segmentLength);
    for (int i = 0; i < count; ++i) {
        pieces.push_back(Place(segmentPrefab, slotStart + each * static_cast<float>(i), each, stretch));
    }
}

}  // namespace vantrel
