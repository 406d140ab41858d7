/*
 * Rebuilds a template's colliders on new objects that carry little else. A ColliderSet gathers the
 * colliders once, and each call of Place creates a root and runs CopyCollider for each of them,
 * either onto that root or onto a child made by CreatePart. CopyCollider tries one known kind
 * after another, and the CopyShape overloads carry over what is particular to a kind.
 */
#include "dorvan/scatter/ColliderCopies.h"

#include "engine/physics/Collider.h"

namespace vantrel::Dorvan {
namespace {

void CopyShape(const BoxCollider& source, BoxCollider& copy) {
    copy.SetCenter(source.Center());
    copy.SetSize(source.Size());
}

void CopyShape(const SphereCollider& source, SphereCollider& copy) {
    copy.SetCenter(source.Center());
    copy.SetRadius(source.Radius());
}

void CopyShape(const CapsuleCollider& source, CapsuleCollider& copy) {
    copy.SetCenter(source.Center());
    copy.SetRadius(source.Radius());
    copy.SetHeight(source.Height());
    copy.SetDirection(source.Direction());
}

void CopyShape(const MeshCollider& source, MeshCollider& copy) {
    copy.SetSharedMesh(source.SharedMesh());
    copy.SetConvex(source.IsConvex());
}

template <class Kind>
void CopyIfKind(const Collider& source, SceneObject& target) {
    // The cast decides whether this kind applies; if it fails, the target is left untouched.
    const auto* shape = dynamic_cast<const Kind*>(&source);
    if (!shape) return;
    target.AddComponent<Kind>([&](Kind& copy) {
        CopyShape(*shape, copy);
        copy.material = source.material;
        copy.SetTrigger(source.IsTrigger());
        copy.contactOffset = source.contactOffset;
    });
}

Handle<SceneObject> CreateLike(const SceneObject& model, std::string name, SceneObject& parent) {
    Handle<SceneObject> object = SceneObject::Create(std::move(name), Handle(&parent));
    object->SetLayer(model.Layer());
    object->tag = model.tag;
    return object;
}

/// Stands in `root` as `part` does in `prefab`, however deep it lies there.
Handle<SceneObject> CreatePart(const Transform& part, const Transform& prefab, SceneObject& root) {
    Handle<SceneObject> child = CreateLike(part.object(), part.Name(), root);
    // The part becomes a direct child of `root`, so its pose is taken relative to the prefab and
    // not to its own parent. With an unrotated, unscaled prefab at (10, 0, 0), a part at (12, 1,
    // 0) gets the local position (2, 1, 0).
    child->transform().SetLocalPosition(prefab.InverseTransformPoint(part.Position()));
    // Undoes the prefab's rotation first: a part turned by 75 degrees in a prefab turned by 30
    // about the same axis gets 45.
    child->transform().SetLocalRotation(Inverse(prefab.Rotation()) * part.Rotation());
    child->transform().SetLocalScale(part.LossyScale());
    return child;
}

}  // namespace

// A collider of none of these kinds adds nothing. A further kind needs a line here and a CopyShape
// overload of its own.
void CopyCollider(const Collider& source, SceneObject& target) {
    CopyIfKind<BoxCollider>(source, target);
    CopyIfKind<SphereCollider>(source, target);
    CopyIfKind<CapsuleCollider>(source, target);
    CopyIfKind<MeshCollider>(source, target);
}

// The template is held by reference and has to outlive the set. Its colliders are listed once, so
// one added to it later is not copied.
ColliderSet::ColliderSet(const SceneObject& templateRoot, bool includeInactive)
    : prefab(templateRoot), colliders(templateRoot.GetComponentsInChildren<Collider>(includeInactive)) {}

Handle<SceneObject> ColliderSet::Place(std::string name, const Transform& parent, const Vec3& position,
                                       const Quat& rotation, float localScale) const {
    Handle<SceneObject> root = CreateLike(prefab, std::move(name), parent.object());
    // The pose is set in world space after parenting, so the parent's own pose does not shift it;
    // the scale is local and combines with the parent's.
    root->transform().SetPositionAndRotation(position, rotation);
    root->transform().SetLocalScale(Vec3(localScale));
    for (const Handle<Collider>& collider : colliders) {
        // Compares addresses, as only the very object that the set was made from maps to `root`.
        // One collider there and two on a single child part give a root with two children, one for
        // each of the two.
        const bool onRoot = &collider->object() == &prefab;
        CopyCollider(*collider, onRoot ? *root : *CreatePart(collider->transform(), prefab.transform(), *root));
    }
    return root;
}

void DestroyAll(std::vector<Handle<SceneObject>>& objects) {
    // The list is emptied before the first Destroy, so code that runs during destruction does not
    // find the old handles in it.
    for (const Handle<SceneObject>& object : std::exchange(objects, {})) Destroy(object);
}

}  // namespace vantrel::Dorvan
