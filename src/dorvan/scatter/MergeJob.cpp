/*
 * Stamps every instance of every batch into one mesh. MergeInstances sizes all arrays first, then
 * takes the batches in turn and spreads the copies of each over the cores. Two running offsets,
 * for vertices and for indices, say where a batch begins, and the copy's number gives its place
 * within the batch. The job lives for one turn of that loop, so the code relies on ParallelFor
 * returning only when its copies are written.
 */
#include "dorvan/scatter/MergeJob.h"

#include "engine/core/Jobs.h"

namespace vantrel::Dorvan {
namespace {

constexpr size_t kCopiesPerJobBatch = 8;

/// Writes the copies of one batch. Each copy has its own ranges of the output, so nothing is locked.
struct MergeJob {
    const MergeBatch& batch;
    std::vector<uint32_t> srcTris;
    Mat4 worldToLocal;
    // Undoes the scale that `worldToLocal` puts on normals. It is measured on the matrix's first
    // axis alone, so the parent is taken to be scaled uniformly.
    float worldToLocalScaleRcp;
    size_t vBase;
    size_t tBase;
    MeshData& out;

    void Execute(size_t k) const {
        const InstanceData& instance = batch.instances[k];
        const MeshData& source = batch.source;
        const float scale = instance.UsableScale();
        // The three vectors are columns, which makes this a turn about the y axis. With cosine 0
        // and sine 1, a point on +z lands on +x.
        const Mat3 yaw(Vec3(instance.Cos(), 0, -instance.Sin()), kUp, Vec3(instance.Sin(), 0, instance.Cos()));
        const Mat3 turn = Mat3(worldToLocal) * yaw;
        const Vec3 pivot = TransformPoint(worldToLocal, instance.position);

        const size_t first = vBase + k * source.positions.size();
        for (size_t i = 0; i < source.positions.size(); ++i) {
            out.positions[first + i] = pivot + scale * (turn * source.positions[i]);
        }
        for (size_t i = 0; i < source.normals.size(); ++i) {
            // Leaves a unit normal with length 1 / scale. With a `worldToLocal` scale of 0.5 and a
            // copy of scale 2, `turn` shortens it to 0.5 and the factor is 2 / 2, so the length is
            // 0.5.
            out.normals[first + i] = turn * source.normals[i] * (worldToLocalScaleRcp / scale);
        }
        if (!source.colors.empty()) std::ranges::copy(source.colors, &out.colors[first]);
        if (!source.uv[0].empty()) std::ranges::copy(source.uv[0], &out.uv[0][first]);
        // Indices are moved on to the copy's own vertices. For a source of 4 vertices, a `vBase`
        // of 100 and copy 2, `first` is 108 and source index 3 becomes 111.
        std::ranges::transform(srcTris, out.subMeshes[0].data() + tBase + k * srcTris.size(),
                               [first](uint32_t index) { return static_cast<uint32_t>(first + index); });
    }
};

// Everything gets its final size here, because the jobs write in place and a later reallocation
// would pull the arrays away from under them. The space for indices comes from IndexCount, while
// the offsets advance by the size of AllTriangles, so the two must agree.
MeshData AllocateOutput(std::span<const MergeBatch> batches) {
    const size_t vertices = MergedVertexCount(batches);
    MeshData out{.positions = std::vector<Vec3>(vertices), .normals = std::vector<Vec3>(vertices)};
    size_t indices = 0;
    for (const auto& [source, instances] : batches) {
        if (!source.colors.empty()) out.colors.resize(vertices, kWhite);
        if (!source.uv[0].empty()) out.uv[0].resize(vertices);
        indices += instances.size() * source.IndexCount();
    }
    out.Triangles().resize(indices);
    return out;
}

}  // namespace

size_t MergedVertexCount(std::span<const MergeBatch> batches) {
    size_t vertices = 0;
    for (const auto& [source, instances] : batches) vertices += instances.size() * source.positions.size();
    return vertices;
}

MeshData MergeInstances(std::span<const MergeBatch> batches, const Mat4& worldToLocal) {
    MeshData out = AllocateOutput(batches);
    // The floor keeps the division finite for a collapsed matrix; the result is at most 10000.
    const float scaleRcp = 1 / std::sqrt(std::max(LengthSquared(Vec3(worldToLocal[0])), 1e-8f));
    size_t vBase = 0;
    size_t tBase = 0;
    for (const MergeBatch& batch : batches) {
        const MergeJob job{batch, batch.source.AllTriangles(), worldToLocal, scaleRcp, vBase, tBase, out};
        Jobs::ParallelFor(batch.instances.size(), kCopiesPerJobBatch, [&job](size_t k) { job.Execute(k); });
        // Advanced only after the batch is done: 3 copies of a mesh with 4 vertices move the next
        // batch on by 12.
        vBase += batch.instances.size() * batch.source.positions.size();
        tBase += batch.instances.size() * job.srcTris.size();
    }
    return out;
}

}  // namespace vantrel::Dorvan
