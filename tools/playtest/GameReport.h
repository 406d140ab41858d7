/// The state of the running game as JSON. Reading it changes nothing.
#pragma once

#include "common/JsonHelper.h"

namespace vantrel {

/// The clock, the scene, the player, the car, the run and the interface.
Json ReportGame();

/// The number of live objects of each kind that could leak.
Json ReportLiveObjects();

}  // namespace vantrel
