#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Turns its object steadily: sails, wheels, beacons.
class Spinner : public Component {
public:
    Vec3 axis = kUp;   ///< in the object's own space
    float speed = 30;  ///< deg/s

private:
    void OnFrame() override {
        transform().SetLocalRotation(normalize(transform().LocalRotation() * AngleAxis(speed * Time::Delta(), axis)));
    }
};

}  // namespace vantrel
