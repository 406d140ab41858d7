/*
 * Sets up the exporter by walking the level's object tree for renderers and water, and hands it a
 * terrain to take its bounds from. The lists are taken once, so whatever joins the scene later is
 * not in them, and `BuildLevel` therefore runs this step after the dressings. It also reads the
 * level's slingshot, which has to be in place by then.
 */
#include "content/levels/LevelBuilder.h"
#include "dorvan/export/TerrainGLBExporter.h"
#include "dorvan/scatter/GPUTerrainRendererCombiner.h"
#include "engine/gfx/MeshRenderer.h"
#include "game/run/Level.h"
#include "game/slingshot/Slingshot.h"
#include "rendering/shadows/StaticShadowCaster.h"
#include "rendering/water/SeaWaterPlane.h"
#include "rendering/water/SubdivPlane.h"

namespace vantrel {
namespace {

using namespace Dorvan;

/// Everything that was placed to stand still: the road, its ramps and signs, and the props.
std::vector<Handle<MeshRenderer>> RoadAndLandmarks(const LevelScene& scene) {
    std::vector<Handle<MeshRenderer>> renderers;
    for (const auto& caster : scene.root->GetComponentsInChildren<StaticShadowCaster>()) {
        // The ground has a caster too, but it goes out as the generator's terrain, so it must not
        // be listed again as a prop.
        if (!caster->GetComponent<GPUTerrainMeshSystem>()) caster->CollectRenderers(renderers);
    }
    for (const auto& combiner : scene.root->GetComponentsInChildren<GPUTerrainRendererCombiner>()) {
        std::ranges::copy(combiner->inputRenderers, std::back_inserter(renderers));
    }
    return renderers;
}

std::vector<Handle<Transform>> WaterPlanes(const LevelScene& scene) {
    std::vector<Handle<Transform>> planes;
    for (SceneObject* object : scene.root->Subtree()) {
        // The layer and the mesh system are both needed to tell a pond, because the ground has a
        // mesh system as well, on a layer of its own.
        const bool isPond = object->Layer() == kWaterLayer && object->GetComponent<GPUTerrainMeshSystem>();
        if (isPond || object->GetComponent<SeaWaterPlane>() || object->GetComponent<SubdivPlane>()) {
            planes.emplace_back(&object->transform());
        }
    }
    return planes;
}

/// An export takes its bounds from a terrain. A level without ground gets one around its road that has no surface.
Handle<GPUTerrainGenerator> AddEmptyTerrain(const LevelScene& scene, SceneObject& object) {
    // The route starts beyond the launch strip and stops at the finish, so the two real ends of
    // the road are added to its box.
    Bounds box = Bounds::Around(scene.description.route);
    box.Encapsulate(scene.RoadPoint(LevelScene::kRoadStart));
    box.Encapsulate(scene.RoadPoint(scene.RoadEnd()));
    // The points so far lie on the centre line; this makes room for the road's width around them.
    box.extents += scene.description.road.width;

    const TerrainRig rig = TerrainRig::AddTo(object, box);
    rig.generator->meshPasses.clear();
    return rig.generator;
}

}  // namespace

void LevelSteps::AddExporter(LevelScene& scene) {
    // Outside the level's root, whose terrains are all generated for play.
    const auto object = SceneObject::Create("Exporter");
    const auto exporter = object->AddComponent<TerrainGLBExporter>();
    exporter->generator = scene.terrain.generator ? scene.terrain.generator : AddEmptyTerrain(scene, *object);
    exporter->exportBundleName = scene.description.name;
    exporter->exportOrigin = &scene.level->slingshot->transform();
    exporter->additionalMeshRenderers = RoadAndLandmarks(scene);
    exporter->waterPlanes = WaterPlanes(scene);
    exporter->fallbackTag = "scenery";
    exporter->materialTagMappings = {{.namePattern = "Terrain", .tag = "terrain"},
                                     {.namePattern = "Tarmac", .tag = "road"},
                                     {.namePattern = "Roadside", .tag = "roadside"}};
}

}  // namespace vantrel
