#pragma once

#include "dorvan/scatter/GPUTerrainGrassSystem.h"

namespace vantrel::Dorvan {

/// Gives a terrain a child with a grass system that has the stock kernels, material, tuft and wind, and is sparse and
/// short-ranged enough for a software renderer. It grows nothing until density volumes are put below it.
Handle<GPUTerrainGrassSystem> AddGrassField(GPUTerrainGenerator& generator, std::string name = "Grass");

}  // namespace vantrel::Dorvan
