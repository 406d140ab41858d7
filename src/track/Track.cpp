/*
 * Converts between track coordinates and world space with two views of one path: the 3D path gives
 * points and heights, its flat shadow gives distances and headings. Exact queries go from ground
 * distance to path time through GetPathTimeAtXZPathDistance, while mesh bending reads the baked
 * sampler. Shadow and sampler are both made on first need, and OnModified renews them after an
 * edit of the path.
 */
#include "track/Track.h"

#include "engine/gfx/DebugDraw.h"
#include "engine/gfx/MeshRenderer.h"
#include "track/TrackTransform.h"

namespace vantrel {

using enum Dorvan::EndOfPathInstruction;

void Track::OnEnable() {
    pathContainer = GetComponent<Dorvan::PathContainer>();
    if (!Time::IsPlaying()) {
        UpdateXZVertexPath();
        UpdateAllSceneTools();
    }
    if (pathContainer) pathContainer->pathUpdated.Add(this, &Track::OnModified);
}

void Track::OnDisable() {
    if (pathContainer) pathContainer->pathUpdated.Remove(this, &Track::OnModified);
}

void Track::OnDrawAids(bool) {
    if (deform) return;
    constexpr Color kCyan{0, 1, 1};
    const Vec3 start = transform().Position();
    const Vec3 end = transform().TransformPoint(kForward * GroundLength());
    DebugDraw::Line(start, end, kCyan);
    for (Vec3 point : {start, end}) DebugDraw::WireSphere(point, 0.5f, kCyan);
}

std::shared_ptr<const Dorvan::VertexPath> Track::XZVertexPath() {
    if (!xzVertexPath) UpdateXZVertexPath();
    return xzVertexPath;
}

void Track::UpdateXZVertexPath() {
    // Without a path the earlier shadow, if there is one, stays in use.
    if (const auto path = Path()) SetXZVertexPath(std::make_shared<Dorvan::VertexPath>(path->GetXZPath(&transform())));
}

float Track::GroundLength() {
    const auto ground = XZVertexPath();
    return ground ? ground->length : 0;
}

void Track::OnModified() {
    // The order matters: the bake measures along the new shadow, and the listeners bend their
    // meshes with the new table.
    UpdateXZVertexPath();
    sampler.Bake(*this);
    OnTrackModified.Raise();
}

void Track::EnsureSamplerReady() {
    // A filled table counts as ready even if the path has changed since; OnModified is what renews
    // it.
    if (!sampler.IsInitialized()) sampler.Bake(*this);
}

float Track::StartDistance() const {
    return startLine ? startLine->trackPosition.z : 0;
}

float Track::FinishDistance() const {
    return finishLine ? finishLine->trackPosition.z : 0;
}

int Track::GetLapNumber(float distanceTravelled) const {
    // With the start at 10 and the finish at 110, distances from 10 up to just under 110 are lap
    // 1, 110 is lap 2, and 5, before the start line, is lap 0. Lines that coincide or are not set
    // give 1, which also avoids a division by zero.
    return Length() <= 0 ? 1 : FloorToInt(std::floor((distanceTravelled - StartDistance()) / Length()) + 1);
}

float Track::GetPathTimeAtXZPathDistance(float distance) {
    const auto ground = XZVertexPath();
    const auto path = Path();
    // The shadow's vertex numbers only mean something on a path of as many vertices.
    if (!ground || !path || ground->NumPoints() != path->NumPoints()) return 0;
    // Finds the two shadow vertices around the distance and how far it lies between them, then
    // blends the 3D path's times at the same two vertices. Halfway between vertices with path
    // times 0.40 and 0.44 gives 0.42.
    return ground->CalculatePercentOnPathData(ground->TimeAtDistance(distance), Stop).Interpolate(path->times);
}

TrackPathSampler::Sample Track::EvaluateAtDistance(float distance) {
    const auto path = Path();
    if (!path) return {};
    const float time = GetPathTimeAtXZPathDistance(distance);
    return {path->GetPointAtTime(time, Stop), path->GetDirection(time, Stop)};
}

TrackPathSampler::Sample Track::GetSampledDataAtDistance(float distance) {
    EnsureSamplerReady();
    return sampler.GetSampleAtDistance(distance);
}

Quat Track::PathRotation(float distance) {
    const auto path = Path();
    return path ? path->GetRotation(GetPathTimeAtXZPathDistance(distance), Stop) : kIdentity;
}

Vec3 Track::TrackToWorldPoint(Vec3 trackPoint, bool usePathOrientation) {
    if (!Path()) return trackPoint;
    const TrackPathSampler::Sample sample = EvaluateAtDistance(trackPoint.z);
    if (!usePathOrientation) return sample.Offset(trackPoint.x, trackPoint.y);
    // z is used up in finding the sample, so just x and y are turned. On a climbing road this y
    // leans back with the slope, while Offset above goes straight up.
    return sample.position + PathRotation(trackPoint.z) * Vec3(trackPoint.x, trackPoint.y, 0);
}

Quat Track::TrackToWorldRotation(Quat rotation, float distance, bool usePathOrientation) {
    if (usePathOrientation) return PathRotation(distance) * rotation;
    const auto ground = XZVertexPath();
    return ground ? ground->GetRotationAtDistance(distance, Loop) * rotation : rotation;
}

void Track::TrackToWorldTransform(Transform& target, bool usePathOrientation) {
    // The pose is read before it is replaced, and a second call would take the world pose for
    // track coordinates and bend it again.
    const Vec3 trackPoint = target.Position();
    target.SetPositionAndRotation(TrackToWorldPoint(trackPoint, usePathOrientation),
                                  TrackToWorldRotation(target.Rotation(), trackPoint.z, usePathOrientation));
}

Vec3 Track::TrackToWorldVector(Vec3 vector, float distance) {
    return FromToRotation(kForward, TrackDirection(distance)) * vector;
}

// Undoes TrackToWorldVector when usePathOrientation is off; when it is on, the path's full
// rotation is undone instead, climb and roll included.
Vec3 Track::InverseTrackToWorldVector(Vec3 vector, float distance, bool usePathOrientation) {
    return Inverse(usePathOrientation ? PathRotation(distance) : FromToRotation(kForward, TrackDirection(distance))) *
           vector;
}

Vec3 Track::TrackToWorldPointXZ(Vec3 trackPoint) {
    const auto ground = XZVertexPath();
    if (!ground) return trackPoint;
    const TrackPathSampler::Sample sample{ground->GetPointAtDistance(trackPoint.z, Stop), TrackDirection(trackPoint.z)};
    return sample.Offset(trackPoint.x, trackPoint.y);
}

void Track::TrackToWorldDeform(const Handle<MeshFilter>& filter) {
    if (filter && filter->sharedMesh) TrackToWorldDeform(*filter->sharedMesh, filter->transform());
}

// Needs a straight mesh each time, since a mesh that is bent already would have its bent positions
// read as track coordinates. With both transforms at identity, a vertex at (2, 0, 50), where the
// path is at (30, 1, 40) heading +x, moves to (30, 1, 38); channel 1 gets (2, 50) and channel 2
// gets (1, 0).
void Track::TrackToWorldDeform(Mesh& mesh, const Transform& space) {
    EnsureSamplerReady();
    const Mat4 toWorld = space.LocalToWorld();
    const Mat4 toLocal = space.WorldToLocal();
    const Mat4 toTrack = transform().WorldToLocal() * toWorld;
    const Vec3 straightAhead = transform().Forward();

    mesh.Edit([&](MeshData& data) {
        data.uv[1].resize(data.positions.size());
        data.uv[2].resize(data.positions.size());
        for (std::size_t i = 0; i < data.positions.size(); ++i) {
            const Vec3 straight = TransformPoint(toTrack, data.positions[i]);
            const TrackPathSampler::Sample sample = sampler.GetSampleAtDistance(straight.z);
            data.positions[i] = TransformPoint(toLocal, sample.Offset(straight.x, straight.y));
            data.uv[1][i] = {straight.x, straight.z};
            data.uv[2][i] = {sample.direction.x, sample.direction.z};
            if (data.normals.empty()) continue;
            // The normal is turned in world space, where the straight road runs along this
            // object's forward axis and not necessarily along world +z.
            const Quat bend = FromToRotation(straightAhead, sample.direction);
            data.normals[i] = TransformVector(toLocal, bend * TransformVector(toWorld, data.normals[i]));
        }
    });
}

Vec3 Track::TrackPosition(float distance) {
    const auto path = Path();
    // The time has already stopped at the end before Loop folds it to the start. On 100 m of
    // ground, 130 therefore gives the start and not the point at 30; TrackDistance wraps a
    // distance beforehand.
    return path ? path->GetPointAtTime(GetPathTimeAtXZPathDistance(distance), Loop) : kZero;
}

Vec3 Track::TrackDirection(float distance) {
    const auto ground = XZVertexPath();
    return ground ? ground->GetDirectionAtDistance(distance, Loop) : kForward;
}

float Track::TrackDistance(float distance) {
    const float length = GroundLength();
    return length > 0 ? Dorvan::VertexPath::Repeat(distance, length) : 0;
}

float Track::EaseOutQuad(float t) {
    t = Clamp01(t);
    // Two parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? 2 * t * t : t * (4 - 2 * t) - 1;
}

}  // namespace vantrel
