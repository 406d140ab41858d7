/*
 * Builds, edits and checks triangle meshes that are stored as parallel vertex streams plus one
 * index list per submesh. Work that must treat the streams alike goes through one shared visitor,
 * so a new stream has to be added there to be extracted, merged and validated. Appending takes a
 * private copy of the source, transforms it, and then joins it to the target with its indices
 * moved past the vertices already there. Transforming and appending do not run the validation
 * themselves.
 */
#include "engine/gfx/MeshData.h"

#include <stdexcept>

namespace vantrel {
namespace {

/// Calls `visit(streamOfA, streamOfB, defaultValue)` for every vertex stream.
template <class A, class B, class Visit>
void ForEachStream(A& a, B& b, Visit visit) {
    visit(a.positions, b.positions, kZero);
    visit(a.normals, b.normals, kUp);
    visit(a.tangents, b.tangents, Vec4(1, 0, 0, 1));
    visit(a.colors, b.colors, kWhite);
    for (size_t channel = 0; channel < MeshData::kUvChannels; ++channel) visit(a.uv[channel], b.uv[channel], Vec2());
    visit(a.custom, b.custom, Vec4());
}

template <class Visit>
void ForEachTriangle(const MeshData& mesh, Visit visit) {
    for (const std::vector<uint32_t>& indices : mesh.subMeshes) {
        // Writing the test as i + 2 keeps an empty list from wrapping below zero and leaves out a
        // partial triangle: 5 indices give one visit.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) visit(indices[i], indices[i + 1], indices[i + 2]);
    }
}

/// Unlike `Normalized`, keeps the direction of the tiny vectors that small triangles give.
Vec3 Direction(const Vec3& v) {
    const float length = Length(v);
    // A zero vector stays zero here, where the division would give NaN.
    return length > 0 ? v / length : kZero;
}

/// One submesh with only the vertices that it uses, in their order.
MeshData ExtractSubMesh(const MeshData& source, size_t subMesh) {
    const std::vector<uint32_t>& indices = source.subMeshes.at(subMesh);
    // Holds a used flag first and the new number afterwards. For the indices 5, 2, 5 the flags
    // mark 2 and 5, `used` becomes 2, 5, and the rewritten triangle is 1, 0, 1.
    std::vector<uint32_t> newIndex(source.positions.size());
    // The checked access throws for an index beyond the positions, so the unchecked lookup at the
    // end stays in range.
    for (const uint32_t index : indices) newIndex.at(index) = 1;
    std::vector<uint32_t> used;
    for (uint32_t index = 0; index < newIndex.size(); ++index) {
        if (newIndex[index] == 0) continue;
        // Each flag is read just before it is overwritten, so the new number 0 of the first used
        // vertex is not mistaken for an unused one.
        newIndex[index] = static_cast<uint32_t>(used.size());
        used.push_back(index);
    }

    MeshData part;
    ForEachStream(part, source, [&](auto& to, const auto& from, const auto&) {
        // A stream that the source lacks stays empty, which leaves the choice of defaults to
        // Merge.
        if (from.empty()) return;
        to.reserve(used.size());
        for (const uint32_t index : used) to.push_back(from.at(index));
    });
    std::vector<uint32_t>& triangles = part.Triangles();
    for (const uint32_t index : indices) triangles.push_back(newIndex[index]);
    return part;
}

// `part` is taken by value, because it is transformed in place. The caller's mesh stays as it was,
// and a mesh can even be appended to itself.
void Merge(MeshData& target, MeshData part, const Mat4& matrix, size_t firstSubMesh) {
    part.Transform(matrix);
    // Must be read before the streams are joined, since the positions grow with them.
    const size_t base = target.positions.size();
    ForEachStream(target, part, [&](auto& to, const auto& from, const auto& fill) {
        if (to.empty() && from.empty()) return;
        // Pads what the target lacks, then what the part lacks. With 4 target vertices without
        // colours and 3 coloured ones in the part, this gives 4 white entries and then the 3
        // copied ones; the other way round, the last 3 are white.
        to.resize(base, fill);
        to.insert(to.end(), from.begin(), from.end());
        to.resize(base + part.positions.size(), fill);
    });
    // Only ever grows the list. Putting one submesh at number 3 of a mesh that has one leaves
    // numbers 1 and 2 empty.
    target.subMeshes.resize(std::max(target.subMeshes.size(), firstSubMesh + part.subMeshes.size()));
    for (size_t subMesh = 0; subMesh < part.subMeshes.size(); ++subMesh) {
        std::vector<uint32_t>& indices = target.subMeshes[firstSubMesh + subMesh];
        for (const uint32_t index : part.subMeshes[subMesh]) indices.push_back(static_cast<uint32_t>(base + index));
    }
}

}  // namespace

Mat3 NormalMatrix(const Mat4& matrix) {
    const Mat3 m(matrix);
    // The cross products form the cofactor matrix, which is the inverse transpose times the
    // determinant and needs no division. Scaling x by 2 gives the diagonal 1, 2, 2, in the same
    // proportion as 0.5, 1, 1. The sign undoes the flip that a negative determinant brings in.
    return Mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * Sign(glm::determinant(m));
}

std::vector<uint32_t>& MeshData::Triangles() {
    if (subMeshes.empty()) subMeshes.emplace_back();
    return subMeshes.front();
}

std::vector<uint32_t> MeshData::AllTriangles() const {
    std::vector<uint32_t> all;
    all.reserve(IndexCount());
    for (const std::vector<uint32_t>& indices : subMeshes) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

size_t MeshData::IndexCount() const {
    size_t count = 0;
    for (const std::vector<uint32_t>& indices : subMeshes) count += indices.size();
    return count;
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), kZero);
    ForEachTriangle(*this, [&](uint32_t a, uint32_t b, uint32_t c) {
        // The cross product is as long as twice the triangle's area, so plain summing does the
        // weighting. The checked reads throw for a bad index before `normals` is written.
        const Vec3 normal = cross(positions.at(b) - positions.at(a), positions.at(c) - positions[a]);
        for (const uint32_t corner : {a, b, c}) normals[corner] += normal;
    });
    // A vertex that no triangle uses, or whose triangles cancel out, ends with a zero normal.
    for (Vec3& normal : normals) normal = Direction(normal);
}

