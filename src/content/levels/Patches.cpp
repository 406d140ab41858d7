/*
 * Turns lists of ovals into marks on the terrain or thin sheets on the road. Ground patches become
 * markers of one stamp layer, which joins the chosen channel of the detail pass. Road patches
 * become one mesh that is both drawn and driven on; blown sand lays its sheets the same way, then
 * hands their collider to the layer for contact dust.
 */
#include "content/levels/Patches.h"

#include "content/effects/Effects.h"
#include "content/levels/LevelScene.h"
#include "content/levels/RoadPieces.h"
#include "content/models/ModelBuilder.h"
#include "dorvan/surface/TerrainContactFXLayer.h"
#include "dorvan/terrain/GPUTerrainStampLayer.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/effects/TerrainContactFXSetup.h"

namespace vantrel {
namespace {

constexpr float kSheetLift = 0.025f;  ///< above the road, m
constexpr float kSheetStep = 1.5f;    ///< short enough to follow the road's rise and fall, m

void DrawSheet(const ModelBuilder& pen, const LevelScene& scene, const Patch& patch, RandomStream& random) {
    const float edge = scene.description.road.width / 2 + RoadPieces::kKerbWidth;
    const int steps = CeilToInt(patch.size.y / kSheetStep);
    std::array<Vec3, 2> near;
    for (int step = 0; step <= steps; ++step) {
        // The cosine crowds the cross lines towards the tips, where the outline turns fastest:
        // four steps give -1, -0.71, 0, 0.71 and 1.
        const float along = -std::cos(kPi * static_cast<float>(step) / static_cast<float>(steps));
        const auto rim = [&](float side) {
            // 1.01 instead of 1 leaves the tips blunt, a tenth of the half width before the random
            // factor. That factor is drawn anew for each side of each line, which makes the edge
            // ragged.
            const float reach = patch.size.x / 2 * std::sqrt(1.01f - Square(along)) * random.Range(0.82f, 1.0f);
            return scene.RoadPoint(patch.z + along * patch.size.y / 2, Clamp(patch.x + side * reach, -edge, edge),
                                   kSheetLift);
        };
        const std::array far{rim(-1), rim(1)};
        // A cross line wholly beyond the kerb has both rims clamped to one point: with the edge at
        // 5, a patch at x = 8 that reaches 2 ends up at 5 twice. The strips that touch such a line
        // are left out.
        if (step > 0 && Distance(near[0], near[1]) > 0 && Distance(far[0], far[1]) > 0)
            pen.Quad(near[0], far[0], far[1], near[1]);
        near = far;
    }
}

Handle<Collider> AddSheets(const LevelScene& scene, const RoadPatches& sheets) {
    const auto mesh = scene.Shared<Mesh>(sheets.surface, [&] {
        const ModelBuilder model;
        // One stream runs through all the patches, so equal ovals still get different edges.
        RandomStream random;
        for (const Patch& patch : sheets.patches)
            DrawSheet(model.Painted(sheets.color).Mottled(0.02f + 0.04f * sheets.gloss), scene, patch, random);
        return model.ToMesh(sheets.surface);
    });
    const auto material = Create<Material>("Standard/Lit", sheets.surface);
    material->SetFloat("_Glossiness", sheets.gloss);

    const auto object = scene.Add(sheets.surface);
    object->tag = sheets.surface;
    object->SetLayer(kGroundLayer);
    MeshRenderer::AddTo(*object, mesh, material);
    const auto collider = object->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh);
    collider->material.friction = sheets.friction;
    return collider;
}

}  // namespace

void GroundPatches::operator()(LevelScene& scene) const {
    const auto layer = scene.Add("GroundPatches")->AddComponent<Dorvan::GPUTerrainStampLayer>();
    layer->hardness = 0.85f;
    for (const Patch& patch : patches)
        Dorvan::TerrainRig::AddMarker(*layer, scene.RoadPoint(patch.z, patch.x), patch.size);
    Dorvan::GPUTerrainDetailPass& pass = *scene.terrain.detailPass;
    // The enum's value is the index here, so this order has to match that of Channel.
    const std::array channels{&pass.redChannel, &pass.greenChannel, &pass.blueChannel};
    channels[static_cast<int>(channel)]->push_back(layer);
}

void RoadPatches::operator()(LevelScene& scene) const {
    AddSheets(scene, *this);
}

void BlownSand::operator()(LevelScene& scene) const {
    const RoadPatches sand{.surface = "Sand", .color = color, .patches = patches};
    Effects::AddSurfaceDust(scene.root, sand.surface, color);

    const auto contacts = scene.Add("ContactEffects");
    contacts->AddComponent<TerrainContactFXSetup>();
    const auto layer = Effects::AddContactDust(contacts, color)->object().AddComponent<Dorvan::TerrainContactFXLayer>();
    layer->terrainCollider = scene.terrain.meshSystem->GetComponent<Collider>();
    // The sheets are not part of the terrain, so their collider has to be named beside the
    // terrain's.
    layer->additionalColliders = {AddSheets(scene, sand)};
    layer->surfaceQuery = scene.terrain.surfaceQuery;
    layer->baseInfluence = 1;
    layer->emissionMultiplier = 1.5f;
}

}  // namespace vantrel
