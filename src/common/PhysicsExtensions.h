/// Questions to the physics world, and small edits of bodies, colliders and joints.
#pragma once

#include <vector>

#include "common/Tag.h"
#include "engine/physics/Physics.h"

namespace vantrel {

class Camera;
class ConfigurableJoint;

namespace Utils {

constexpr float DEFAULT_RAY_MAX_DISTANCE = 100;  ///< m

/// For a closed mesh that is not taken as its hull. A position in the border of the collider's box is outside.
bool PositionIsInsideMeshCollider(const Vec3& position, const MeshCollider& collider);
/// Whether it lies within 1 mm of the plane of one of the box's faces, however far from the face itself.
bool PositionIsInBoundsBorder(const Vec3& position, const Bounds& box);

/// The lists are nearest first. The closest hit is that whose point is nearest to where the query starts; when there is
/// none, it has no collider.
std::vector<RaycastHit> GetRaycastHitsWithTagList(const Ray& ray, const Handle<Tag>& tag,
                                                  float maxDistance = DEFAULT_RAY_MAX_DISTANCE);
RaycastHit GetClosestRaycastHitWithTag(const Ray& ray, const Handle<Tag>& tag,
                                       float maxDistance = DEFAULT_RAY_MAX_DISTANCE);
std::vector<RaycastHit> GetBoxcastHitsWithTagList(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                                  const Handle<Tag>& tag, float maxDistance = DEFAULT_RAY_MAX_DISTANCE);
RaycastHit GetClosestBoxcastHitWithTag(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                       const Handle<Tag>& tag, float maxDistance = DEFAULT_RAY_MAX_DISTANCE);

/// Everything under a pixel, farthest first. Without a camera, the main one looks.
std::vector<RaycastHit> GetRaycastHitsListFromCameraToScreenPosition(const Vec2& screenPosition,
                                                                     const Handle<Camera>& camera = nullptr);

}  // namespace Utils

namespace Extensions {

/// A grazing hit counts.
bool HitFrontFace(const RaycastHit& hit, const Ray& ray);

/// Leaves a kinematic body alone.
void Stop(Rigidbody& body);
void DeactivateAndActivate(Collider& collider);

void SetXDrivePositionSpring(ConfigurableJoint& joint, float value);
void SetXDriveMaximumForce(ConfigurableJoint& joint, float value);
void SetYDrivePositionSpring(ConfigurableJoint& joint, float value);
void SetYDriveMaximumForce(ConfigurableJoint& joint, float value);
void SetZDrivePositionSpring(ConfigurableJoint& joint, float value);
void SetZDriveMaximumForce(ConfigurableJoint& joint, float value);

}  // namespace Extensions
}  // namespace vantrel
