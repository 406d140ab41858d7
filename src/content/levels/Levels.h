/// The game's levels.
#pragma once

#include "engine/core/Object.h"

namespace vantrel {

class LevelSequenceData;

/// Appends every level to the scene list, under the name by which the catalogue knows it.
void RegisterLevelScenes();

/// The universes and their levels, in play order. A shared resource.
Handle<LevelSequenceData> LevelCatalogue();

}  // namespace vantrel
