/// The game's levels.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace vantrel {

class LevelSequenceData;
class PipelineStateCollection;

/// Appends every level to the scene list, under the name by which the catalogue knows it.
void RegisterLevelScenes();

/// The universes and their levels, in play order. A shared resource.
Handle<LevelSequenceData> LevelCatalogue();

/// The pipeline states that `make pipeline-states` recorded for a level, or for every level when it is not named.
Handle<PipelineStateCollection> RecordedPipelineStates(std::string_view level = {});
/// The line of the recorded pipeline states under which those of a level follow, until the next such line.
std::string PipelineStatesHeading(std::string_view level);

}  // namespace vantrel
