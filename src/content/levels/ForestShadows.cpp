/*
 * Adds a second static shadow map with two keyframes on the road, and points the terrain's
 * scatterers at it. Scatterers added later are not switched over, so it has to run after them. It
 * copies its strength from the scene's first static map, which must exist by then.
 */
#include "content/levels/ForestShadows.h"

#include "content/levels/LevelScene.h"
#include "dorvan/scatter/GPUTerrainHybridScatterer.h"
#include "game/run/GameManager.h"
#include "rendering/shadows/StaticShadowMap.h"

namespace vantrel {

void ForestShadows(LevelScene& scene) {
    const auto object = scene.Add("ForestShadows");
    const auto map = scene.game->secondaryStaticShadowMap = object->AddComponent<StaticShadowMap>();
    map->staticShadowSlot = StaticShadowMap::StaticShadowSlot::Secondary;
    map->autoBakeOnStart = false;
    map->mapResolution = 512;
    // Reaches as far as the fog on each side: with fogEnd at 280 the map spans 560 m, a little
    // over a metre for each of its 512 texels.
    map->worldSize = 2 * scene.description.sky.fogEnd;
    map->tileOverlap = 0.6f;
    map->bias = 0.002f;
    map->shadowStrength = scene.staticShadows->shadowStrength;
    for (float z : {scene.description.sky.fogStart, scene.description.Length()}) {
        Transform& keyframe = SceneObject::Create("Keyframe", object)->transform();
        keyframe.SetPosition(scene.RoadPoint(z));
        map->keyframes.emplace_back(&keyframe);
    }
    for (const auto& scatterer : scene.terrain.generator->scatterers)
        scatterer->staticShadowReceiverSlot = Dorvan::StaticShadowReceiverSlot::Secondary;
}

}  // namespace vantrel
