#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace vantrel::Dorvan {

/// How much of which surface a body touches, in world space.
struct SurfaceContactEvent {
    std::string SurfaceTag;
    Vec3 Position;
    Vec3 Velocity;        ///< the body's at the contact, m/s
    float Intensity = 0;  ///< 1 for a tagged collider; a layer's mix, not clamped, on the terrain
    Vec3 Normal;
};

/// Where effects listen for the surfaces that they belong to.
class SurfaceEvents {
public:
    static inline Event<const SurfaceContactEvent&> OnContact;

    static void Dispatch(const std::string& tag, const Vec3& point, const Vec3& velocity, float intensity,
                         const Vec3& normal) {
        if (OnContact.HasHandlers()) OnContact.Raise({tag, point, velocity, intensity, normal});
    }
};

}  // namespace vantrel::Dorvan
