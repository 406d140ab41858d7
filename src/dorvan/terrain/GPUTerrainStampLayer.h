#pragma once

#include "dorvan/terrain/GPUTerrainDetailLayer.h"

namespace vantrel::Dorvan {

/// Paints a soft ellipse for every marker: every mesh renderer on or below its object, inactive ones included. A
/// marker's scale in x and z is the ellipse's two diameters. In play mode the markers are switched off.
class GPUTerrainStampLayer : public GPUTerrainDetailLayer {
public:
    float hardness = 0.5f;             ///< the share of the radius that has full strength, 0..1
    std::vector<Mat4> cachedMatrices;  ///< each marker's local-to-world matrix, as last collected

    void CollectData(const Vec3& captureCenter) override;

    int ShapeCount() const { return static_cast<int>(cachedMatrices.size()); }
    /// Gives the stamp shader the look of its shapes, which are the records of `GetBuffer()`.
    void BindShapes(PropertyBlock& properties) const;

private:
    void OnEnable() override { watchedTransforms = Markers(); }
    void OnStart() override;
    void OnFrame() override;
    void OnChildrenChanged() override;

    std::vector<Handle<Transform>> Markers() const;

    std::vector<Handle<Transform>> watchedTransforms;
};

}  // namespace vantrel::Dorvan
