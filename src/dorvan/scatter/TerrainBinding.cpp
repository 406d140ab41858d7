/*
 * Passes the terrain's density, height and normal maps and its world box to one kernel of a
 * compute shader, once all three maps are known to exist.
 */
#include "dorvan/scatter/TerrainBinding.h"

#include "dorvan/terrain/GPUTerrainDetailPass.h"
#include "dorvan/terrain/GPUTerrainGenerator.h"
#include "dorvan/terrain/GPUTerrainHeightPass.h"
#include "engine/gfx/ComputeShader.h"
#include "engine/gfx/RenderTexture.h"

namespace vantrel::Dorvan {

bool BindTerrain(ComputeShader& shader, int kernel, const GPUTerrainGenerator& generator, PropertyId heightRange) {
    const GPUTerrainHeightPass& heightPass = *generator.heightPass;
    // Tested before anything is set, so a call that returns false leaves the shader as it was.
    if (!generator.detailPass->OutputTexture() || !heightPass.HeightBase() || !heightPass.NormalBase()) return false;
    const Bounds box = generator.WorldBounds();
    shader.SetTexture(kernel, "_DensityMap", generator.detailPass->OutputTexture());
    shader.SetTexture(kernel, "_HeightMap", heightPass.HeightBase());
    shader.SetTexture(kernel, "_NormalMap", heightPass.NormalBase());
    shader.SetVector("_GlobalBoundsMin", box.Min());
    shader.SetVector("_GlobalBoundsSize", box.Size());
    shader.SetFloat("_BaseHeight", box.Min().y);
    // The range is the height pass's capture height, not the height of the box, and is counted
    // from `_BaseHeight`, the box's floor.
    shader.SetFloat(heightRange, heightPass.captureHeight);
    return true;
}

}  // namespace vantrel::Dorvan
