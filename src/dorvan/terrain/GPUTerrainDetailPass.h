#pragma once

#include <vector>

#include "dorvan/cache/CachingComponent.h"
#include "engine/math/Geometry.h"

namespace vantrel {
class Material;
class Mesh;
class RenderTexture;
}  // namespace vantrel

namespace vantrel::Dorvan {

class GPUTerrainDetailLayer;

/// Paints the terrain's detail map: four independent masks over the generator's box, u along world x and v along world
/// z. By convention alpha marks the road, and the other three steer the scatter.
class GPUTerrainDetailPass : public CachingComponent {
public:
    using Layers = std::vector<Handle<GPUTerrainDetailLayer>>;

    float resolutionDensity = 10;  ///< texels per metre
    int maxTextureSize = 4096;     ///< the most texels along either side
    Layers redChannel;
    Layers greenChannel;
    Layers blueChannel;
    Layers alphaChannel;
    Handle<Mesh> quadMesh;           ///< drawn once for each shape; without it nothing is drawn or cleared
    Handle<Material> stampMaterial;  ///< without it stamp layers are left out
    Handle<Material> lineMaterial;   ///< without it path layers are left out

    /// Raised when a layer or a setting has changed.
    Event<> OnPassUpdated;

    /// Renders the map for that box, or adopts the cached one.
    Handle<RenderTexture> Execute(const Vec3& center, const Vec3& size);
    Handle<RenderTexture> OutputTexture() const { return outputTexture; }
    void TriggerUpdate() { OnPassUpdated.Raise(); }

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override { Subscribe(); }
    void OnDisable() override;
    void OnDestroy() override { ReleaseTexture(); }
    void OnEdited() override;

    /// The layers that are present, channel by channel.
    Layers AllLayers() const;
    void Subscribe();
    void Unsubscribe();
    void EnsureTexture(Vec2i mapSize);
    void Render(const Bounds& box) const;
    void ReleaseTexture();

    Transient<Handle<RenderTexture>> outputTexture;
    Transient<Layers> subscribedLayers;
};

}  // namespace vantrel::Dorvan
