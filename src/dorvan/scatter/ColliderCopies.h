/// Merged meshes have no colliders, so the scatterers stand bare copies of their templates' colliders in their place.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace vantrel {
class Collider;
}

namespace vantrel::Dorvan {

/// Adds a collider of the same kind, shape and surface to `target`.
void CopyCollider(const Collider& source, SceneObject& target);

/// The colliders of a template, ready to be copied many times.
class ColliderSet {
public:
    ColliderSet(const SceneObject& templateRoot, bool includeInactive);

    bool IsEmpty() const { return colliders.empty(); }
    /// A new child of `parent` at a world position and rotation, with the template's layer and tag. Each collider below
    /// the template's root gets a child of its own.
    Handle<SceneObject> Place(std::string name, const Transform& parent, const Vec3& position, const Quat& rotation,
                              float localScale = 1) const;

private:
    const SceneObject& prefab;
    std::vector<Handle<Collider>> colliders;
};

/// Destroys the objects and empties the list.
void DestroyAll(std::vector<Handle<SceneObject>>& objects);

}  // namespace vantrel::Dorvan
