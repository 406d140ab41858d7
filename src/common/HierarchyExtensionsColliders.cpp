#include "common/HierarchyExtensions.h"
#include "engine/physics/Collider.h"

namespace vantrel::Extensions {
namespace {

template <class... Kinds>
std::vector<Handle<Collider>> CollidersByKind(const SceneObject& object) {
    std::vector<Handle<Collider>> colliders;
    (std::ranges::copy(object.GetComponents<Kinds>(), std::back_inserter(colliders)), ...);
    return colliders;
}

}  // namespace

std::vector<Handle<Collider>> GetAllColliderComponents(const SceneObject& object) {
    return CollidersByKind<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>(object);
}

void SetBounds(BoxCollider& collider, const Bounds& worldBox) {
    collider.SetCenter(collider.transform().InverseTransformPoint(worldBox.center));
    collider.SetSize(glm::abs(collider.transform().InverseTransformDirection(worldBox.Size())));
}

}  // namespace vantrel::Extensions
