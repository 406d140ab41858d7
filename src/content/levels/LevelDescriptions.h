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

// The dressings that hold a level's scenery, each in a file of its own.

void MeadowScenery(LevelScene& scene);
void CanyonScenery(LevelScene& scene);
void GlacierScenery(LevelScene& scene);

}  // namespace vantrel::LevelDescriptions
