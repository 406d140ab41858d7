#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Transform.h"

namespace vantrel {

/// An authored motion of the transforms on and below an object.
class AnimationClip : public Object {
public:
    enum class Channel { LocalPosition, LocalEulerAngles, LocalScale };

    struct Track {
        std::string path;  ///< from the animated object, as in "Body/Wheel"; empty for the object itself
        Channel channel = Channel::LocalPosition;
        std::array<Curve, 3> curves;  ///< x, y and z over seconds
    };

    float length = 1;  ///< s
    bool looping = false;
    std::vector<Track> tracks;  ///< one whose transform is missing moves nothing

    /// Poses the tree as at a time that runs from 0 to 1 over one pass. A weight below 1 goes only that part of the way
    /// from the pose that the tree has.
    void Sample(Transform& root, float normalizedTime, float weight = 1) const;

    /// The present values of what the tracks move, one a track, and the way back to them.
    std::vector<Vec3> CapturePose(Transform& root) const;
    void RestorePose(Transform& root, std::span<const Vec3> pose) const;
};

}  // namespace vantrel
