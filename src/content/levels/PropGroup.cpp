/*
 * Gathers hand-placed props for merging where the level has a terrain, and otherwise gives each
 * its own shadow caster. Place makes an object on the ground and passes it to Add, which attaches
 * the renderer and any solid box. A cable stays outside the groups, with a generated mesh strung
 * between its posts.
 */
#include "content/levels/PropGroup.h"

#include "content/levels/LevelScene.h"
#include "dorvan/scatter/CableMeshGenerator.h"
#include "dorvan/scatter/GPUTerrainRendererCombiner.h"
#include "engine/gfx/MeshRenderer.h"
#include "rendering/shadows/StaticShadowCaster.h"

namespace vantrel {

// The group keeps a reference to the scene, so it must not outlive it.
PropGroup::PropGroup(const LevelScene& levelScene, std::string name) : scene(levelScene) {
    if (!scene.terrain.generator) return;
    auto& combiners = scene.terrain.generator->rendererCombiners;
    // The path of names is the cache key, so it has to be unique.
    const Handle<SceneObject> object = scene.Add(fmt::format("{} {}", name, combiners.size()));
    // Adding the entry raises the count, so groups made in turn as "Props" are called "Props 0"
    // and "Props 1".
    combiner = combiners.emplace_back(object->AddComponent<Dorvan::GPUTerrainRendererCombiner>());
    combiner->preserveSourceMaterials = true;
}

void PropGroup::Add(SceneObject& object, const Handle<Mesh>& mesh, const std::optional<Bounds>& solid,
                    const Handle<Material>& material) const {
    const auto renderer = MeshRenderer::AddTo(object, mesh, material ? material : Material::Default());
    // Each submesh needs a slot, so the one material is repeated: three submeshes get three slots.
    renderer->sharedMaterials.resize(static_cast<size_t>(mesh->SubMeshCount()), renderer->SharedMaterial());
    if (solid) AddSolid(object, *solid);
    if (combiner) {
        combiner->inputRenderers.push_back(renderer);
    } else {
        object.AddComponent<StaticShadowCaster>();
    }
}

Handle<SceneObject> PropGroup::Place(const Handle<Mesh>& mesh, float z, float x, float yaw,
                                     const std::optional<Bounds>& solid) const {
    Handle<SceneObject> object = scene.AddOnGround(mesh->Name(), z, x, yaw);
    Add(*object, mesh, solid);
    return object;
}

void Cable::Hang(const LevelScene& scene, const std::vector<Handle<SceneObject>>& posts, const Vec3& anchor) const {
    const Handle<SceneObject> object = scene.Add("Cable");
    // A copy, so that the tint does not reach everything else that uses the default material.
    const Handle<Material> material = Create<Material>(*Material::Default());
    material->SetColor("_Color", color);
    MeshRenderer::AddTo(*object, nullptr, material);

    const auto cable = object->AddComponent<Dorvan::CableMeshGenerator>();
    cable->radius = radius;
    cable->sagAmplitude = sag;
    cable->radialSegments = 3;
    cable->targetSegmentLength = 3;
    cable->updateAtRuntime = true;
    for (const Handle<SceneObject>& post : posts) {
        // As a child of its post, the fastening moves along when the post settles. The cable takes
        // its points in the order of `posts`.
        Transform& fastening = SceneObject::Create("Cable anchor", post)->transform();
        fastening.SetLocalPosition(anchor);
        cable->cablePoints.emplace_back(&fastening);
    }
}

}  // namespace vantrel