void MeshData::RecalculateTangents() {
    tangents.clear();
    if (normals.size() != positions.size() || uv[0].size() != positions.size()) return;
    std::vector<Vec3> alongU(positions.size());
    std::vector<Vec3> alongV(positions.size());
    ForEachTriangle(*this, [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vec3 edge1 = positions.at(b) - positions.at(a);
        const Vec3 edge2 = positions.at(c) - positions[a];
        const Vec2 step1 = uv[0][b] - uv[0][a];
        const Vec2 step2 = uv[0][c] - uv[0][a];
        // Stands in for dividing by the determinant of the uv steps, so that mirrored uvs still
        // give the direction in which u grows. For edges +x and +y with steps (-1, 0) and (0, 1)
        // the sign is -1, and `alongU` becomes -x.
        const float orientation = Sign(step1.x * step2.y - step2.x * step1.y);
        for (const uint32_t corner : {a, b, c}) {
            alongU[corner] += (edge1 * step2.y - edge2 * step1.y) * orientation;
            alongV[corner] += (edge2 * step1.x - edge1 * step2.x) * orientation;
        }
    });
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vec3 tangent = Direction(ProjectOnPlane(alongU[i], normals[i]));
        // w records whether normal x tangent points along growing v. In the mirrored example the
        // normal is +z and the tangent -x, so the product is -y while v grows along +y, and w is
        // -1.
        tangents.emplace_back(tangent, Sign(dot(cross(normals[i], tangent), alongV[i])));
    }
}

void MeshData::Transform(const Mat4& matrix) {
    // An exact identity leaves every value untouched, with no renormalising; this is the default
    // matrix of Append.
    if (matrix == Mat4(1)) return;
    const Mat3 linear(matrix);
    const float handedness = Sign(glm::determinant(linear));
    const Mat3 normalMatrix = NormalMatrix(matrix);
    for (Vec3& position : positions) position = TransformPoint(matrix, position);
    for (Vec3& normal : normals) normal = Direction(normalMatrix * normal);
    // Tangents lie in the surface and so follow the linear part, not the normal matrix. A
    // mirroring matrix reverses the cross product that rebuilds the bitangent, hence the change of
    // w.
    for (Vec4& tangent : tangents) tangent = Vec4(Direction(linear * Vec3(tangent)), tangent.w * handedness);
    if (handedness > 0) return;
    for (std::vector<uint32_t>& indices : subMeshes) {
        // Swapping two corners turns (a, b, c) into (a, c, b), which reverses the winding that the
        // mirroring has turned inside out.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
}

void MeshData::AppendSubMesh(const MeshData& source, size_t sourceSubMesh, const Mat4& matrix, size_t targetSubMesh) {
    // The extraction finishes before the target is touched, so `source` may be this mesh, and a
    // submesh number out of range throws with nothing changed.
    Merge(*this, ExtractSubMesh(source, sourceSubMesh), matrix, targetSubMesh);
}

void MeshData::Append(const MeshData& source, const Mat4& matrix) {
    Merge(*this, source, matrix, 0);
}

void MeshData::Validate() const {
    ForEachStream(*this, *this, [&](const auto& stream, const auto&, const auto&) {
        if (!stream.empty() && stream.size() != positions.size()) {
            throw std::invalid_argument("A vertex stream of the mesh is not as long as its positions.");
        }
    });
    for (const std::vector<uint32_t>& indices : subMeshes) {
        if (indices.size() % 3 != 0) throw std::invalid_argument("A submesh ends in a partial triangle.");
        // The test for an empty list has to come first, as the maximum of an empty range is
        // undefined.
        if (!indices.empty() && std::ranges::max(indices) >= positions.size()) {
            throw std::invalid_argument("An index of the mesh names no vertex.");
        }
    }
}

}  // namespace vantrel
