/// Pins an element of an overlay canvas to an object in the world.
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class ScreenSpaceUIElementWorldTransformFollower : public Component {
public:
    Handle<Transform> worldTransformToFollow;  ///< seen through the main camera; none leaves the element alone

    void SetWorldTransformToFollow(Handle<Transform> target) { worldTransformToFollow = target; }

private:
    void OnLateFrame() override;
};

}  // namespace vantrel
