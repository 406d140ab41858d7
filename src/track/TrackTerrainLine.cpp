/*
 * Casts a row of downward rays across x and joins neighbouring hits into quads, which become a
 * wall or a ribbon. Where two hits differ too much in height, bisection finds the edge from both
 * sides and the gap between them stays open. Each rebuild casts all the rays again and replaces
 * the previous mesh. Fading is separate: it changes only a value on the renderer, so the line has
 * to be built before it is shown.
 */
#include "track/TrackTerrainLine.h"

#include "common/TimingExtensions.h"
#include "engine/gfx/DebugDraw.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Physics.h"

namespace vantrel {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kDebugRaySeconds = 0.05f;
constexpr float kLeastSpacing = 0.001f;  ///< m
// Kept below what 16-bit indices can address; beyond it the mesh switches to 32-bit ones.
constexpr std::size_t kMostNarrowVertices = 65000;

}  // namespace

void TrackTerrainLine::OnEnable() {
    meshFilter = GetComponent<MeshFilter>();
    meshRenderer = GetComponent<MeshRenderer>();
}

void TrackTerrainLine::OnFrame() {
    if (!Time::IsPlaying()) UpdateMesh();
}

void TrackTerrainLine::OnDestroy() {
    Destroy(lineMesh);
}

void TrackTerrainLine::UpdateMesh() {
    if (!meshFilter) return;
    MeshData data;
    // The spacing is clamped so that a zero cell size cannot divide by zero. A width of 10 at 0.5
    // gives 20 segments from 21 rays.
    const int segments = std::max(1, RoundToInt(width / std::max(cellSize, kLeastSpacing)));
    RayHitData previous = PerformRaycast(-width / 2);
    for (int i = 1; i <= segments; ++i) {
        const RayHitData next =
            PerformRaycast(width / static_cast<float>(segments) * static_cast<float>(i) - width / 2);
        // The exchange hands over the old hit and keeps the new one for the next turn, so each ray
        // of the row is cast once.
        Connect(data, std::exchange(previous, next), next);
    }
    data.indexFormat = data.positions.size() > kMostNarrowVertices ? IndexFormat::UInt32 : IndexFormat::UInt16;

    // This object owns the mesh, and outside play mode it is rebuilt every frame, so without this
    // the old ones would pile up.
    Destroy(lineMesh);
    meshFilter->sharedMesh = lineMesh = Create<Mesh>(std::move(data), "RefinedTerrainLine");
}

TrackTerrainLine::RayHitData TrackTerrainLine::PerformRaycast(float x) const {
    const Vec3 origin(x, raycastStartHeight, zPos);
    // The reach is counted from the start height: 250 + 100 = 350 m of ray from y = 100 ends at y
    // = -250.
    const auto hit = Physics::Raycast({origin, kDown}, raycastDownDistance + raycastStartHeight, layerMask,
                                      includeTriggers ? QueryTriggers::Collide : QueryTriggers::Ignore);
    // A miss still yields a point, halfway down the reach below the origin: 100 - 125 = -25. Next
    // to ground at 0 that is a step of 25, so the line breaks off there as at a cliff.
    RayHitData result = hit ? RayHitData{hit->point + kUp * baseLift, hit->normal, x, true}
                            : RayHitData{origin + kDown * (raycastDownDistance / 2), kUp, x, false};
    if (drawDebug) DebugDraw::Line(origin, result.point, Color(1, 0, 0), kDebugRaySeconds);
    return result;
}

TrackTerrainLine::RayHitData TrackTerrainLine::RefineEdge(RayHitData start, float endX) const {
    // The height is fixed at the first hit, so a slope cannot carry the comparison along step by
    // step. `start` stays a point within the allowed step while `endX` closes in; six halvings of
    // 0.5 m leave about 0.008 m.
    const float level = start.point.y;
    for (int i = 0; i < refinementIterations; ++i) {
        const RayHitData middle = PerformRaycast((start.xOffset + endX) / 2);
        if (std::abs(middle.point.y - level) <= maxVerticalStep) {
            start = middle;
        } else {
            endX = middle.xOffset;
        }
    }
    return start;
}

void TrackTerrainLine::Connect(MeshData& data, const RayHitData& from, const RayHitData& to) const {
    if (std::abs(from.point.y - to.point.y) <= maxVerticalStep) return AddSegment(data, from, to);
    const RayHitData nearEdge = RefineEdge(from, to.xOffset);
    const RayHitData farEdge = RefineEdge(to, from.xOffset);
    // If bisection got no further than the ray itself, there is only a sliver to draw, so it is
    // left out.
    if (std::abs(nearEdge.xOffset - from.xOffset) > kLeastSpacing) AddSegment(data, from, nearEdge);
    if (std::abs(to.xOffset - farEdge.xOffset) > kLeastSpacing) AddSegment(data, farEdge, to);
}

void TrackTerrainLine::AddSegment(MeshData& data, const RayHitData& from, const RayHitData& to) const {
    // Read before the corners are added, since the indices are relative to the segment's first
    // vertex. Segments share no vertices, so each can have its own normals and end at a cliff.
    const auto base = static_cast<uint32_t>(data.positions.size());
    AddCorner(data, from, 0);
    AddCorner(data, from, 1);
    AddCorner(data, to, 1);
    AddCorner(data, to, 0);
    for (uint32_t corner : {0, 1, 2, 0, 2, 3}) data.Triangles().push_back(base + corner);
    if (!buildVerticalWall || !doubleSided) return;
    // The same two triangles wound the other way, to be seen from behind.
    for (uint32_t corner : {2, 1, 0, 3, 2, 0}) data.Triangles().push_back(base + corner);
}

void TrackTerrainLine::AddCorner(MeshData& data, const RayHitData& at, float v) const {
    if (buildVerticalWall) {
        data.positions.push_back(at.point + kUp * (wallHeight * v));
    } else {
        // Forward is projected onto the surface so that the ribbon tilts with it; `2 * v - 1`
        // turns 0 and 1 into -1 and 1, one half thickness to either side.
        const Vec3 along = Normalized(ProjectOnPlane(kForward, at.normal));
        data.positions.push_back(at.point + along * (ribbonHalfThickness * (2 * v - 1)) + at.normal * surfaceOffset);
    }
    data.normals.push_back(buildVerticalWall ? kForward : at.normal);
    data.uv[0].emplace_back(InverseLerp(-width / 2, width / 2, at.xOffset), v);
    data.colors.push_back(vertexColor);
}

void TrackTerrainLine::Show() {
    // A fade still running would go on writing its own alpha against the new one.
    StopAllRoutines();
    StartRoutine(FadeIn());
}

Routine TrackTerrainLine::FadeIn() {
    co_await Extensions::Animate(kFadeSeconds, [this](float t) { SetAlpha(t); });
    SetAlpha(1);
}

void TrackTerrainLine::SetAlpha(float alpha) {
    if (meshRenderer) meshRenderer->properties.SetFloat("_Alpha", alpha);
}

}  // namespace vantrel
