/*
 * Stores each pose as local values and derives the world values on demand. A changed local value
 * calls Invalidate, which raises the version of the whole subtree, and LocalToWorld rebuilds its
 * cache once the version has moved on. World setters convert into the parent's space and go
 * through the local ones. SetParent relinks the hierarchy and also updates scene membership and
 * activity.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Component.h"

namespace vantrel {
namespace {

// A zero component gives 0 rather than infinity, so the results stay finite: (4, 0, 1) becomes
// (0.25, 0, 1).
Vec3 ReciprocalOrZero(const Vec3& v) {
    const auto reciprocal = [](float x) { return std::abs(x) < 1e-12f ? 0 : 1 / x; };
    return {reciprocal(v.x), reciprocal(v.y), reciprocal(v.z)};
}

}  // namespace

Transform::Transform(const Transform& original)
    : Object(original),
      localPosition(original.localPosition),
      localRotation(original.localRotation),
      localScale(original.localScale) {}

const std::string& Transform::Name() const {
    return owner->Name();
}
void Transform::SetName(std::string name) {
    owner->SetName(std::move(name));
}

void Transform::SetParent(const Handle<Transform>& newParent, bool keepWorldPose) {
    Transform* target = newParent.Get();
    if (target == parent) return;
    // A cycle would make the recursive walks, such as Invalidate and RootScene, endless.
    if (target && target->IsChildOf(*this)) {
        throw std::invalid_argument(fmt::format("'{}' cannot become a child of itself.", Name()));
    }
    // The world pose and the scene must be read before Unlink, since both are found through the
    // old parent. An object that becomes a root stays in the scene of its former root.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();

    Scene* scene = owner->RootScene();
    Unlink();
    owner->SetRootScene(target ? nullptr : scene);
    if (target) Link(*target);
    Invalidate();
    OnParentChanged();
    if (keepWorldPose) {
        SetPositionAndRotation(position, rotation);
        // With a local scale of one, LossyScale measures what the parents contribute along the
        // restored axes. For a world scale of 6 under a parent of scale 2 it gives 2, so the local
        // scale becomes 6 * 0.5 = 3.
        SetLocalScale(kOne);
        SetLocalScale(scale * ReciprocalOrZero(LossyScale()));
    }
    owner->RefreshActivity();
    if (target) target->NotifyChildrenChanged();
}

void Transform::Link(Transform& newParent) {
    parent = &newParent;
    parent->children.emplace_back(this);
}

void Transform::Unlink() {
    Transform* former = std::exchange(parent, nullptr);
    if (!former) return;
    std::erase(former->children, this);
    former->NotifyChildrenChanged();
}

void Transform::NotifyChildrenChanged() {
    if (!owner->IsActiveInHierarchy()) return;
    // Loops over a copy, because a hook may add or remove components; the null check skips those
    // destroyed meanwhile.
    for (const Handle<Component>& component : std::vector(owner->Components())) {
        if (component && component->HasWoken()) component->Call(&Component::OnChildrenChanged);
    }
}

// The object's own Dispose destroys the transform in turn, so the pair goes together whichever is
// destroyed first.
void Transform::Dispose() {
    DestroyImmediate(Handle(owner));
}

// For "Body/Wheel", each child named "Body" is searched for "Wheel" in turn, so a first "Body"
// without one does not end the search.
Handle<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const Handle<Transform>& child : children) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Handle<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // Clamped after the removal: of three siblings two remain, so the highest index is 2, the end.
    // Roots are left alone.
    siblings.emplace(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    parent->NotifyChildrenChanged();
}

void Transform::StoreLocalPosition(const Vec3& position) {
    if (std::exchange(localPosition, position) != position) Invalidate();
}

void Transform::SetLocalPosition(const Vec3& position) {
    StoreLocalPosition(position);
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (rotation == localRotation) return;
    localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (std::exchange(localScale, scale) != scale) Invalidate();
}

// Reaches all descendants, because each transform checks only its own version when it decides
// whether its cache is stale.
void Transform::Invalidate() {
    ++version;
    hasChanged = true;
    for (const Handle<Transform>& child : children) child->Invalidate();
}

const Mat4& Transform::LocalToWorld() const {
    if (cachedVersion != version) {
        const Mat4 local = TRS(localPosition, localRotation, localScale);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        // The parent's `worldRotation` is current only because its LocalToWorld was called just
        // before.
        worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
        cachedVersion = version;
    }
    return localToWorld;
}

// Undoes translation, rotation and scale part by part instead of inverting the matrix, which a
// zero scale would make impossible. At position 5 with scale 2 and no rotation, 9 maps to (9 - 5)
// * 0.5 = 2.
Mat4 Transform::WorldToLocal() const {
    const Mat4 fromParent = TRS(kZero, kIdentity, ReciprocalOrZero(localScale)) *
                            TRS(Inverse(localRotation) * -localPosition, Inverse(localRotation));
    return parent ? fromParent * parent->WorldToLocal() : fromParent;
}

Quat Transform::Rotation() const {
    // Called to refresh `worldRotation`; the matrix itself is not used.
    LocalToWorld();
    return worldRotation;
}

// Projects each scaled axis onto its unit axis, which keeps the sign of a negative scale and drops
// any shear.
Vec3 Transform::LossyScale() const {
    if (!parent) return localScale;
    const Mat3 axes = glm::mat3_cast(Rotation());
    const Mat3 scaled = LocalToWorld();
    return {dot(axes[0], scaled[0]), dot(axes[1], scaled[1]), dot(axes[2], scaled[2])};
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

}  // namespace vantrel
