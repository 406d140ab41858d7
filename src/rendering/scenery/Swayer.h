#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Rocks its object to and fro about the way it is turned when it starts: boats, kites, the links of a tail.
class Swayer : public Component {
public:
    Vec3 amplitude{0, 0, 5};  ///< Euler angles, deg
    float period = 3;         ///< s
    float phase = 0;          ///< in periods

private:
    void OnStart() override { rest = transform().LocalRotation(); }
    void OnFrame() override {
        transform().SetLocalRotation(rest * Euler(amplitude * std::sin(2 * kPi * (Time::Now() / period + phase))));
    }

    Quat rest = kIdentity;
};

}  // namespace vantrel
