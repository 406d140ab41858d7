#pragma once

#include <memory>

#include "dorvan/paths/PathContainer.h"
#include "track/TrackPathSampler.h"

namespace vantrel {

class Mesh;
class MeshFilter;
class TrackTransform;

/// The root of a road. It turns the path on its object into track coordinates:
///
/// - z is the distance from the path's start, measured on the path's shadow on the ground;
/// - x is the horizontal offset to the right of travel;
/// - y is the height above the path, along world up.
///
/// Whatever follows the road is authored straight along this object's +z axis and bent by a `TrackSceneTool`.
/// Without a path every query gives a neutral answer: 0, its own input, or world forward.
class Track : public Component {
public:
    Event<> OnTrackModified;   ///< the path was edited
    Event<> OnTrackUpdateAll;  ///< every tool is to rebuild

    Handle<Dorvan::PathContainer> pathContainer;  ///< found on this object when the track is enabled
    bool deform = true;                           ///< off, tools leave everything at its raw track coordinates
    Handle<TrackTransform> startLine;
    Handle<TrackTransform> finishLine;

    /// The path's shadow on the ground, built on demand; its length is the range of track z. Null without a path.
    std::shared_ptr<const Dorvan::VertexPath> XZVertexPath();
    void SetXZVertexPath(std::shared_ptr<const Dorvan::VertexPath> path) { xzVertexPath = std::move(path); }
    void UpdateXZVertexPath();
    /// The length of the shadow, m.
    float GroundLength();

    /// The track z of the two lines; 0 for one that is not set.
    float StartDistance() const;
    float FinishDistance() const;
    float Length() const { return FinishDistance() - StartDistance(); }
    /// Counts from 1 at the start line.
    int GetLapNumber(float distanceTravelled) const;

    /// Rebuilds what is derived from the path, and tells the tools.
    void OnModified();
    void UpdateAllSceneTools() { OnTrackUpdateAll.Raise(); }
    /// Bakes the sampler unless it is baked.
    void EnsureSamplerReady();

    /// The time on the 3D path that lies above this ground distance.
    float GetPathTimeAtXZPathDistance(float distance);
    /// Searches the path itself, and stops at its ends.
    TrackPathSampler::Sample EvaluateAtDistance(float distance);
    /// Reads the baked table.
    TrackPathSampler::Sample GetSampledDataAtDistance(float distance);

    /// With `usePathOrientation`, x and y follow the path's own frame, which rolls and pitches with it.
    Vec3 TrackToWorldPoint(Vec3 trackPoint, bool usePathOrientation = false);
    Quat TrackToWorldRotation(Quat rotation, float distance, bool usePathOrientation = false);
    /// Reads the target's world pose as track coordinates and replaces it by the real one.
    void TrackToWorldTransform(Transform& target, bool usePathOrientation = false);
    /// Turns a vector by the heading at that distance.
    Vec3 TrackToWorldVector(Vec3 vector, float distance);
    Vec3 InverseTrackToWorldVector(Vec3 vector, float distance, bool usePathOrientation = false);
    /// As `TrackToWorldPoint`, but on the path's shadow.
    Vec3 TrackToWorldPointXZ(Vec3 trackPoint);
    Vec3 TrackToWorldVectorXZ(Vec3 vector, float distance) { return TrackToWorldVector(vector, distance); }

    /// Bends the filter's mesh in place. For the road's shaders, UV channel 1 gets each vertex's track (x, z), and
    /// channel 2 the path direction's (x, z).
    void TrackToWorldDeform(const Handle<MeshFilter>& filter);
    /// The same for any mesh whose vertices are in the local space of `space`.
    void TrackToWorldDeform(Mesh& mesh, const Transform& space);

    /// The path point at a ground distance; from the very end on, the start again.
    Vec3 TrackPosition(float distance);
    /// The horizontal heading; it wraps round the ends.
    Vec3 TrackDirection(float distance);
    Vec3 GetDisplacedTrackPositionAtDistance(float distance) { return TrackToWorldPoint({0, 0, distance}); }
    /// The distance wrapped into the ground length.
    float TrackDistance(float distance);

    /// Despite its name it eases both in and out; `t` is clamped to 0..1.
    static float EaseOutQuad(float t);

    /// A track does not change while the game plays, so these two have nothing to do.
    void UpdateTrack() {}
    void UpdateTrackPhysics() {}

private:
    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDrawAids(bool selected) override;

    std::shared_ptr<const Dorvan::VertexPath> Path() const { return pathContainer ? pathContainer->path() : nullptr; }
    Quat PathRotation(float distance);

    Transient<TrackPathSampler> sampler;
    Transient<std::shared_ptr<const Dorvan::VertexPath>> xzVertexPath;
};

}  // namespace vantrel
