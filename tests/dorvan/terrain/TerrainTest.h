#pragma once

#include <functional>

#include "dorvan/terrain/GPUTerrainStampLayer.h"
#include "dorvan/terrain/TerrainRig.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/MeshIndices.h"
#include "engine/gfx/MeshRenderer.h"
#include "support/EngineTest.h"

namespace vantrel::Dorvan {

/// Builds small terrains on the real GPU. The box is off the origin and not square, so that mixed-up axes show.
class TerrainTest : public EngineTest {
protected:
    using Relief = std::function<float(float x, float z)>;

    /// x from -10 to 30, y from -5 to 15, z from 20 to 80.
    static constexpr Bounds kBox{{10, 5, 50}, {20, 10, 30}};
    /// The box's x and z.
    static constexpr Rect kWholeBox{-10, 20, 40, 60};

    static Relief Level(float height) {
        return [height](float, float) { return height; };
    }
    static float Incline(float x, float z) { return 0.2f * x + 0.05f * z; }

    /// Loads a scene with a terrain that `author` completes, without building it.
    void Load(const std::function<void()>& author, std::string sceneName = "Hills") {
        SceneManager::Load(std::move(sceneName), [&] {
            const Handle<SceneObject> root = SceneObject::Create("Terrain");
            root->transform().SetPosition({3, 1, -2});
            rig = TerrainRig::AddTo(*root, kBox, palette);
            rig.heightPass->blurIterations = 0;
            author();
        });
    }

    /// Loads it and builds it as a level does.
    void Build(const std::function<void()>& author, std::string sceneName = "Hills") {
        Load(author, std::move(sceneName));
        rig.generator->Initialize();
    }

    Handle<SceneObject> AddChild(std::string name) const {
        return SceneObject::Create(std::move(name), Handle(&rig.generator->transform()));
    }

    /// A stamp over an area of x and z, with a vertex every metre.
    Handle<HeightmapStamp> AddStamp(const Relief& relief, const Rect& area = kWholeBox,
                                    StampMode mode = StampMode::Add) const {
        const Vec2i count = Vec2i(area.Size()) + 1;
        MeshData data;
        for (int row = 0; row < count.y; ++row) {
            for (int column = 0; column < count.x; ++column) {
                const Vec2 point = area.Min() + Vec2(column, row);
                data.positions.emplace_back(point.x, relief(point.x, point.y), point.y);
            }
        }
        data.Triangles() = GridTriangles(count.x, count.y);
        const Handle<SceneObject> object = SceneObject::Create("Stamp");
        MeshRenderer::AddTo(*object, Create<Mesh>(std::move(data)), Material::Default());
        return rig.AddStamp(*object, mode);
    }

    /// A layer with one hard-edged disc, listed in `channel`.
    Handle<GPUTerrainStampLayer> AddDisc(GPUTerrainDetailPass::Layers& channel, Vec2 center, float diameter) const {
        auto layer = AddChild("Layer")->AddComponent<GPUTerrainStampLayer>();
        layer->hardness = 1;
        TerrainRig::AddMarker(*layer, {center.x, 0, center.y}, Vec2(diameter));
        channel.emplace_back(layer);
        return layer;
    }

    static Handle<Camera> AddCamera(const Vec3& position, const Vec3& target) {
        Handle<Camera> camera = Spawn<Camera>("Camera");
        camera->transform().SetPosition(position);
        camera->transform().LookAt(target);
        return camera;
    }

    float HeightAt(float x, float z) const { return rig.surfaceQuery->GetUnmodifiedHeightAtPosition({x, 0, z}); }
    Vec4 MasksAt(float x, float z) const { return rig.surfaceQuery->GetDetailAtPosition({x, 0, z}).Rgba(); }
    Handle<Mesh> GroundMesh() const { return rig.meshSystem->GetComponent<MeshFilter>()->sharedMesh; }

    TerrainPalette palette;
    TerrainRig rig;
};

/// The same, with scenes open for authoring.
class TerrainAuthoringTest : public TerrainTest {
protected:
    TerrainAuthoringTest() { options.playing = false; }

    /// Steps a frame, and returns the flags of the run that its changes then cause.
    DirtyType RunPending() {
        Step();
        DirtyType ran = DirtyType::None;
        const Subscription listening =
            rig.generator->OnGenerationComplete.Listen([&](DirtyType flags) { ran = flags; });
        rig.generator->ProcessDirtyFlags();
        return ran;
    }
};

}  // namespace vantrel::Dorvan
