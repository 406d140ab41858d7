/*
 * Copies a tree of scene objects in two stages. CopyTree first duplicates objects, transforms and
 * components recursively while a CloneMap of the originals is in place; Copy then names, parents
 * and poses the result, and only at the end restores its active state.
 */
#include "engine/scene/Instantiate.h"

namespace vantrel {
namespace {

std::vector<const Object*> PartsOf(const SceneObject& root) {
    std::vector<const Object*> parts;
    for (const SceneObject* object : root.Subtree()) {
        parts.push_back(object);
        parts.push_back(&object->transform());
        for (const Handle<Component>& component : object->Components()) parts.push_back(component.Get());
    }
    return parts;
}

}  // namespace

Handle<Object> Instantiator::Copy(const SceneObject& root, const Object& wanted, const Handle<Transform>& parent,
                                  const std::optional<Pose>& worldPose) {
    std::optional<CloneMap> map(PartsOf(root));
    SceneObject& copy = CopyTree(root);
    // Looked up before the map is reset, since the translation from the original's id relies on
    // it.
    Handle<Object> result = ObjectTable::Find(CloneMap::Translate(wanted.Id()));
    map.reset();

    copy.SetName(root.Name() + "(Clone)");
    // Switched off while it is placed, so that components wake under the final parent and pose. A
    // copy of an inactive original stays inactive.
    const bool active = std::exchange(copy.activeSelf, false);
    copy.PlaceUnder(parent);
    if (worldPose) copy.transform().SetPositionAndRotation(worldPose->position, worldPose->rotation);
    copy.SetActive(active);
    return result;
}

SceneObject& Instantiator::CopyTree(const SceneObject& original) {
    std::unique_ptr<SceneObject> object(new SceneObject(original));
    SceneObject& copy = *object;
    // The table takes ownership here; `copy` stays valid because only the pointer moves.
    ObjectTable::Adopt(std::move(object));
    copy.TakeTransform(original.transformCopier(original.transform()), original.transformCopier);
    for (const Handle<Component>& component : original.components) {
        // The copier is handed on with the component, so the copy can itself be copied later.
        copy.Attach(component->copier(*component), component->copier);
    }
    for (const Handle<Transform>& child : original.transform().Children()) {
        // Each child's subtree is complete before it is linked, and the recursion goes as deep as
        // the tree.
        CopyTree(child->object()).transform().Link(copy.transform());
    }
    return copy;
}

}  // namespace vantrel
