#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Starts the source on its object at a random point of its clip, so that copies of one loop do not play in step.
class RandomStartAudio : public Component {
private:
    void OnStart() override;
};

}  // namespace vantrel
