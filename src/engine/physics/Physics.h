/// Questions to the physics world, and its few settings. Everything is in world space.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace vantrel {

struct RaycastHit {
    Vec3 point;
    Vec3 normal;             ///< of a triangle, its front normal, from whichever side it was struck
    float distance = 0;      ///< along the query
    int triangleIndex = -1;  ///< counted through all submeshes; -1 unless the collider is a triangle mesh
    Vec2 textureCoord;       ///< the mesh's first channel where a ray struck a triangle
    Handle<Collider> collider;
};

enum class QueryTriggers {
    Default,  ///< as `Physics::QueriesHitTriggers` says
    Ignore,
    Collide
};

namespace Physics {

constexpr Vec3 kGravity{0, -9.81f, 0};  ///< m/s²

/// The nearest hit. A ray does not hit a solid shape that it starts in, and one without a direction hits nothing.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                                  QueryTriggers triggers = QueryTriggers::Default);
/// Each collider's nearest hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = kAllLayers,
                                   QueryTriggers triggers = QueryTriggers::Default);
/// Where an axis-aligned box that is swept along `direction` first touches each collider, nearest first.
std::vector<RaycastHit> BoxCastAll(const Bounds& box, const Vec3& direction, float maxDistance = kInfinity,
                                   LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Default);

/// On at the start.
bool QueriesHitTriggers();
void SetQueriesHitTriggers(bool hit);
/// Whether rays hit triangles from behind. Off at the start.
bool QueriesHitBackfaces();
void SetQueriesHitBackfaces(bool hit);

/// Lets queries see the transforms that have moved since the last step.
void SyncTransforms();

/// Cooks a mesh for colliders now rather than on first use. Nothing happens when it has been cooked already.
void CookMesh(Mesh& mesh, bool convex = false);
/// How often a mesh has really been cooked since the engine started.
int CookCount();

}  // namespace Physics
}  // namespace vantrel
