/*
 * Turns drawing calls into a list of coloured triangles, and that list into mesh data. Pen methods
 * copy the builder with a setting changed, while the copies go on sharing one face list. Surfaces
 * end in `Triangle`, which places them once per copy; `AddSplit` then cuts them to the edge limit,
 * and `AddFace` jitters, paints and stores them. This happens at drawing time, so a new pen leaves
 * the faces already drawn as they are.
 */
#include "content/models/ModelBuilder.h"

#include <algorithm>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshIndices.h"
#include "engine/math/Random.h"

namespace vantrel {
namespace {

constexpr float kLeastDoubledArea = 1e-9f;  ///< m²

/// Random numbers that are the same for all points within about a millimetre of one another.
RandomStream StreamAt(Vec3 point, int seed) {
    // The grid is shifted so that round coordinates do not fall on the borders of its cells.
    constexpr float kGridShift = 0.37f;
    auto hash = static_cast<uint64_t>(seed);
    for (int axis = 0; axis < 3; ++axis) {
        // The floor picks a cell: 0.25 m gives 250.37 and so cell 250, and a small rounding error
        // stays there. Unshifted, 249.9999 would fall into cell 249.
        hash = (hash ^ static_cast<uint32_t>(FloorToInt(point[axis] * 1000 + kGridShift))) * 0x9E3779B97F4A7C15ULL;
        hash ^= hash >> 29U;
    }
    return RandomStream(hash);
}

// Faces that meet must be drawn with the same amount and seed, or their common corners move apart.
Vec3 Displaced(Vec3 point, float amount, int seed) {
    RandomStream random = StreamAt(point, seed);
    for (int axis = 0; axis < 3; ++axis) point[axis] += random.Range(-amount, amount);
    return point;
}

/// The triangles of one flat face are drawn one after another, so a short look back finds the corners they share.
uint32_t VertexFor(MeshData& data, Vec3 position, Vec3 normal, Color color) {
    constexpr std::size_t kLookBack = 24;
    const std::size_t count = data.positions.size();
    for (std::size_t i = count - std::min(count, kLookBack); i < count; ++i) {
        if (data.positions[i] == position && data.colors[i] == color && Distance(data.normals[i], normal) < 1e-3f) {
            return static_cast<uint32_t>(i);
        }
    }
    data.positions.push_back(position);
    data.normals.push_back(normal);
    data.colors.push_back(color);
    return static_cast<uint32_t>(count);
}

}  // namespace

// The new matrix goes on the right, so it acts before those of the parent pen. Copies multiply:
// `MirroredX().Radial(3)` holds six placements and draws a triangle six times. An empty list, as
// from `Radial(0)`, leaves a pen that draws nothing.
ModelBuilder ModelBuilder::Repeated(const std::vector<Mat4>& copies) const {
    std::vector<Mat4> combined;
    for (const Mat4& placement : placements) {
        for (const Mat4& copy : copies) combined.push_back(placement * copy);
    }
    return With(&ModelBuilder::placements, combined);
}

ModelBuilder ModelBuilder::Transformed(const Mat4& matrix) const {
    return Repeated({matrix});
}

ModelBuilder ModelBuilder::At(Vec3 position) const {
    return Transformed(TRS(position));
}

ModelBuilder ModelBuilder::Turned(Vec3 angles) const {
    return Transformed(TRS(kZero, Euler(angles)));
}

ModelBuilder ModelBuilder::Scaled(Vec3 scale) const {
    return Transformed(TRS(kZero, kIdentity, scale));
}

// Order matters: `At({1, 0, 0}).MirroredX()` mirrors about x = 1, while `MirroredX().At({1, 0,
// 0})` draws at both 1 and -1.
ModelBuilder ModelBuilder::MirroredX() const {
    return Repeated({Mat4(1), TRS(kZero, kIdentity, {-1, 1, 1})});
}

ModelBuilder ModelBuilder::Radial(int count) const {
    std::vector<Mat4> copies;
    copies.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) copies.push_back(TRS(kZero, AngleAxis(360.0f * i / count, kUp)));
    return Repeated(copies);
}

ModelBuilder ModelBuilder::Painted(Color color) const {
    return Painted([color](Vec3, Vec3) { return color; });
}

ModelBuilder ModelBuilder::Painted(Painter paintFace) const {
    return With(&ModelBuilder::painter, std::move(paintFace));
}

ModelBuilder ModelBuilder::Mottled(float amount) const {
    return With(&ModelBuilder::mottle, amount);
}

ModelBuilder ModelBuilder::Jittered(float amount, int seed) const {
    return With(&ModelBuilder::jitter, amount).With(&ModelBuilder::jitterSeed, seed);
}

