#pragma once

#include <vector>

#include "dorvan/surface/TerrainSurfaceDefinition.h"
#include "engine/math/Geometry.h"

namespace vantrel::Dorvan {

/// An axis-aligned box about its object's position, inside which the terrain has further surface layers. The object's
/// rotation and scale are ignored.
class TerrainSurfaceVolume : public Component {
public:
    /// When not authored: the nearest definition on or above its object, else the first in the scene.
    Handle<TerrainSurfaceDefinition> targetTerrain;
    Vec3 volumeSize{50};  ///< m
    int priority = 0;     ///< higher ones are evaluated first
    std::vector<TerrainSurfaceLayer> layers;

    bool Contains(const Vec3& point) const { return Box().Contains(point); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDrawAids(bool selected) override;

    Bounds Box() const { return Bounds::CenterSize(transform().Position(), volumeSize); }
};

}  // namespace vantrel::Dorvan
