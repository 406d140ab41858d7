#pragma once

#include <vector>

#include "dorvan/cache/CachingComponent.h"
#include "track/TrackSceneTool.h"

namespace vantrel {

class Mesh;
class TrackMeshFilter;

/// A stretch of road, assembled from piece templates that are laid end to end along +z:
///
///     start cap | middle segments | central segments | middle segments | end cap
///
/// The pieces' meshes are merged (a submesh for each material, and one welded collision mesh) and handed to the
/// `TrackMeshFilter` on the same object, which bends them. A template is modelled centred on its origin along z, facing
/// +z, at its nominal length. Only its active meshes and mesh colliders count.
///
/// Add the filter before the section: it answers the track too, and the section's cached meshes must come last.
class TrackSection : public Dorvan::Caching<TrackSceneTool> {
public:
    struct CentralSegment {
        Handle<SceneObject> prefab;
        float length = 5;    ///< nominal, m
        bool flipZ = false;  ///< mirror along z
    };

    bool fillTrack = false;   ///< span the whole track, whatever the start and the length say
    float startDistance = 0;  ///< track z, m
    float xOffset = 0;        ///< m
    float yOffset = 0;        ///< m
    float xScale = 1;
    float yScale = 1;
    float zScale = 1;  ///< a value below 0.01 is replaced by 1

    Handle<SceneObject> segmentPrefab;  ///< repeated, and stretched to fill what the other pieces leave
    float segmentLength = 2;            ///< nominal, m
    std::vector<CentralSegment> centralSegments;
    Handle<SceneObject> startPrefab;
    float startLength = 2;  ///< nominal, m
    Handle<SceneObject> endPrefab;
    float endLength = 2;  ///< nominal, m
    bool flipEndCap = false;

    bool weldCollisionMesh = true;
    float weldThreshold = 0.001f;  ///< m

    /// With `fillTrack`, the track's ground length; m.
    float length() const;
    void SetLength(float newLength) { authoredLength = newLength; }

    /// `UpdateTrackMeshes`, if there is a track.
    void UpdateTrackSection();
    /// Adopts the cached meshes or builds new ones, and notifies the height stamp on this object.
    void UpdateTrackMeshes();

private:
    struct Piece {
        Handle<SceneObject> prefab;
        Mat4 placement;  ///< template space to this object's
    };

    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnChildrenChanged() override { UpdateTrackSection(); }
    void OnTrackUpdated() override { UpdateTrackSection(); }

    std::vector<Piece> LayOut() const;
    Piece Place(const Handle<SceneObject>& prefab, float slotStart, float slotLength, float stretch) const;
    void Fill(std::vector<Piece>& pieces, float slotStart, float slotLength) const;

    bool TryAdoptFromCache();
    void BuildFinalMeshes(const std::vector<Piece>& pieces);
    Handle<Mesh> BuildVisualMesh(const std::vector<Piece>& pieces) const;
    Handle<Mesh> BuildCollisionMesh(const std::vector<Piece>& pieces) const;
    void StoreInCache() const;
    void ReleaseStraightMeshes();
    void NotifyStamp() const;

    float authoredLength = 10;  ///< m
    Handle<TrackMeshFilter> trackMeshFilter;
    Transient<Handle<Mesh>> builtVisual;
    Transient<Handle<Mesh>> builtCollider;
};

}  // namespace vantrel
