/// The levels. Each is described in a file of its name.
#pragma once

#include "content/levels/LevelDescription.h"
#include "content/sounds/Recipes.h"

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
void CoastScenery(LevelScene& scene);
void AutumnScenery(LevelScene& scene);
void StarwayScenery(LevelScene& scene);

constexpr float kSeaLevel = -2.6f;    ///< of the Coast, world y
constexpr float kRiverLevel = -3.4f;  ///< of the Autumn valley, world y

}  // namespace vantrel::LevelDescriptions
