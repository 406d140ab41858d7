/*
 * Creates scene objects, tracks whether they are active and takes them apart. An object is
 * assembled with its transform, handed to the object table, and then placed under a parent, made a
 * root of a scene or kept as a template. A changed switch or parent leads to RefreshActivity,
 * which first settles the flags down the tree and only then lets the affected components react.
 * Only roots store a scene; other objects find theirs by climbing.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace vantrel {
namespace {

// Parents come before their children. The starting object is added even when it is switched off;
// only its descendants are filtered.
void AppendSubtree(SceneObject& object, bool includeInactive, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (const Handle<Transform>& child : object.transform().Children()) {
        if (includeInactive || child->object().IsActiveSelf()) AppendSubtree(child->object(), includeInactive, objects);
    }
}

}  // namespace

// Copies the settings only. The transform, components, scene and activity keep their defaults, so
// the copy starts inactive and without a place.
SceneObject::SceneObject(const SceneObject& original)
    : Object(original),
      tag(original.tag),
      isStatic(original.isStatic),
      layer(original.layer),
      activeSelf(original.activeSelf) {}

SceneObject* SceneObject::Assemble(std::string name, std::unique_ptr<Transform> transform, TransformCopier copier) {
    std::unique_ptr<SceneObject> object(new SceneObject);
    SceneObject* assembled = object.get();
    assembled->SetName(std::move(name));
    assembled->TakeTransform(std::move(transform), copier);
    ObjectTable::Adopt(std::move(object));
    return assembled;
}

void SceneObject::TakeTransform(std::unique_ptr<Transform> transform, TransformCopier copier) {
    ownTransform = transform.get();
    ownTransform->owner = this;
    // The copier remembers the concrete transform type, so a copy made through it keeps that type
    // although only a Transform pointer is stored.
    transformCopier = copier;
    ObjectTable::Adopt(std::move(transform));
}

Handle<SceneObject> SceneObject::PlaceUnder(const Handle<Transform>& parent) {
    if (parent) {
        // SetParent refreshes the activity itself; the root branch has to do so explicitly.
        ownTransform->SetParent(parent, false);
    } else {
        SetRootScene(&SceneManager::SceneForNewObjects());
        RefreshActivity();
    }
    return this;
}

Handle<SceneObject> SceneObject::KeepAsTemplate() {
    OwnershipScope::Claim(Id());
    return this;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) RefreshActivity();
}

bool SceneObject::IsTemplate() const {
    return RootScene() == nullptr;
}

const std::string& SceneObject::SceneName() const {
    static const std::string none;
    const Scene* root = RootScene();
    return root ? root->name : none;
}

void SceneObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= kLayerCount) throw std::out_of_range(fmt::format("{} is not a layer.", newLayer));
    layer = newLayer;
}

std::vector<SceneObject*> SceneObject::Subtree(bool includeInactive) const {
    std::vector<SceneObject*> objects;
    AppendSubtree(ownTransform->object(), includeInactive, objects);
    return objects;
}

// Does not wake the component: AddComponent runs `author` between this and WakeAdded, so the
// values are set first.
void SceneObject::Attach(std::unique_ptr<Component> component, ComponentCopier copier) {
    component->owner = this;
    component->copier = copier;
    components.emplace_back(component.get());
    ObjectTable::Adopt(std::move(component));
}

void SceneObject::WakeAdded(Component& component) {
    component.Reconcile();
}

SceneObject* SceneObject::ParentObject() const {
    return ownTransform->parent ? &ownTransform->parent->object() : nullptr;
}

Scene* SceneObject::RootScene() const {
    const SceneObject* parent = ParentObject();
    return parent ? parent->RootScene() : scene;
}

// Moves this object to the end of the new scene's roots. It leaves the activity flags as they are,
// so callers that need them updated follow with RefreshActivity.
void SceneObject::SetRootScene(Scene* newScene) {
    if (scene) std::erase(scene->roots, this);
    scene = newScene;
    if (scene) scene->roots.push_back(this);
}

void SceneObject::RefreshActivity() {
    std::vector<Handle<Component>> affected;
    PropagateActivity(affected);
    Component::ReconcileAll(std::move(affected));
}

// Works from the top down, as each object reads its parent's flag. Where a flag does not change,
// those below cannot change either and the walk stops. With a child switched off between an active
// root and a grandchild, switching the child on flips both child and grandchild; switching the
// root off instead flips the root alone.
void SceneObject::PropagateActivity(std::vector<Handle<Component>>& affected) {
    const SceneObject* parent = ParentObject();
    const bool active = activeSelf && !dying && (parent ? parent->activeInHierarchy : scene && scene->activated);
    if (std::exchange(activeInHierarchy, active) == active) return;
    affected.insert(affected.end(), components.begin(), components.end());
    for (const Handle<Transform>& child : ownTransform->Children()) child->object().PropagateActivity(affected);
}

void SceneObject::Dispose() {
    // The whole subtree is disabled before any of it is destroyed, so disable hooks still find their neighbours.
    dying = true;
    RefreshActivity();
    // Newest first, so that a component still finds those it was built upon.
    while (!components.empty()) {
        const Handle<Component> last = components.back();
        DestroyImmediate(last);
        // Removed by Id and not by position, because a component added during the destruction
        // would now stand last.
        std::erase_if(components, [&](const Handle<Component>& component) { return component.Id() == last.Id(); });
    }
    while (!ownTransform->children.empty()) {
        Transform& child = *ownTransform->children.back();
        DestroyImmediate(Handle(&child.object()));
        child.Unlink();
    }
    ownTransform->Unlink();
    SetRootScene(nullptr);
    DestroyImmediate(Handle(ownTransform));
}

}  // namespace vantrel
