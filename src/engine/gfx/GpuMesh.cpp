/*
 * Uploads a mesh into OpenGL buffers, sorts the triangles of each submesh into clusters that lie
 * close together, and picks for a view the runs of indices to draw. The constructor lays out the
 * inputs before it uploads vertices, and builds the clusters, whose order decides that of the
 * index buffer, before it uploads indices. Visible relies on that order: clusters that follow each
 * other there can share one draw. When vertices move, the vertex buffer is refilled and the
 * cluster bounds are replaced, while layout and indices stay.
 */
#include "engine/gfx/GpuMesh.h"

#include <cstring>

#include "engine/gfx/DrawContext.h"
#include "engine/gfx/Mesh.h"

namespace vantrel {
namespace {

constexpr size_t kMaxClusterTriangles = 192;
/// Big triangles fill many pixels each, so it pays to tell them apart in groups down to this many and this wide.
constexpr size_t kMinClusterTriangles = 16;
constexpr float kMinClusterWidth = 12;
/// Submeshes that are smaller than both are drawn whole, in their own order.
constexpr size_t kMinClusteredTriangles = 1024;
constexpr float kMinClusteredWidth = 60;
/// Neighbouring clusters share a draw up to this size; longer runs would spoil the order from front to back.
constexpr size_t kMaxRunIndices = size_t{3} * 1024;

struct Triangle {
    Vec3 center;
    size_t firstIndex;
};

/// Halves the triangles along their longest side until the groups are small enough, and visits those.
template <class Visit>
void Partition(std::span<Triangle> triangles, Visit& visit) {
    // The count is tested first, so the recursion ends even when all centers coincide. 1000
    // triangles become 500, 250, 125; those 125 stay together if their centers span at most 12,
    // and are otherwise split on, at the furthest into groups of 15 or 16.
    if (triangles.size() <= kMinClusterTriangles) return visit(triangles);
    Vec3 min(kInfinity);
    Vec3 max(-kInfinity);
    for (const Triangle& triangle : triangles) {
        min = glm::min(min, triangle.center);
        max = glm::max(max, triangle.center);
    }
    const Vec3 size = max - min;
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    if (triangles.size() <= kMaxClusterTriangles && size[axis] <= kMinClusterWidth) return visit(triangles);
    const size_t half = triangles.size() / 2;
    std::nth_element(triangles.begin(), triangles.begin() + static_cast<ptrdiff_t>(half), triangles.end(),
                     [axis](const Triangle& a, const Triangle& b) { return a.center[axis] < b.center[axis]; });
    Partition(triangles.first(half), visit);
    Partition(triangles.subspan(half), visit);
}

}  // namespace

// The upload waits until the mesh is asked for, so several moves of the vertices before that cost
// one upload. A new GpuMesh reads the current data anyway, which is why the flag is cleared on
// both paths.
const GpuMesh& Mesh::Gpu() const {
    if (!gpu) {
        gpu = std::make_shared<GpuMesh>(data);
    } else if (verticesMoved) {
        gpu->UpdateVertices(data, bounds);
    }
    verticesMoved = false;
    return *gpu;
}

// Short indices serve up to 65535 vertices: the highest index is then 65534, and 65535, which
// OpenGL ES can take as a primitive restart, stays free. The extents are set before the body runs
// because AddSubMesh reads them.
GpuMesh::GpuMesh(const MeshData& data)
    : wideIndices(data.indexFormat == IndexFormat::UInt32 || data.positions.size() > UINT16_MAX),
      extents(Bounds::Around(data.positions).extents) {
    std::vector<uint32_t> indices;
    indices.reserve(data.IndexCount());
    for (const std::vector<uint32_t>& source : data.subMeshes) AddSubMesh(source, data.positions, indices);
    DescribeLayout(data);
    UploadVertices(data, GL_STATIC_DRAW);
    UploadIndices(indices);
    Bind();
    DescribeVertices();
}

// Expects the streams that the mesh was built with, as inputs and stride are not described anew.
// The clusters' own bounds no longer fit the moved vertices, so each takes the declared ones, and
// they are culled together or not at all.
void GpuMesh::UpdateVertices(const MeshData& data, const Bounds& declared) {
    UploadVertices(data, GL_DYNAMIC_DRAW);
    for (SubMesh& subMesh : subMeshes) {
        for (Cluster& cluster : subMesh.clusters) cluster.bounds = declared;
    }
    extents = declared.extents;
}

void GpuMesh::DescribeVertices() const {
    // An attribute pointer takes the array buffer that is bound at that moment, so this precedes
    // the loop. The element buffer is recorded in the bound vertex array itself.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Get());
    for (const auto& [attribute, floats, offset] : inputs) Gl::PointAttribute(attribute, floats, stride, offset);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Get());
}