ModelBuilder ModelBuilder::Tessellated(float longestEdge) const {
    return With(&ModelBuilder::edgeLimit, longestEdge);
}

ModelBuilder ModelBuilder::InSubmesh(int index) const {
    return With(&ModelBuilder::submesh, index);
}

void ModelBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) const {
    for (const Mat4& placement : placements) {
        // A mirroring reverses the winding, which would turn the face inside out, so two corners
        // trade places. Two mirrorings cancel out and leave the determinant positive.
        const bool isMirrored = glm::determinant(Mat3(placement)) < 0;
        AddSplit(TransformPoint(placement, a), TransformPoint(placement, isMirrored ? c : b),
                 TransformPoint(placement, isMirrored ? b : c));
    }
}

void ModelBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) const {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void ModelBuilder::Polygon(const Ring& corners) const {
    Vec3 normal;
    for (std::size_t i = 2; i < corners.size(); ++i)
        normal += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    if (normal == kZero) return;

    // Seen along the axis that the face is most square to, it keeps its shape.
    const Vec3 facing = glm::abs(normal);
    const int axis = facing.x > facing.y && facing.x > facing.z ? 0 : facing.y > facing.z ? 1 : 2;
    Outline outline;
    // A floor has its normal along y, so the axis is 1 and the corners become (z, x) pairs. The
    // outline only serves to choose the triangles; their indices lead back to the untouched 3D
    // corners.
    for (const Vec3& corner : corners) outline.emplace_back(corner[(axis + 1) % 3], corner[(axis + 2) % 3]);
    for (const auto& [a, b, c] : Outlines::Triangulate(outline)) Triangle(corners[a], corners[b], corners[c]);
}

void ModelBuilder::Decal(const Outline& outline) const {
    Ring corners = Outlines::AtDepth(outline, 0);
    if (Outlines::SignedArea(outline) > 0) std::ranges::reverse(corners);
    Polygon(corners);
}

void ModelBuilder::Add(const ModelBuilder& other) const {
    const std::vector<Face> added = *other.faces;  // a copy, as it may be this very model
    // The faces pass through this pen's placements, splitting, jitter and mottling; its paint and
    // submesh give way to their own.
    for (const Face& face : added) Painted(face.color).InSubmesh(face.submesh).Triangle(face.a, face.b, face.c);
}

/// Whether an edge is halved depends on that edge alone, so neighbouring faces agree on their shared corners.
void ModelBuilder::AddSplit(Vec3 a, Vec3 b, Vec3 c) const {
    const float ab = Distance(a, b), bc = Distance(b, c), ca = Distance(c, a);
    const float longest = std::max({ab, bc, ca});
    // The negated test also stops at a NaN length, which the next line would otherwise pass round
    // for ever.
    if (edgeLimit <= 0 || !(longest > edgeLimit)) return AddFace(a, b, c);
    if (longest != ab) return AddSplit(b, c, a);
    const Vec3 middle = (a + b) / 2.0f;
    AddSplit(a, middle, c);
    AddSplit(middle, b, c);
}

void ModelBuilder::AddFace(Vec3 a, Vec3 b, Vec3 c) const {
    if (jitter > 0) {
        for (Vec3* corner : {&a, &b, &c}) *corner = Displaced(*corner, jitter, jitterSeed);
    }
    const Vec3 normal = cross(b - a, c - a);
    // Must come before the normalising, which would divide by zero. It also drops the empty half
    // of a quad with two coinciding corners, as at the tip of a cone.
    if (Length(normal) < kLeastDoubledArea) return;

    const Vec3 centre = (a + b + c) / 3.0f;
    Color color = painter ? painter(centre, glm::normalize(normal)) : kWhite;
    if (mottle > 0) color = color.Scaled(1 + StreamAt(centre, jitterSeed).Range(-mottle, mottle));
    faces->push_back({a, b, c, color, submesh});
}

MeshData ModelBuilder::ToMeshData() const {
    MeshData data;
    for (const Face& face : *faces) {
        // Submeshes need not be used in order: a first face in submesh 2 makes three lists, and 0
        // and 1 may stay empty.
        if (std::ssize(data.subMeshes) <= face.submesh) data.subMeshes.resize(face.submesh + 1);
        const Vec3 normal = glm::normalize(cross(face.b - face.a, face.c - face.a));
        for (const Vec3& corner : {face.a, face.b, face.c}) {
            data.subMeshes[face.submesh].push_back(VertexFor(data, corner, normal, face.color));
        }
    }
    data.indexFormat = IndexFormatFor(data.positions.size());
    return data;
}

Handle<Mesh> ModelBuilder::ToMesh(std::string name) const {
    return Create<Mesh>(ToMeshData(), std::move(name));
}

}  // namespace vantrel
