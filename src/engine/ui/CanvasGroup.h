/// Opacity and input switches for a branch of the interface.
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Applies to its object and everything below; nested groups combine.
class CanvasGroup : public EngineComponent {
public:
    float alpha = 1;
    bool interactable = true;    ///< off: touches that land here press nothing
    bool blocksRaycasts = true;  ///< off: touches pass through
};

}  // namespace vantrel
