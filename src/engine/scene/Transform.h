#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace vantrel {

class SceneObject;

/// The place of a scene object in the hierarchy and in space. It lives exactly as long as its object. Whatever is not
/// called local is in world space.
class Transform : public Object {
public:
    Transform() = default;
    /// Copies the local values, not the place in the hierarchy.
    Transform(const Transform& original);

    SceneObject& object() const { return *owner; }
    const std::string& Name() const override;
    void SetName(std::string name) override;

    Handle<Transform> Parent() const { return parent; }
    /// Becomes the last child of `newParent`, or a root. Either the world pose or the local values are kept.
    void SetParent(const Handle<Transform>& newParent, bool keepWorldPose = true);
    /// Copy the list before a loop that adds, moves or destroys children.
    const std::vector<Handle<Transform>>& Children() const { return children; }
    /// The descendant at a path of names such as "Body/Wheel", or none.
    Handle<Transform> Find(std::string_view path) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsChildOf(const Transform& ancestor) const;
    /// The index is clamped to the siblings.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return vantrel::EulerAngles(localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return vantrel::EulerAngles(Rotation()); }
    /// The scale along the object's own axes, which is exact unless a scaled parent shears it.
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Turns about the object's own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    void LookAt(const Vec3& target, const Vec3& up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

    const Mat4& LocalToWorld() const;
    /// An axis of scale zero maps to zero.
    Mat4 WorldToLocal() const;
    /// Points take position, rotation and scale; vectors rotation and scale; directions rotation alone.
    Vec3 TransformPoint(const Vec3& point) const { return vantrel::TransformPoint(LocalToWorld(), point); }
    Vec3 TransformVector(const Vec3& vector) const { return vantrel::TransformVector(LocalToWorld(), vector); }
    Vec3 TransformDirection(const Vec3& direction) const { return Rotation() * direction; }
    Vec3 InverseTransformPoint(const Vec3& point) const { return InverseTransformVector(point - Position()); }
    Vec3 InverseTransformVector(const Vec3& vector) const { return vantrel::TransformVector(WorldToLocal(), vector); }
    Vec3 InverseTransformDirection(const Vec3& direction) const { return Inverse(Rotation()) * direction; }

    /// Changes whenever the world pose does, so that any number of observers can each notice a move.
    uint32_t Version() const { return version; }

    bool hasChanged = true;  ///< set whenever the world pose changes; never cleared by the engine

protected:
    /// For transforms that derive their position from other values: stores it without `OnLocalPositionSet`.
    void StoreLocalPosition(const Vec3& position);

private:
    friend class Instantiator;
    friend class SceneObject;

    /// Called after the position was set from outside.
    virtual void OnLocalPositionSet() {}
    /// Called once the new parent is in place, before a kept world pose is restored.
    virtual void OnParentChanged() {}

    void Link(Transform& newParent);
    void Unlink();
    void Invalidate();
    void NotifyChildrenChanged();
    void Dispose() override;

    SceneObject* owner = nullptr;
    Transform* parent = nullptr;
    std::vector<Handle<Transform>> children;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = kOne;
    uint32_t version = 1;
    mutable uint32_t cachedVersion = 0;
    mutable Mat4 localToWorld;
    mutable Quat worldRotation;
};

}  // namespace vantrel
