/*
 * Turns layered noise into a grid mesh laid out in track coordinates and bent onto the road.
 * Enabling, a change of children and a track update all lead to the same update, which takes a
 * mesh from the cache or builds and stores one. The height function does not touch the mesh, so it
 * can be queried on its own and agrees with the vertices.
 */
#include "track/TrackTerrain.h"

#include "engine/gfx/MeshIndices.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/math/Noise.h"
#include "track/Track.h"
#include "track/TrackCaches.h"

namespace vantrel {
namespace {

// Shifts the noise along x for each seed, so seed 3 starts at 3000 and samples another patch than
// seed 2.
constexpr float kSeedStride = 1000;

// At least one cell, because `BuildMesh` divides by the result; 12 m in cells of 5 gives 2.
int CellsAlong(float extent, float cellSize) {
    return cellSize > 0 ? std::max(1, RoundToInt(extent / cellSize)) : 1;
}

}  // namespace

void TrackTerrain::OnEnable() {
    TrackSceneTool::OnEnable();
    mf = GetComponent<MeshFilter>();
    UpdateTrackTerrain();
}

void TrackTerrain::OnDestroy() {
    TrackSceneTool::OnDestroy();
    TrackTerrainCache::DestroyUnlessManaged(mesh);
}

void TrackTerrain::UpdateTrackMeshes() {
    const Handle<Track> road = track();
    // Returning before the old mesh is released leaves the filter with a valid mesh when there is
    // no track.
    if (!road || !mf) return;
    TrackTerrainCache::DestroyUnlessManaged(mesh);
    const std::string key = ActiveCacheKey();
    const auto cached = TrackTerrainCache::TryGet(key);
    mf->sharedMesh = mesh = cached ? cached->mesh : BuildMesh(*road);
    if (!cached) TrackTerrainCache::Store(key, {mesh});
}

Vec3 TrackTerrain::GetPosAtXZPos(Vec3 pos) const {
    float sum = 0;
    float amplitude = 1;
    float frequency = noiseFrequency;
    for (int octave = 0; octave < noiseOctaves; ++octave) {
        const Vec2 point(static_cast<float>(seed) * kSeedStride + frequency * pos.x, frequency * pos.z);
        // The constant half is not scaled by the amplitude, so more octaves raise the ground:
        // where the noise is 0, four octaves sum to 2, which is 6 m at a height of 3 and a curve
        // value of 1.
        sum += 0.5f + amplitude * Noise::Simplex(point) * 0.5f;
        amplitude /= 2;
        frequency *= 2;
    }
    const float towardsEdge = width != 0 ? std::abs(pos.x) / (width / 2) : 0;
    return {pos.x, sum * heightCurve.Evaluate(towardsEdge) * height, pos.z};
}

Handle<Mesh> TrackTerrain::BuildMesh(Track& road) const {
    const float length = road.GroundLength();
    const int rows = CellsAlong(length, cellSize);
    const int columns = CellsAlong(width, cellSize);
    const Mat4 toLocal = mf->transform().WorldToLocal();

    MeshData data;
    data.indexFormat = IndexFormat::UInt32;
    for (int row = 0; row <= rows; ++row) {
        const float z = length / static_cast<float>(rows) * static_cast<float>(row);
        const TrackPathSampler::Sample sample = road.GetSampledDataAtDistance(z);
        for (int column = 0; column <= columns; ++column) {
            const float x = -width / 2 + width / static_cast<float>(columns) * static_cast<float>(column);
            data.positions.push_back(TransformPoint(toLocal, sample.Offset(x, GetPosAtXZPos({x, 0, z}).y)));
            data.uv[0].emplace_back(x, z);
        }
    }
    // The vertices were added row by row, across the track first, and the grid's dimensions must
    // be passed in that order. The normals need these triangles, so they come afterwards.
    data.Triangles() = GridTriangles(columns + 1, rows + 1);
    data.RecalculateNormals();
    return Create<Mesh>(std::move(data), "ProceduralTrackTerrain");
}

}  // namespace vantrel
