#include "common/PhysicsExtensions.h"

#include "common/ScreenUtils.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

namespace vantrel {
namespace {

constexpr float kBorderWidth = 0.001f;  ///< m

/// Lets rays hit back faces for as long as it lives.
class BackfaceScope {
public:
    BackfaceScope() { Physics::SetQueriesHitBackfaces(true); }
    BackfaceScope(const BackfaceScope&) = delete;
    BackfaceScope& operator=(const BackfaceScope&) = delete;
    ~BackfaceScope() { Physics::SetQueriesHitBackfaces(before); }

private:
    bool before = Physics::QueriesHitBackfaces();
};

RaycastHit ClosestTo(const Vec3& point, const std::vector<RaycastHit>& hits) {
    if (hits.empty()) return {};
    return std::ranges::min(hits, {}, [&](const RaycastHit& hit) { return Distance(hit.point, point); });
}

}  // namespace

namespace Utils {

bool PositionIsInsideMeshCollider(const Vec3& position, const MeshCollider& collider) {
    const BackfaceScope backfaces;
    const Ray ray{position, kForward};
    for (const RaycastHit& hit : Physics::RaycastAll(ray)) {
        if (hit.triangleIndex == -1 || hit.collider != &collider) continue;
        return !Extensions::HitFrontFace(hit, ray) && !PositionIsInBoundsBorder(position, collider.WorldBounds());
    }
    return false;
}

bool PositionIsInBoundsBorder(const Vec3& position, const Bounds& box) {
    const Vec3 toNearerFace = glm::min(glm::abs(position - box.Min()), glm::abs(position - box.Max()));
    return glm::any(glm::lessThanEqual(toNearerFace, Vec3(kBorderWidth)));
}

std::vector<RaycastHit> GetRaycastHitsWithTagList(const Ray& ray, const Handle<Tag>& tag, float maxDistance) {
    return Extensions::WithTag(Physics::RaycastAll(ray, maxDistance), tag);
}

RaycastHit GetClosestRaycastHitWithTag(const Ray& ray, const Handle<Tag>& tag, float maxDistance) {
    return ClosestTo(ray.origin, GetRaycastHitsWithTagList(ray, tag, maxDistance));
}

std::vector<RaycastHit> GetBoxcastHitsWithTagList(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                                  const Handle<Tag>& tag, float maxDistance) {
    return Extensions::WithTag(Physics::BoxCastAll({center, halfExtents}, direction, maxDistance), tag);
}

RaycastHit GetClosestBoxcastHitWithTag(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                       const Handle<Tag>& tag, float maxDistance) {
    return ClosestTo(center, GetBoxcastHitsWithTagList(center, halfExtents, direction, tag, maxDistance));
}

std::vector<RaycastHit> GetRaycastHitsListFromCameraToScreenPosition(const Vec2& screenPosition,
                                                                     const Handle<Camera>& camera) {
    std::vector<RaycastHit> hits = Physics::RaycastAll(CameraOrMain(camera).ScreenPointToRay(screenPosition));
    std::ranges::reverse(hits);
    return hits;
}

}  // namespace Utils

namespace Extensions {

bool HitFrontFace(const RaycastHit& hit, const Ray& ray) {
    return dot(hit.normal, -ray.direction) >= 0;
}

void Stop(Rigidbody& body) {
    if (body.IsKinematic()) return;
    body.SetLinearVelocity(kZero);
    body.SetAngularVelocity(kZero);
}

void DeactivateAndActivate(Collider& collider) {
    collider.SetEnabled(false);
    collider.SetEnabled(true);
}

void SetXDrivePositionSpring(ConfigurableJoint& joint, float value) {
    joint.xDrive.positionSpring = value;
}
void SetXDriveMaximumForce(ConfigurableJoint& joint, float value) {
    joint.xDrive.maximumForce = value;
}
void SetYDrivePositionSpring(ConfigurableJoint& joint, float value) {
    joint.yDrive.positionSpring = value;
}
void SetYDriveMaximumForce(ConfigurableJoint& joint, float value) {
    joint.yDrive.maximumForce = value;
}
void SetZDrivePositionSpring(ConfigurableJoint& joint, float value) {
    joint.zDrive.positionSpring = value;
}
void SetZDriveMaximumForce(ConfigurableJoint& joint, float value) {
    joint.zDrive.maximumForce = value;
}

}  // namespace Extensions
}  // namespace vantrel
