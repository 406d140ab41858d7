#pragma once

#include <vector>

#include "dorvan/cache/CachingComponent.h"
#include "dorvan/terrain/HeightmapStamp.h"
#include "engine/core/Owned.h"
#include "engine/math/Geometry.h"

namespace vantrel {
class CommandList;
class ComputeShader;
class Material;
class RenderTexture;
class Shader;
}  // namespace vantrel

namespace vantrel::Dorvan {

/// Turns stamp meshes, seen from above, into the terrain's height map and normal map. Both span the generator's box,
/// u along world x and v along world z.
class GPUTerrainHeightPass : public CachingComponent {
public:
    float captureHeight = 200;                   ///< the range of the height map, m; set by `Execute`
    std::vector<Handle<HeightmapStamp>> stamps;  ///< in draw order
    float maxWorldDimension = 100;               ///< the length that gets `hardTextureLimit` texels, m
    int hardTextureLimit = 4096;                 ///< the most texels along either side
    Handle<ComputeShader> computeShader;         ///< blurs and derives normals; without it the normals point up
    Handle<Shader> depthShader;                  ///< "Dorvan/HeightmapDepth" when left empty
    int blurIterations = 4;                      ///< 0..8; each doubles the blur's reach, from about two texels

    /// Raised when a stamp or a setting has changed.
    Event<> OnPassUpdated;

    /// Renders the maps for that box, or adopts the cached ones.
    void Execute(const Vec3& center, const Vec3& size);
    void TriggerUpdate() { OnPassUpdated.Raise(); }

    /// One float a texel: (height - the box's bottom) / `captureHeight`, and 0 where there is no stamp.
    Handle<RenderTexture> HeightBase() const { return heightBase; }
    /// RGB holds (normal + 1) / 2.
    Handle<RenderTexture> NormalBase() const { return normalBase; }
    /// The part of the box that stamps cover in x and z; without any, a point at its centre.
    const Bounds& CalculatedBounds() const { return calculatedBounds; }
    bool HasActiveGeometry() const { return hasActiveGeometry; }

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override { Cleanup(); }
    void OnEdited() override { TriggerUpdate(); }
    void OnStampChanged(Handle<HeightmapStamp> stamp);

    bool TryAdoptFromCache(Vec2i mapSize);
    void EnsureResources(Vec2i mapSize);
    void CalculateActiveBounds(const Bounds& box);
    void Render(const Bounds& box);
    void RecordStamps(CommandList& commands, const Bounds& box) const;
    void RecordBlur(CommandList& commands) const;
    void RecordNormals(CommandList& commands, const Vec3& size) const;
    void ReleaseMaps();
    void Cleanup();

    Transient<Handle<RenderTexture>> heightBase;
    Transient<Handle<RenderTexture>> normalBase;
    Owned<Material> depthMaterial;
    Bounds calculatedBounds;
    bool hasActiveGeometry = false;
};

}  // namespace vantrel::Dorvan
