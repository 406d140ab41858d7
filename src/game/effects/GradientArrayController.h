#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Publishes four bands of colour, and the three distances at which they meet, to the shaders.
class GradientArrayController : public Component {
public:
    std::vector<Color> colors{kWhite, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  ///< ignored unless there are four
    std::vector<float> distances{5, 10, 15};                             ///< m; ignored unless there are three
    float transitionWidth = 2;                                           ///< of the blend between two bands, m

private:
    void OnFrame() override { Publish(); }
    void OnEdited() override { Publish(); }

    void Publish() const;
};

}  // namespace vantrel
