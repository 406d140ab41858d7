#pragma once

#include <deque>

#include "dorvan/terrain/GPUTerrainGenerator.h"
#include "engine/core/Owned.h"
#include "engine/gfx/ShadowDraws.h"
#include "engine/math/Color.h"

namespace vantrel {
class Camera;
class ComputeShader;
class Texture2D;
}  // namespace vantrel

namespace vantrel::Dorvan {

class GPUTerrainDensityVolume;

/// Covers the density volumes below it with grass that exists only on the GPU: it is sown once after the terrain has
/// been built, then culled and drawn for each camera. A volume out of a camera's reach costs nothing, so a long level
/// is best covered by many short ones.
class GPUTerrainGrassSystem : public Component {
public:
    /// What the kernels keep of one blade.
    struct GrassData {
        Vec3 position;
        uint32_t packedData;
    };

    /// The grass of one volume.
    struct GrassBatch {
        Handle<GPUTerrainDensityVolume> volumeSettings;
        Owned<ComputeBuffer> sourceBuffer;        ///< all that was sown
        Owned<ComputeBuffer> visibleBuffer;       ///< what the last camera saw of it
        Owned<ComputeBuffer> sourceArgsBuffer;    ///< of a draw of all that; element 1 is the number sown
        Owned<ComputeBuffer> argsBuffer;          ///< of the draw of what the camera saw
        Owned<ComputeBuffer> cullDispatchBuffer;  ///< the thread groups of the culling
        Bounds worldBounds;
        int instanceCount = 0;  ///< the capacity of both record buffers
    };

    static constexpr int STRIDE = sizeof(GrassData);
    static constexpr float kMinSpacing = 0.1f;  ///< m

    Handle<GPUTerrainGenerator> generator;  ///< the nearest one above when left empty
    Handle<ComputeShader> computeShader;
    Handle<Mesh> instanceMesh;  ///< a single triangle when left empty
    Handle<Material> grassMaterial;

    Color healthyColor{0.3f, 0.6f, 0.1f};
    Color dryColor{0.6f, 0.5f, 0.2f};
    Color lightColor{1, 1, 0.8f, 0.05f};  ///< the sheen on the tips; alpha is its strength
    float ambientStrength = 0.25f;        ///< the share of their light that the roots lose

    Handle<Texture2D> windNoiseTexture;  ///< breaks the gusts up; they are even without it
    float windNoiseScale = 0.05f;        ///< repeats per metre
    float windSpeed = 0.6f;              ///< gusts per second
    float windStrength = 0.5f;           ///< how far a tip leans, in blade heights
    Vec2 windDirection{1, 0};            ///< x and z

    float densityThreshold = 0.2f;  ///< nothing grows up to it; above it, the density is the chance of a blade
    float spacing = 0.5f;           ///< between candidates, m
    float jitter = 0.8f;            ///< how far candidates stray, in cells
    float maxSteepness = 0.5f;      ///< 1 - the y of the ground's normal
    float cullNoiseScale = 0.05f;   ///< bare patches per metre
    float cullNoiseThreshold = 0;   ///< about the share of the ground that is left bare
    int maxInstancesPerVolume = 100000;

    Vec2 scaleRange{0.8f, 1.2f};
    float drawDistance = 150;  ///< m
    float fadeRange = 10;      ///< beyond `drawDistance`, blades shrink away over this length, m
    bool castShadows = false;  ///< into the dynamic shadow map, and so only near the camera

    /// Has the grass sown again late in this frame.
    void Refresh() { dirty = true; }
    void GenerateGrass();
    /// Culls and submits the grass for a camera that is about to render.
    void Render(Camera& camera);
    void OnPipelineUpdated(DirtyType flags);
    /// Sows at once, and again late in this frame.
    void InitializeRuntime();

    const std::deque<GrassBatch>& Batches() const { return batches; }

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnEdited() override;

    void FindGenerator();
    void ValidateMesh();
    Handle<Mesh> BladeMesh() const { return instanceMesh ? instanceMesh : Handle<Mesh>(cachedMesh); }
    /// The kernels get it too: a spacing of 0 would sow an endless grid.
    float Spacing() const { return std::max(spacing, kMinSpacing); }

    GrassBatch CreateBatch(const Handle<GPUTerrainDensityVolume>& volume) const;
    void Sow(const GrassBatch& batch) const;
    void Cull(const GrassBatch& batch, const Frustum& frustum, const Vec3& eye) const;
    void OfferShadows(std::vector<ShadowDraws::Offer>& offers) const;
    bool IsInReach(const GrassBatch& batch, const Vec3& eye) const;
    /// Draws the blades in `records`, fading them with their distance from `eye`.
    DrawCall DrawOf(const Handle<ComputeBuffer>& records, const Handle<ComputeBuffer>& arguments,
                    const Vec3& eye) const;
    void BindLook(PropertyBlock& properties) const;

    /// A vector would copy the batches as it grows, and the copy of an `Owned` is empty.
    Transient<std::deque<GrassBatch>> batches;
    Owned<Mesh> cachedMesh;
    bool dirty = true;
};

}  // namespace vantrel::Dorvan
