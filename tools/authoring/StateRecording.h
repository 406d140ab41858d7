#pragma once

#include <string>

namespace vantrel {

/// Plays a run of every level, with a purchase and rockets, and returns the pipeline states that each needs: under its
/// heading, a serialised `PipelineStateCollection`. It runs an Engine of its own.
std::string RecordPipelineStates();

}  // namespace vantrel
