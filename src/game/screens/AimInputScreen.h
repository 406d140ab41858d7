#pragma once

#include "game/screens/Viewport.h"

namespace vantrel {

/// Holds the touch surface for aiming, and is shown while the player may grab the car.
class AimInputScreen : public Viewport {};

}  // namespace vantrel