void GpuMesh::BindInstanced(const ComputeBuffer* records, const GlName& matrices) const {
    instanced.Bind(records, matrices, [this] { DescribeVertices(); });
}

void GpuMesh::AddSubMesh(std::span<const uint32_t> source, std::span<const Vec3> positions,
                         std::vector<uint32_t>& indices) {
    SubMesh& subMesh = subMeshes.emplace_back(SubMesh{Range{indices.size(), source.size()}});
    std::vector<Triangle> triangles;
    triangles.reserve(source.size() / 3);
    for (size_t i = 0; i + 2 < source.size(); i += 3) {
        const Vec3 center = (positions[source[i]] + positions[source[i + 1]] + positions[source[i + 2]]) / 3.0f;
        // A NaN would break the ordering that nth_element needs, so such a center counts as the
        // origin; the triangle itself is kept.
        triangles.push_back({IsFinite(center) ? center : kZero, i});
    }
    std::vector<Vec3> corners;
    auto addCluster = [&](std::span<Triangle> group) {
        // The authored order is the one in which neighbours share vertices.
        std::ranges::sort(group, {}, &Triangle::firstIndex);
        // Taken before the indices are added: after 600 indices, 20 triangles get {600, 60} and
        // the next cluster starts at 660.
        const Range range{indices.size(), 3 * group.size()};
        corners.clear();
        for (const Triangle& triangle : group) {
            for (const uint32_t index : source.subspan(triangle.firstIndex, 3)) {
                indices.push_back(index);
                corners.push_back(positions[index]);
            }
        }
        // Measured from the corners and not the centers, so that large triangles lie wholly
        // inside.
        subMesh.clusters.push_back({range, Bounds::Around(corners)});
    };
    // Extents are half sizes, so twice their length is the diagonal of the whole mesh. 300
    // triangles with extents (10, 10, 10) give 34.6 and stay one cluster; (20, 20, 20) gives 69.3
    // and is partitioned.
    const bool isSmall = triangles.size() < kMinClusteredTriangles && 2 * Length(extents) < kMinClusteredWidth;
    if (isSmall) return addCluster(triangles);
    Partition(triangles, addCluster);
}

namespace {

/// Calls `visit(attribute, bytes, size of one value)` for each of the streams that the data has, in their order within
/// a vertex.
template <class Visit>
void VisitStreams(const MeshData& data, const Visit& visit) {
    const auto add = [&]<class T>(GLuint attribute, const std::vector<T>& values) {
        // Skipping empty streams keeps the visits in step with the entries of inputs, which
        // UploadVertices pairs by index.
        if (!values.empty()) visit(attribute, std::as_bytes(std::span(values)), sizeof(T));
    };
    add(Gl::kPosition, data.positions);
    add(Gl::kNormal, data.normals);
    add(Gl::kTangent, data.tangents);
    add(Gl::kColor, data.colors);
    for (GLuint channel = 0; channel < MeshData::kUvChannels; ++channel) add(Gl::kUv0 + channel, data.uv[channel]);
    add(Gl::kCustom, data.custom);
}

}  // namespace

