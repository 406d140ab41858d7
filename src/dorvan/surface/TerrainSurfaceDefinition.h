#pragma once

#include <vector>

#include "dorvan/surface/TerrainSurfaceLayer.h"
#include "engine/scene/Component.h"

namespace vantrel::Dorvan {

class GPUTerrainSurfaceQuery;
class TerrainSurfaceVolume;

/// Stands beside the terrain's collider and says which surfaces a contact with it touches.
class TerrainSurfaceDefinition : public Component {
public:
    Handle<GPUTerrainSurfaceQuery> surfaceQuery;    ///< without it, contacts are ignored
    std::vector<TerrainSurfaceLayer> globalLayers;  ///< hold everywhere

    /// Raises an event for each layer that is present at the point: the global ones, then those of the volumes around
    /// it by falling priority. New volumes take their place in that order only after the next contact.
    void ProcessImpact(const Vec3& point, const Vec3& velocity);

    void RegisterVolume(const Handle<TerrainSurfaceVolume>& volume);
    void UnregisterVolume(const Handle<TerrainSurfaceVolume>& volume);

private:
    std::vector<Handle<TerrainSurfaceVolume>> VolumesAround(const Vec3& point) const;
    void SortVolumes();

    Transient<std::vector<Handle<TerrainSurfaceVolume>>> activeVolumes;
    bool needsSort = false;
};

}  // namespace vantrel::Dorvan
