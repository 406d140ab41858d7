/// Finding components on an object's relatives, and instantiating templates. An object contributes its first T only,
/// and lists keep the order of the walks in HierarchyExtensions.h.
#pragma once

#include <string_view>
#include <vector>

#include "common/HierarchyExtensions.h"
#include "engine/scene/Instantiate.h"

namespace vantrel::Extensions {

template <class T>
bool HasComponent(const SceneObject& object) {
    return static_cast<bool>(object.GetComponent<T>());
}

template <class T>
Handle<T> GetOrAddComponent(SceneObject& object) {
    const Handle<T> existing = object.GetComponent<T>();
    return existing ? existing : object.AddComponent<T>();
}

template <class T>
std::vector<Handle<T>> GetObjectsWithComponent(const SceneObjects& objects) {
    std::vector<Handle<T>> components;
    for (const Handle<SceneObject>& object : objects) {
        if (const Handle<T> component = object->GetComponent<T>()) components.push_back(component);
    }
    return components;
}

/// The T of the first of the objects that has one. Objects that are gone are passed over.
template <class T>
Handle<T> GetFirstComponentAmong(const SceneObjects& objects) {
    for (const Handle<SceneObject>& object : objects) {
        if (object && HasComponent<T>(*object)) return object->GetComponent<T>();
    }
    return nullptr;
}

template <class T>
std::vector<Handle<T>> GetAllChildrenWithComponent(SceneObject& object, bool includeInactive = true,
                                                   bool includeMe = false) {
    return GetObjectsWithComponent<T>(GetAllChildren(object, includeInactive, includeMe));
}

template <class T>
std::vector<Handle<T>> GetChildrenWithComponent(SceneObject& object, bool includeInactive = true,
                                                bool includeMe = false) {
    return GetObjectsWithComponent<T>(GetChildren(object, includeInactive, includeMe));
}

template <class T>
std::vector<Handle<T>> GetAllDirectParentsWithComponent(SceneObject& object, bool includeMe = false) {
    return GetObjectsWithComponent<T>(GetAllDirectParents(object, includeMe));
}

template <class T>
Handle<T> GetFirstChildWithComponent(SceneObject& object, bool includeInactive = true, bool includeMe = false) {
    return GetFirstComponentAmong<T>(GetAllChildren(object, includeInactive, includeMe));
}

template <class T>
Handle<T> GetComponentOfTypeOnMeOrAnyChildren(SceneObject& object, bool includeInactive = true) {
    return GetFirstChildWithComponent<T>(object, includeInactive, true);
}

template <class T>
Handle<T> GetFirstDirectParentWithComponent(SceneObject& object, bool includeMe = false) {
    return GetFirstComponentAmong<T>(GetAllDirectParents(object, includeMe));
}

/// Searches the parent's own object and its active descendants, depth first, and warns when nothing matches.
template <class T>
Handle<T> FindComponentInChildrenByName(const Component& parent, std::string_view childName) {
    for (const Handle<T>& component : parent.object().GetComponentsInChildren<T>()) {
        if (component->Name() == childName) return component;
    }
    Log::Warning("Component of type {} with name '{}' not found under '{}'.", TypeName(typeid(T)), childName,
                 parent.Name());
    return nullptr;
}

}  // namespace vantrel::Extensions

namespace vantrel::Utils {

/// Instantiates an object or a component under `parent`, at a local position with z = 0.
template <class T>
Handle<T> InstantiateUIElement(const Handle<T>& original, const Handle<Transform>& parent, const Vec2& localPosition) {
    Handle<T> instance = Instantiate(original, parent);
    Instantiator::RootOf(*instance).transform().SetLocalPosition(Vec3(localPosition, 0));
    return instance;
}

template <class T>
std::vector<Handle<T>> InstantiateTList(const Handle<T>& original, int amount, const Handle<Transform>& parent) {
    std::vector<Handle<T>> instances;
    for (int i = 0; i < amount; ++i) instances.push_back(Instantiate(original, parent));
    return instances;
}

bool ObjectIsTemplate(const SceneObject& object);

/// Compares the names without their "(Clone)" marks and without a type in brackets, as in "Tree (SceneObject)".
bool ObjectsHaveSameTemplateName(const Object& a, const Object& b);

}  // namespace vantrel::Utils
