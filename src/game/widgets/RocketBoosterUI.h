/// Marks the rocket booster's element of the interface.
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class RocketBoosterUI : public Component {};

}  // namespace vantrel
