#pragma once

#include "engine/gfx/PropertyBlock.h"

namespace vantrel {
class ComputeShader;
}

namespace vantrel::Dorvan {

class GPUTerrainGenerator;

/// Gives a placement kernel the terrain's three maps and its box; the kernels differ in what they call the height
/// range. The generator must have both passes. False when a map is missing.
bool BindTerrain(ComputeShader& shader, int kernel, const GPUTerrainGenerator& generator, PropertyId heightRange);

}  // namespace vantrel::Dorvan
