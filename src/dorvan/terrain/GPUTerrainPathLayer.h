#pragma once

#include "dorvan/terrain/GPUTerrainDetailLayer.h"

namespace vantrel::Dorvan {

class PathContainer;
class VertexPath;

/// Paints a soft line along every path on or below its object, inactive ones included: a road mask, a river bed.
class GPUTerrainPathLayer : public GPUTerrainDetailLayer {
public:
    float lineThickness = 0.5f;  ///< the width that has full strength, m
    float smoothness = 0.05f;    ///< the share of `maxDistance` over which the edges fade out, 0.001..1
    float maxDistance = 2;       ///< how far the softest edge reaches beyond the full width, m
    /// As last collected: the start's x and z, then the end's, from the capture centre.
    std::vector<Vec4> cachedSegments;

    void CollectData(const Vec3& captureCenter) override;
    /// Listens to the paths that are below the object now, and to no others.
    void RefreshSubscriptions();

    int ShapeCount() const { return static_cast<int>(cachedSegments.size()); }
    /// Gives the line shader the look of its shapes, which are the records of `GetBuffer()`.
    void BindShapes(PropertyBlock& properties) const;

private:
    void OnEnable() override { RefreshSubscriptions(); }
    void OnDisable() override;
    void OnChildrenChanged() override;

    std::vector<Handle<PathContainer>> Containers() const;
    void AppendSegments(const VertexPath& path, const Vec3& captureCenter);
    void SubscribeToPaths();
    void UnsubscribeFromPaths();

    Transient<std::vector<Handle<PathContainer>>> subscribedPaths;
};

}  // namespace vantrel::Dorvan
