/// Axis-aligned boxes, and the measures of meshes. Whatever needs a mesh throws DeadHandleError when there is none.
#pragma once

#include <span>

#include "engine/core/Object.h"
#include "engine/math/Geometry.h"

namespace vantrel {

class Collider;
class Mesh;
class MeshFilter;
class Renderer;
class SceneObject;
class SkinnedMeshRenderer;

namespace Extensions {

/// The centres of the six faces.
Vec3 GetCurrentLeftMostPosition(const Bounds& box);
Vec3 GetCurrentRightMostPosition(const Bounds& box);
Vec3 GetCurrentBottomMostPosition(const Bounds& box);
Vec3 GetCurrentTopMostPosition(const Bounds& box);
Vec3 GetCurrentBackMostPosition(const Bounds& box);
Vec3 GetCurrentFrontMostPosition(const Bounds& box);

/// The smallest box around all; a point at the origin for none. That of components is in world space.
Bounds GetCombinedWithBounds(const Bounds& a, const Bounds& b);
Bounds GetCombined(std::span<const Bounds> boxes);
Bounds GetCombinedBounds(std::span<const Handle<Renderer>> renderers);
Bounds GetCombinedBounds(std::span<const Handle<Collider>> colliders);
/// Over the first renderer of each descendant, active or not. The object's own is left out.
Bounds GetAllChildrenRenderersCombinedBounds(SceneObject& object);

Bounds GetWorldBounds(const MeshFilter& filter);

/// The size of the mesh's own box times the object's world scale, signs included.
Vec3 GetSharedMeshScaledSize(const MeshFilter& filter);
float GetSharedMeshScaledWidth(const MeshFilter& filter);
float GetSharedMeshScaledHeight(const MeshFilter& filter);
float GetSharedMeshScaledDepth(const MeshFilter& filter);

Vec3 GetSharedMeshScaledSize(const SkinnedMeshRenderer& renderer);
float GetSharedMeshScaledXWidth(const SkinnedMeshRenderer& renderer);
float GetSharedMeshScaledHeight(const SkinnedMeshRenderer& renderer);
float GetSharedMeshScaledZWidth(const SkinnedMeshRenderer& renderer);

/// From world space to world space, but nearest as measured in the mesh's; the first of equals. The object's position
/// for a mesh without vertices. The filter is given its own copy of the mesh.
Vec3 GetClosestVertexPositionToPositon(MeshFilter& filter, const Vec3& position);

/// A cube like that of `Utils::CreateCubeMesh` for each box, in one submesh. The caller owns the mesh.
Handle<Mesh> ToMesh(std::span<const Bounds> boxes);

}  // namespace Extensions

namespace Utils {

/// Edge 1 about the origin, with eight shared vertices. Its faces look inwards. The caller owns the mesh.
Handle<Mesh> CreateCubeMesh();

}  // namespace Utils
}  // namespace vantrel
