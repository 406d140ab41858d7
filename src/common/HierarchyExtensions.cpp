#include "common/HierarchyExtensions.h"

#include "engine/scene/Application.h"
#include "engine/scene/Layers.h"

namespace vantrel::Extensions {
namespace {

SceneObjects ListStartingWith(SceneObject& object, bool includeMe) {
    return includeMe ? SceneObjects{&object} : SceneObjects{};
}

void AppendChildren(const SceneObject& object, bool includeInactive, SceneObjects& list) {
    for (const Handle<Transform>& child : object.transform().Children()) {
        if (includeInactive || child->object().IsActiveSelf()) list.emplace_back(&child->object());
    }
}

void AppendDescendants(const SceneObject& object, bool includeInactive, SceneObjects& list) {
    const size_t firstChild = list.size();
    AppendChildren(object, includeInactive, list);
    for (size_t i = firstChild, end = list.size(); i < end; ++i) AppendDescendants(*list[i], includeInactive, list);
}

bool NameContains(const SceneObject& object, std::string_view text) {
    return object.Name().find(text) != std::string::npos;
}

}  // namespace

SceneObjects GetChildren(SceneObject& object, bool includeInactive, bool includeMe) {
    SceneObjects list = ListStartingWith(object, includeMe);
    AppendChildren(object, includeInactive, list);
    return list;
}

SceneObjects GetAllChildren(SceneObject& object, bool includeInactive, bool includeMe) {
    SceneObjects list = ListStartingWith(object, includeMe);
    AppendDescendants(object, includeInactive, list);
    return list;
}

void SetAllActive(const SceneObjects& objects, bool active) {
    for (const Handle<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

SceneObjects GetAllDirectParents(SceneObject& object, bool includeMe) {
    SceneObjects list = ListStartingWith(object, includeMe);
    for (Handle<Transform> parent = object.transform().Parent(); parent; parent = parent->Parent()) {
        list.emplace_back(&parent->object());
    }
    return list;
}

void ChangeLayerOnMeAndAllMyChildren(SceneObject& object, std::string_view layerName) {
    const int layer = Layers::Find(layerName);
    for (SceneObject* member : object.Subtree()) member->SetLayer(layer);
}

bool IsSonOf(const SceneObject& object, const SceneObject& ancestor, bool includeMe) {
    return &object == &ancestor ? includeMe : object.transform().IsChildOf(ancestor.transform());
}

void DestroyAndMarkAsBeingDestroyed(SceneObject& object) {
    object.SetName(fmt::format("{} {}", object.Name(), BEING_DESTROYED_STRING));
    vantrel::Destroy(Handle(&object));
}

bool IsBeingDestroyed(const SceneObject& object) {
    return NameContains(object, BEING_DESTROYED_STRING);
}

bool IsNullOrBeingDestroyed(const Handle<SceneObject>& object) {
    return !object || IsBeingDestroyed(*object);
}

void AddIdToName(SceneObject& object) {
    const std::string id = std::to_string(object.InstanceId());
    if (!NameContains(object, id)) object.SetName(fmt::format("{} (ID:{})", object.Name(), id));
}

void Destroy(const Component& /*caller*/, const Handle<SceneObject>& object) {
    vantrel::Destroy(object);
}

}  // namespace vantrel::Extensions

namespace vantrel::Utils {

bool IsInEditorAndNotPlaying() {
    return !Application::IsPlaying();
}

}  // namespace vantrel::Utils
