#pragma once

#include "game/screens/Viewport.h"

namespace vantrel {

class UIButton;

/// Shown while the car waits in the slingshot; offers the way back to the upgrades.
class SlingshotScreen : public Viewport {
public:
    Handle<UIButton> back;

private:
    void OnStart() override;
};

}  // namespace vantrel
