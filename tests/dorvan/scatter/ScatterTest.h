/*
 * Authors a wood and a fence on the generator and reads the merged result back as world positions.
 * `AddWoods` and `AddFence` belong in the callback given to `Build` or `Load`; each run points
 * `woods` or `fence` at the new scene's scatterer. With a one-triangle marker every copy adds one
 * triangle to a merged mesh, so `CornersOf` yields one point per copy.
 */
#pragma once

#include "dorvan/paths/PathContainer.h"
#include "dorvan/scatter/GPUTerrainDensityVolume.h"
#include "dorvan/scatter/GPUTerrainHybridScatterer.h"
#include "dorvan/scatter/GPUTerrainPathScatterer.h"
#include "dorvan/terrain/TerrainTest.h"
#include "engine/gfx/ComputeShader.h"
#include "engine/physics/Collider.h"

namespace vantrel::Dorvan {

/// Small terrains with scatterers of a marker, whose copies can be found again in the merged meshes.
class ScatterTest : public TerrainTest {
protected:
    using Objects = std::vector<Handle<SceneObject>>;
    using Strategy = GPUTerrainGenerator::StaticBatchingStrategy;

    /// Triangles from the origin to one unit up and one unit forward.
    static MeshData Marker(int triangles = 1) {
        MeshData marker;
        for (int i = 0; i < triangles; ++i) {
            // `CornersOf` picks by this order: 0 is the foot, 1 the top, 2 the front.
            for (const Vec3& corner : {kZero, kUp, kForward}) {
                // The index is taken before its vertex is added, so it names that vertex. Corners
                // are not shared: n triangles have 3n vertices.
                marker.Triangles().push_back(static_cast<uint32_t>(marker.positions.size()));
                marker.positions.push_back(corner);
            }
        }
        marker.RecalculateNormals();
        return marker;
    }

    static Handle<SceneObject> Prefab(const std::string& name, MeshData data = Marker()) {
        Handle<SceneObject> prefab = SceneObject::CreateTemplate(name);
        // Each prefab gets a mesh of its own, so a test can spoil one without touching the others.
        prefab->AddComponent<MeshFilter>()->sharedMesh = Create<Mesh>(std::move(data), name);
        prefab->AddComponent<SphereCollider>();
        return prefab;
    }

    static Handle<Material> SceneryMaterial() {
        // Shared by name, so each call gives the same material, also after a reload.
        return Resources::Shared<Material>(
            "Scenery", [] { return Create<Material>(MaterialVariants::StandardInstancedShaderName, "Scenery"); });
    }

    Handle<GPUTerrainDensityVolume> AddVolume(std::string name, const Bounds& box) const {
        // `box` is in world coordinates, although the volume becomes a child of the turned and
        // moved `woods`.
        auto volume = GPUTerrainDensityVolume::CreateUnder(woods->object(), std::move(name), box);
        volume->baseInfluence = 1;
        // Red paint outweighs the base influence and keeps copies away.
        volume->influenceRed = -2;
        return volume;
    }

    /// Sets `woods`. It is turned and moved, so that a mix-up of spaces shows.
    void AddWoods(MeshData tree = Marker()) {
        woods = rig.generator->scatterers.emplace_back(AddChild("Woods")->AddComponent<GPUTerrainHybridScatterer>());
        woods->transform().SetPositionAndRotation({7, 2, 30}, Euler(0, 180, 0));
        woods->computeShader = ComputeShader::Find(GPUTerrainHybridScatterer::kStockKernels);
        woods->sharedMaterial = SceneryMaterial();
        // One copy per 2 by 2 cell: the 40 by 60 box holds 600.
        woods->placementSpacing = 2;
        woods->prototypes = {{Prefab("Tree", std::move(tree))}};
        // Has to come after `woods` is set, since `AddVolume` uses it.
        AddVolume("All", kBox);
    }

    /// Sets `fence`, along x = 5 from z = 30 to 50.
    void AddFence() {
        const Handle<SceneObject> object = AddChild("Fence");
        object->transform().SetPosition({5, 0, 30});
        // The path is local to the object at (5, 0, 30).
        object->AddComponent<PathContainer>()->SetBezierPath(BezierPath(std::vector<Vec3>{kZero, {0, 0, 20}}));
        fence = rig.generator->pathScatterers.emplace_back(object->AddComponent<GPUTerrainPathScatterer>());
        fence->prefab = Prefab("Post");
        fence->sharedMaterial = SceneryMaterial();
        fence->generateColliders = true;
    }

    static Handle<Mesh> MeshOf(const Handle<SceneObject>& root) { return root->GetComponent<MeshFilter>()->sharedMesh; }

    /// The world positions of one corner of every triangle; corner 0 is a marker's foot.
    static std::vector<Vec3> CornersOf(const Objects& roots, size_t corner = 0) {
        std::vector<Vec3> corners;
        for (const Handle<SceneObject>& root : roots) {
            const MeshData& mesh = MeshOf(root)->Data();
            // Indices are read from submesh 0 alone, so the mesh must have just one. Points keep
            // the order of the roots and of the triangles, which lets tests compare lists item by
            // item.
            for (size_t i = corner; i < mesh.IndexCount(); i += 3) {
                corners.push_back(root->transform().TransformPoint(mesh.positions[mesh.subMeshes[0][i]]));
            }
        }
        return corners;
    }

    static std::vector<std::string> NamesOf(const Objects& objects) {
        std::vector<std::string> names;
        for (const Handle<SceneObject>& object : objects) names.push_back(object->Name());
        return names;
    }

    Handle<GPUTerrainHybridScatterer> woods;
    Handle<GPUTerrainPathScatterer> fence;
};

}  // namespace vantrel::Dorvan
