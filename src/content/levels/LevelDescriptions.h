/// The levels. Each is described in a file of its name.
#pragma once

#include "content/levels/LevelDescription.h"

namespace vantrel::LevelDescriptions {

LevelDescription Meadow();
LevelDescription Canyon();
LevelDescription Glacier();
LevelDescription Coast();
LevelDescription Autumn();
LevelDescription Starway();

}  // namespace vantrel::LevelDescriptions