void GpuMesh::DescribeLayout(const MeshData& data) {
    // Interleaved, so that where each input lies within a vertex depends on which inputs the mesh has and not on how
    // many vertices it has: a driver compiles its vertex fetch anew for every arrangement that it meets.
    VisitStreams(data, [this](GLuint attribute, std::span<const std::byte>, size_t size) {
        // The stride so far is the offset of the next input: after a 12-byte position, the second
        // one starts at 12.
        inputs.push_back({attribute, static_cast<int>(size / sizeof(float)), stride});
        stride += size;
    });
}

void GpuMesh::UploadVertices(const MeshData& data, GLenum usage) {
    std::vector<std::span<const std::byte>> streams;
    VisitStreams(data, [&](GLuint, std::span<const std::byte> bytes, size_t) { streams.push_back(bytes); });
    const size_t vertices = data.positions.size();
    // Starts as zeros, which remain for vertices beyond the end of a stream that is shorter than
    // the positions.
    std::vector<std::byte> bytes(vertices * stride);
    for (size_t i = 0; i < inputs.size(); ++i) {
        const size_t size = static_cast<size_t>(inputs[i].floats) * sizeof(float);
        const size_t count = std::min(vertices, streams[i].size() / size);
        for (size_t vertex = 0; vertex < count; ++vertex) {
            std::memcpy(&bytes[vertex * stride + inputs[i].offset], &streams[i][vertex * size], size);
        }
    }
    Gl::Fill(vertexBuffer, bytes, usage);
    DrawContext::Current().stats.vertexBytesUploaded += std::ssize(bytes);
}

void GpuMesh::UploadIndices(std::span<const uint32_t> indices) {
    DrawContext::Current().stats.indexBytesUploaded += std::ssize(indices) * (wideIndices ? 4 : 2);
    if (wideIndices) return Gl::Fill(indexBuffer, std::as_bytes(indices), GL_STATIC_DRAW);
    // Loses nothing as long as the indices refer to existing vertices.
    const std::vector<uint16_t> narrow(indices.begin(), indices.end());
    Gl::Fill(indexBuffer, std::as_bytes(std::span(narrow)), GL_STATIC_DRAW);
}

void GpuMesh::Visible(int subMesh, const Mat4& objectToClip, const Bounds& declared,
                      const std::function<ShadowLookups(const Bounds&)>& shadowsOn, std::vector<Run>& runs) const {
    runs.clear();
    // Planes taken from this matrix lie in object space, so the bounds are tested without being
    // transformed.
    const Frustum frustum = Frustum::FromMatrix(objectToClip);
    // Widens each cluster by what the declared bounds exceed the mesh's own: extents (1, 1, 1) and
    // declared (3, 1, 0.5) give (2, 0, 0). The clamp keeps smaller declared bounds from shrinking
    // clusters.
    const Vec3 margin = glm::max(declared.extents - extents, kZero);
    for (const auto& [range, bounds] : subMeshes[static_cast<size_t>(subMesh)].clusters) {
        const Bounds grown{bounds.center, bounds.extents + margin};
        if (!frustum.Intersects(grown)) continue;
        const ShadowLookups shadows = shadowsOn(grown);
        Run* last = runs.empty() ? nullptr : &runs.back();
        // A culled cluster in between leaves a gap, which ends the run. The limit is tested before
        // adding, so a run of 3069 indices can still take 576 more.
        if (last && last->start + last->count == range.start && last->count < kMaxRunIndices &&
            last->shadows == shadows) {
            last->count += range.count;
        } else {
            // The depth is that of the first cluster's center and stays so as the run grows.
            runs.push_back({range, shadows, (objectToClip * Vec4(bounds.center, 1)).z});
        }
    }
    // Runs with equal shadow lookups come together, and among them the nearer go first, so that
    // the depth test can discard what lies behind.
    std::ranges::stable_sort(runs, [](const Run& a, const Run& b) {
        return a.shadows != b.shadows ? a.shadows > b.shadows : a.depth < b.depth;
    });
}

}  // namespace vantrel
