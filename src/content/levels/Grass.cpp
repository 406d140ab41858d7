/*
 * Adds one grass field to the terrain and strings boxes along the road, which tell the field where
 * to grow and how the ground's detail map thins it. The terrain generator must exist before this
 * runs.
 */
#include "content/levels/Grass.h"

#include "content/levels/LevelScene.h"
#include "dorvan/scatter/GPUTerrainDensityVolume.h"
#include "dorvan/scatter/GrassField.h"

namespace vantrel {
namespace {

/// Short volumes, as only those within the camera's reach cost anything; m.
constexpr float kVolumeLength = 40;

}  // namespace

void Grass::operator()(LevelScene& scene) const {
    const auto grass = Dorvan::AddGrassField(*scene.terrain.generator);
    grass->healthyColor = healthy;
    grass->dryColor = dry;
    for (float z = LevelScene::kRoadStart + kVolumeLength / 2; z < scene.RoadEnd(); z += kVolumeLength) {
        const Bounds box = Bounds::CenterSize(scene.RoadPoint(z), {2 * reach, 2 * reach, kVolumeLength});
        const auto volume = Dorvan::GPUTerrainDensityVolume::CreateUnder(grass->object(), "Volume", box);
        // Influences add up: 1 from the box and -2 from a full red mask give -1, so nothing grows
        // there.
        volume->baseInfluence = 1;
        volume->influenceRed = detailInfluence.x;
        volume->influenceGreen = detailInfluence.y;
        volume->influenceBlue = detailInfluence.z;
        volume->influenceAlpha = -1.2f;
    }
}

}  // namespace vantrel
