/// Geometry as plain values, which any thread may build.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace vantrel {

/// The width of the indices on the GPU. A mesh with more vertices than 16 bits can count is widened regardless.
enum class IndexFormat { UInt16, UInt32 };

/// Turns normals as the inverse transpose does, up to their length, and still exists when an axis is flattened.
Mat3 NormalMatrix(const Mat4& matrix);

/// Each vertex stream is either empty or as long as `positions`.
struct MeshData {
    static constexpr size_t kUvChannels = 4;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;  ///< w is the sign of the bitangent
    std::vector<Color> colors;
    std::array<std::vector<Vec2>, kUvChannels> uv;
    std::vector<Vec4> custom;  ///< four values a vertex that mean what the shader makes of them (`inCustom`)
    /// Three indices a triangle (a, b, c), whose front normal is (b - a) x (c - a); one list a material.
    std::vector<std::vector<uint32_t>> subMeshes;
    IndexFormat indexFormat = IndexFormat::UInt16;

    /// The indices of submesh 0, which is added if there is none.
    std::vector<uint32_t>& Triangles();
    /// The indices of all submeshes, one after the other.
    std::vector<uint32_t> AllTriangles() const;
    size_t IndexCount() const;

    /// Averages the normals of the triangles that share each vertex, weighted by area.
    void RecalculateNormals();
    /// From the normals and uv channel 0; clears the tangents when either is missing.
    void RecalculateTangents();

    /// Moves the geometry, keeping normals perpendicular and, under a mirroring matrix, triangles facing outwards.
    void Transform(const Mat4& matrix);
    /// Adds one submesh of `source`, with only the vertices that it uses, to `targetSubMesh`. Streams that one side
    /// lacks are filled with defaults (white for colours).
    void AppendSubMesh(const MeshData& source, size_t sourceSubMesh, const Mat4& matrix, size_t targetSubMesh);
    /// Adds each submesh of `source` to the submesh of the same number.
    void Append(const MeshData& source, const Mat4& matrix = Mat4(1));

    /// Throws std::invalid_argument for a stream of the wrong length, a partial triangle or an index out of range.
    void Validate() const;
};

}  // namespace vantrel
