#pragma once

#include "track/TrackSceneTool.h"

namespace vantrel {

class Mesh;
class MeshCollider;
class MeshFilter;
class MeshRenderer;

/// Shows a straight mesh bent along the track, and gives the collider a bent mesh too. It owns the copies that it
/// makes until `TrackSectionCache` takes them over.
class TrackMeshFilter : public TrackSceneTool {
public:
    // Those that are left empty are looked up on this object. The collider is optional.
    Handle<MeshFilter> meshFilter;
    Handle<MeshRenderer> meshRenderer;
    Handle<MeshCollider> meshCollider;

    Handle<Mesh> mesh;                  ///< straight
    Handle<Mesh> colliderSourceMesh;    ///< straight; without it the collider shares the visual copy
    bool bakeLinearCoordsToUV2 = true;  ///< write each vertex's straight (x, z) into UV channel 1 of the visual copy

    /// Makes both copies anew. No rebuild is ever skipped, so `force` changes nothing.
    void UpdateTrackMesh(bool force = false);
    /// Shows meshes that are bent already, in place of the copies.
    void ShowDeformed(const Handle<Mesh>& visual, const Handle<Mesh>& collision);

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnTrackUpdated() override { UpdateTrackMesh(); }

    void FindTargets();
    Handle<Mesh> MakeCopy(const Mesh& source, const char* fallbackName, bool bakeLinearCoords) const;
    void ReleaseCopies();

    Transient<Handle<Mesh>> visualCopy;
    Transient<Handle<Mesh>> colliderCopy;
};

}  // namespace vantrel
