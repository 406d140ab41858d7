#pragma once

#include "engine/scene/System.h"

namespace vantrel {

/// Runs the animators, the tweens and the camera blenders once a frame, in play mode.
class AnimationSystem : public System {
public:
    void Animate() override;
    /// The blenders wait until the late updates have placed the virtual cameras, so this comes before the graphics.
    void Render() override;
};

}  // namespace vantrel
