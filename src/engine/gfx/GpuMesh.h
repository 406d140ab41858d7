#pragma once

#include <functional>

#include "engine/gfx/Gl.h"
#include "engine/gfx/InstancedArrays.h"
#include "engine/gfx/MeshData.h"
#include "engine/gfx/ShadowLookups.h"

namespace vantrel {

/// A mesh's buffers. The triangles of a big submesh are reordered into compact clusters, each with its bounds, because
/// a mesh that spans a level would otherwise be transformed whole in every frame.
class GpuMesh {
public:
    /// A run of the index buffer.
    struct Range {
        size_t start = 0;
        size_t count = 0;
    };

    /// Clusters that are drawn together.
    struct Run : Range {
        ShadowLookups shadows;
        float depth;
    };

    explicit GpuMesh(const MeshData& data);

    /// Sends the vertices again, for data whose triangles and streams are as they were. Its clusters then cover
    /// `declared`, the mesh's bounds, wherever the vertices go.
    void UpdateVertices(const MeshData& data, const Bounds& declared);

    void Bind() const { glBindVertexArray(vertexArray.Get()); }
    /// Binds the vertices with the inputs of instances: one record from `records` each, or else one matrix from
    /// `matrices`.
    void BindInstanced(const ComputeBuffer* records, const GlName& matrices) const;
    GLenum IndexType() const { return wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT; }
    const void* IndexOffset(const Range& range) const { return Gl::Offset(range.start * (wideIndices ? 4 : 2)); }

    Range Whole(int subMesh) const { return subMeshes[static_cast<size_t>(subMesh)].range; }
    /// Replaces `runs` with those of a submesh that may be seen: by the shadow look-ups that their clusters need, most
    /// first, and then from near to far. `declared` are the mesh's bounds: by as much as they exceed its vertices, the
    /// clusters are grown.
    void Visible(int subMesh, const Mat4& objectToClip, const Bounds& declared,
                 const std::function<ShadowLookups(const Bounds&)>& shadowsOn, std::vector<Run>& runs) const;

private:
    struct Cluster {
        Range range;
        Bounds bounds;
    };

    struct SubMesh {
        Range range;
        std::vector<Cluster> clusters;
    };

    void AddSubMesh(std::span<const uint32_t> source, std::span<const Vec3> positions, std::vector<uint32_t>& indices);
    /// Where each stream goes within a vertex.
    void DescribeLayout(const MeshData& data);
    void UploadVertices(const MeshData& data, GLenum usage);
    void UploadIndices(std::span<const uint32_t> indices);
    /// Points the bound vertex array at the vertices and the indices.
    void DescribeVertices() const;

    /// Where one of the vertices' inputs lies within a vertex.
    struct Input {
        GLuint attribute;
        int floats;
        size_t offset;
    };

    GlName vertexArray = GlName::Generate(GlName::Kind::VertexArray);
    GlName vertexBuffer = GlName::Generate(GlName::Kind::Buffer);
    GlName indexBuffer = GlName::Generate(GlName::Kind::Buffer);
    std::vector<Input> inputs;
    size_t stride = 0;
    mutable InstancedArrays instanced;
    bool wideIndices;
    Vec3 extents;
    std::vector<SubMesh> subMeshes;
};

}  // namespace vantrel
