/// Pops a title in letter by letter.
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Each visible letter of the text on its object grows from a point, overshoots and bounces to rest.
class TextPopEffect : public Component {
public:
    float letterDelay = 0.05f;  ///< s
    float jumpHeight = 10;      ///< canvas units
    float scaleDamping = 6;     ///< 1/s
    float scaleFrequency = 12;  ///< rad/s
    float bounceDamping = 3;    ///< 1/s
    float bounceFrequency = 8;  ///< rad/s

    /// Starts, or starts again, from the first letter.
    void StartTransition();

private:
    void OnFrame() override;

    float GrowFactor(float age) const;
    float Lift(float age) const;

    float transitionStartTime = 0;  ///< game time, s
    bool show = false;
};

}  // namespace vantrel
