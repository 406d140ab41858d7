/// The game's levels.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace vantrel {

class LevelSequenceData;

/// Appends every level to the scene list, under the name by which the catalogue knows it.
void RegisterLevelScenes();

/// The universes and their levels, in play order. A shared resource.
Handle<LevelSequenceData> LevelCatalogue();

/// The line of the recorded pipeline states under which those of a level follow, until the next such line.
std::string PipelineStatesHeading(std::string_view level);

}  // namespace vantrel
