/*
 * Builds a tube mesh along a sagging curve through the cable points and keeps it up to date by
 * comparing hashes. GenerateMesh first makes sure that the mesh exists and is shown, then traces
 * the centre line into `built.curvePoints` and wraps rings of vertices round it, and last stores
 * the hash that OnFrame compares. OnDisable gives the filter back the mesh it had and destroys the
 * built one.
 */
#include "dorvan/scatter/CableMeshGenerator.h"

#include "dorvan/cache/SettingsHash.h"
#include "engine/gfx/MeshIndices.h"
#include "engine/gfx/MeshRenderer.h"

namespace vantrel::Dorvan {
namespace {

// Two segments put a sample at the middle of even the shortest span, where the sag is greatest.
constexpr int kMinSpanSegments = 2;
constexpr float kMinSegmentLength = 0.01f;  ///< m; a length of 0 would ask for endless segments

}  // namespace

void CableMeshGenerator::OnFrame() {
    const bool updates = Time::IsPlaying() ? updateAtRuntime : updateInEditMode;
    // An empty `lastBuildHash` differs from any hash, so an edit leads to a rebuild even if the
    // hash comes out the same. The hash is worked out only while updates are on.
    if (updates && built.lastBuildHash != BuildHash()) GenerateMesh();
}

void CableMeshGenerator::OnDisable() {
    // The filter is given its mesh back before the built one is destroyed, so that it is not left
    // showing a destroyed mesh.
    if (const auto filter = GetComponent<MeshFilter>(); filter && showsBuiltMesh) filter->sharedMesh = authoredMesh;
    showsBuiltMesh = false;
    Destroy(built.mesh.Release());
}

void CableMeshGenerator::SetUp() {
    if (!GetComponent<MeshFilter>()) object().AddComponent<MeshFilter>();
    if (!GetComponent<MeshRenderer>()) object().AddComponent<MeshRenderer>();
    if (!built.mesh) built.mesh = CreateOwned<Mesh>(MeshData(), "ProceduralCable");
    Handle<Mesh>& shown = GetComponent<MeshFilter>()->sharedMesh;
    if (shown == built.mesh) return;
    // Only a mesh met while the built one is not on show counts as authored. In a copied component
    // the flag is already set, so the filter's current mesh is replaced without being recorded.
    if (!showsBuiltMesh) authoredMesh = shown;
    shown = built.mesh;
    showsBuiltMesh = true;
}

// Whatever shapes the tube has to be added here, or OnFrame will not notice that it changed. The
// object's own matrix counts because the curve is stored in local space, so a move of the object
// alone shifts the points relative to it.
int32_t CableMeshGenerator::BuildHash() const {
    SettingsHash hash;
    hash.Add(radius).Add(radialSegments).Add(sagAmplitude).Add(sagDirection).Add(targetSegmentLength);
    hash.Add(transform().LocalToWorld()).Add(cablePoints.size());
    for (const Handle<Transform>& point : cablePoints) point ? hash.Add(point->Position()) : hash.Add(0);
    return hash.Value();
}

void CableMeshGenerator::GenerateMesh() {
    SetUp();
    TraceCurve();
    // WriteTube relies on both limits: it reads the point before `ahead`, which one point does not
    // have, and divides by `radialSegments`.
    if (built.curvePoints.size() < 2 || radialSegments < 1) {
        built.mesh->Clear();
    } else {
        built.mesh->Edit([this](MeshData& tube) { WriteTube(tube); });
    }
    // Stored after a cleared mesh as well, so that a cable with too few points is not rebuilt
    // every frame.
    built.lastBuildHash = BuildHash();
}

void CableMeshGenerator::TraceCurve() {
    built.curvePoints.clear();
    const auto add = [this](const Vec3& point) {
        built.curvePoints.push_back(transform().InverseTransformPoint(point));
    };
    const Vec3 sag = Normalized(sagDirection) * sagAmplitude;
    for (size_t span = 1; span < cablePoints.size(); ++span) {
        if (!cablePoints[span - 1] || !cablePoints[span]) continue;
        const Vec3 from = cablePoints[span - 1]->Position();
        const Vec3 to = cablePoints[span]->Position();
        const int segments = std::max(kMinSpanSegments,
                                      CeilToInt(Distance(from, to) / std::max(targetSegmentLength, kMinSegmentLength)));
        // The end of the span is left out because the next span starts there; the last point of
        // all is added after the loop. A span of 2.2 m at 0.5 m per segment gives ceil(4.4) = 5
        // samples, at t = 0, 0.2, 0.4, 0.6 and 0.8.
        for (int i = 0; i < segments; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(segments);
            // The factor is a parabola, 0 at both ends and 1 at t = 0.5; at t = 0.4 it is 0.96.
            add(Lerp(from, to, t) + sag * (4 * t * (1 - t)));
        }
    }
    if (!cablePoints.empty() && cablePoints.back()) add(cablePoints.back()->Position());
}

void CableMeshGenerator::WriteTube(MeshData& tube) const {
    const std::vector<Vec3>& curve = built.curvePoints;
    tube.positions.clear();
    tube.normals.clear();
    for (size_t ring = 0; ring < curve.size(); ++ring) {
        // The last ring has no point ahead and takes the direction of the final segment: with 3
        // points, `ahead` is 1, 2, 2.
        const size_t ahead = std::min(ring + 1, curve.size() - 1);
        const Vec3 direction = Normalized(curve[ahead] - curve[ahead - 1]);
        const Quat frame = LookRotation(direction == kZero ? kForward : direction);
        // The first vertex of a ring is repeated at its end to close the seam, so 8 segments make
        // 9 vertices. The grid width below has to match.
        for (int side = 0; side <= radialSegments; ++side) {
            const float angle = static_cast<float>(side) / static_cast<float>(radialSegments) * 2 * kPi;
            const Vec3 offset = frame * Vec3(std::cos(angle), std::sin(angle), 0) * radius;
            tube.positions.push_back(curve[ring] + offset);
            tube.normals.push_back(Normalized(offset));
        }
    }
    // A grid that is rolled up in this sense faces inwards.
    tube.Triangles() = GridTriangles(radialSegments + 1, static_cast<int>(curve.size()));
    // Reversing the whole list flips the winding of each triangle: 0 1 2, 3 4 5 becomes 5 4 3, 2 1
    // 0.
    std::ranges::reverse(tube.Triangles());
    tube.indexFormat = IndexFormatFor(tube.positions.size());
}

}  // namespace vantrel::Dorvan
