/*
 * Measures boxes and meshes, and builds meshes out of boxes. Combined bounds of components first
 * gather world boxes into a list, then fold that list into one. Scaled measures share one product
 * of mesh size and world scale, from which the width, height and depth functions pick an axis.
 * Both mesh builders start from the same cube data and compute normals last.
 */
#include "common/BoundsExtensions.h"

#include <numeric>

#include "common/ComponentExtensions.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/physics/Collider.h"

namespace vantrel {
namespace {

// The product goes axis by axis, so a unit direction keeps one extent: centre (1, 2, 3) and
// extents (2, 1, 1) with (-1, 0, 0) give (-1, 2, 3).
Vec3 FaceCenter(const Bounds& box, const Vec3& side) {
    return box.center + box.extents * side;
}

template <class T>
Bounds CombinedWorldBounds(std::span<const Handle<T>> components) {
    std::vector<Bounds> boxes;
    for (const Handle<T>& component : components) boxes.push_back(component->WorldBounds());
    return Extensions::GetCombined(boxes);
}

// Rotation plays no part, as these are lengths along the mesh's own axes. Size (2, 1, 1) at scale
// (-3, 1, 1) gives (-6, 1, 1).
Vec3 ScaledSize(const Mesh& mesh, const Transform& transform) {
    return mesh.LocalBounds().Size() * transform.LossyScale();
}

MeshData CubeData() {
    constexpr float h = 0.5f;
    MeshData cube;
    cube.positions = {{-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h},
                      {-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}};
    // Vertex i + 4 lies behind vertex i, at z = -h. The order within a triangle decides which way
    // it faces, so swapping two indices would turn it round.
    cube.Triangles() = {0, 2, 1, 0, 3, 2, 5, 6, 7, 5, 7, 4, 4, 7, 3, 4, 3, 0,
                        1, 2, 6, 1, 6, 5, 3, 7, 6, 3, 6, 2, 4, 0, 1, 4, 1, 5};
    return cube;
}

Handle<Mesh> CreateWithNormals(MeshData data) {
    data.RecalculateNormals();
    return Create<Mesh>(std::move(data));
}

}  // namespace

namespace Extensions {

Vec3 GetCurrentLeftMostPosition(const Bounds& box) {
    return FaceCenter(box, kLeft);
}
Vec3 GetCurrentRightMostPosition(const Bounds& box) {
    return FaceCenter(box, kRight);
}
Vec3 GetCurrentBottomMostPosition(const Bounds& box) {
    return FaceCenter(box, kDown);
}
Vec3 GetCurrentTopMostPosition(const Bounds& box) {
    return FaceCenter(box, kUp);
}
Vec3 GetCurrentBackMostPosition(const Bounds& box) {
    return FaceCenter(box, kBack);
}
Vec3 GetCurrentFrontMostPosition(const Bounds& box) {
    return FaceCenter(box, kForward);
}

Bounds GetCombinedWithBounds(const Bounds& a, const Bounds& b) {
    Bounds combined = a;
    combined.Encapsulate(b);
    return combined;
}

Bounds GetCombined(std::span<const Bounds> boxes) {
    if (boxes.empty()) return {};
    // Starts from the first box because a default one would stretch the result to the origin: x
    // from 2 to 3 and from 5 to 6 must give 2 to 6, not 0 to 6.
    return std::accumulate(boxes.begin() + 1, boxes.end(), boxes.front(), GetCombinedWithBounds);
}

Bounds GetCombinedBounds(std::span<const Handle<Renderer>> renderers) {
    return CombinedWorldBounds(renderers);
}

Bounds GetCombinedBounds(std::span<const Handle<Collider>> colliders) {
    return CombinedWorldBounds(colliders);
}

Bounds GetAllChildrenRenderersCombinedBounds(SceneObject& object) {
    return GetCombinedBounds(GetAllChildrenWithComponent<Renderer>(object));
}

Bounds GetWorldBounds(const MeshFilter& filter) {
    return filter.sharedMesh->LocalBounds().Transformed(filter.transform().LocalToWorld());
}

Vec3 GetSharedMeshScaledSize(const MeshFilter& filter) {
    return ScaledSize(*filter.sharedMesh, filter.transform());
}
float GetSharedMeshScaledWidth(const MeshFilter& filter) {
    return GetSharedMeshScaledSize(filter).x;
}
float GetSharedMeshScaledHeight(const MeshFilter& filter) {
    return GetSharedMeshScaledSize(filter).y;
}
float GetSharedMeshScaledDepth(const MeshFilter& filter) {
    return GetSharedMeshScaledSize(filter).z;
}

Vec3 GetSharedMeshScaledSize(const SkinnedMeshRenderer& renderer) {
    return ScaledSize(*renderer.sharedMesh, renderer.transform());
}
float GetSharedMeshScaledXWidth(const SkinnedMeshRenderer& renderer) {
    return GetSharedMeshScaledSize(renderer).x;
}
float GetSharedMeshScaledHeight(const SkinnedMeshRenderer& renderer) {
    return GetSharedMeshScaledSize(renderer).y;
}
float GetSharedMeshScaledZWidth(const SkinnedMeshRenderer& renderer) {
    return GetSharedMeshScaledSize(renderer).z;
}

Vec3 GetClosestVertexPositionToPositon(MeshFilter& filter, const Vec3& position) {
    const Vec3 local = filter.transform().InverseTransformPoint(position);
    const std::vector<Vec3>& vertices = filter.MeshInstance()->Data().positions;
    // Squared lengths order like lengths and need no root. At scale (10, 1, 1), seen from the
    // object's position, local (1, 0, 0) beats (0, 2, 0) although it is farther in the world.
    const auto nearest =
        std::ranges::min_element(vertices, {}, [&](const Vec3& v) { return LengthSquared(v - local); });
    return filter.transform().TransformPoint(nearest == vertices.end() ? kZero : *nearest);
}

Handle<Mesh> ToMesh(std::span<const Bounds> boxes) {
    const MeshData cube = CubeData();
    MeshData combined;
    // The cube has edge 1, so the box's size serves as the scale: centre x 5 and size 2 span 4 to
    // 6.
    for (const Bounds& box : boxes) combined.Append(cube, TRS(box.center, kIdentity, box.Size()));
    // At eight vertices a box, 16-bit indices could reach no more than 8192 boxes.
    combined.indexFormat = IndexFormat::UInt32;
    return CreateWithNormals(std::move(combined));
}

}  // namespace Extensions

Handle<Mesh> Utils::CreateCubeMesh() {
    return CreateWithNormals(CubeData());
}

}  // namespace vantrel
