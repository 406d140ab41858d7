/// Copying templates and live objects.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace vantrel {

/// The one mechanism behind `Instantiate`.
class Instantiator {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    /// Copies the tree below `root` and returns the copy of `wanted`, which is one of its parts.
    static Handle<Object> Copy(const SceneObject& root, const Object& wanted, const Handle<Transform>& parent,
                               const std::optional<Pose>& worldPose);

    static const SceneObject& RootOf(const SceneObject& object) { return object; }
    static const SceneObject& RootOf(const Transform& transform) { return transform.object(); }
    static const SceneObject& RootOf(const Component& component) { return component.object(); }

private:
    static SceneObject& CopyTree(const SceneObject& original);
};

/// Copies a scene object (given as itself, its transform or one of its components) with everything below it, and
/// returns the copy of what was given. References inside the tree point at the copies, the local transform values are
/// kept, and "(Clone)" is appended to the name. The copy is whole and in place before its components wake.
template <class T>
Handle<T> Instantiate(const Handle<T>& original, const Handle<Transform>& parent = nullptr) {
    return Instantiator::Copy(Instantiator::RootOf(*original), *original, parent, std::nullopt).template As<T>();
}

/// `Instantiate` at a world position and rotation.
template <class T>
Handle<T> Instantiate(const Handle<T>& original, const Vec3& position, const Quat& rotation,
                      const Handle<Transform>& parent = nullptr) {
    const Instantiator::Pose pose{position, rotation};
    return Instantiator::Copy(Instantiator::RootOf(*original), *original, parent, pose).template As<T>();
}

}  // namespace vantrel
