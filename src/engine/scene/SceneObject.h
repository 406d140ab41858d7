#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace vantrel {

class Component;
struct Scene;

/// A node of the scene graph: a name, a transform, children and components. Destroying it destroys its components and
/// its whole subtree.
///
/// An object belongs to the scene of its root. A tree that belongs to no scene is a template: it is never active, so
/// its components never wake, but code can read them and `Instantiate` it.
class SceneObject final : public Object {
public:
    /// A new active object: the last child of `parent` or, without one, a root of the scene that is being built or
    /// else of the active scene. `TransformType` lets a kind of object bring its own kind of transform.
    template <std::derived_from<Transform> TransformType = Transform>
    static Handle<SceneObject> Create(std::string name, Handle<Transform> parent = nullptr) {
        return Assemble(std::move(name), std::make_unique<TransformType>(), &CopyTransform<TransformType>)
            ->PlaceUnder(parent);
    }

    template <std::derived_from<Transform> TransformType = Transform>
    static Handle<SceneObject> Create(std::string name, const Handle<SceneObject>& parent) {
        return Create<TransformType>(std::move(name), Handle(&parent->transform()));
    }

    /// The root of a new template. It is owned like anything made by `vantrel::Create`.
    template <std::derived_from<Transform> TransformType = Transform>
    static Handle<SceneObject> CreateTemplate(std::string name) {
        return Assemble(std::move(name), std::make_unique<TransformType>(), &CopyTransform<TransformType>)
            ->KeepAsTemplate();
    }

    Transform& transform() const { return *ownTransform; }

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are switched on, in a scene that has been activated.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Components that become active wake and are enabled, and those that stop being so are disabled, inside this call.
    void SetActive(bool active);

    bool IsTemplate() const;
    /// The name of the object's scene; empty for a template.
    const std::string& SceneName() const;

    int Layer() const { return layer; }
    /// Throws for a number that is no layer.
    void SetLayer(int newLayer);

    std::string tag;        ///< free for the game to use
    bool isStatic = false;  ///< promises never to move, so that its renderer may be batched

    /// Adds a component, which wakes at once when the object is active. To give it its values before that, pass
    /// `author`, which is called with the new component.
    template <class T, class Author = void (*)(T&)>
    Handle<T> AddComponent(Author author = [](T&) {}) {
        static_assert(std::copy_constructible<T>, "Components are instantiated by copying; see Transient.");
        auto component = std::make_unique<T>();
        T& added = *component;
        Attach(std::move(component), [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        });
        author(added);
        WakeAdded(added);
        return &added;
    }

    /// In component order.
    const std::vector<Handle<Component>>& Components() const { return components; }

    /// The first component that is a T, which may be an interface.
    template <class T>
    Handle<T> GetComponent() const {
        for (const Handle<Component>& component : components) {
            if (Handle<T> match = component.template As<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> matches;
        AppendComponents(matches);
        return matches;
    }

    /// The T components of this object and its descendants, depth first. Descendants that are switched off are left
    /// out, with their subtrees, unless `includeInactive`.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> matches;
        for (const SceneObject* object : Subtree(includeInactive)) object->AppendComponents(matches);
        return matches;
    }

    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        for (const SceneObject* object : Subtree(includeInactive)) {
            if (Handle<T> match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    /// The nearest T on this object or its ancestors.
    template <class T>
    Handle<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->ParentObject()) {
            if (Handle<T> match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    /// This object and its descendants, depth first.
    std::vector<SceneObject*> Subtree(bool includeInactive = true) const;

private:
    friend class Component;
    friend class Instantiator;
    friend class SceneManager;
    friend class Transform;

    using TransformCopier = std::unique_ptr<Transform> (*)(const Transform&);
    using ComponentCopier = std::unique_ptr<Component> (*)(const Component&);

    template <class T>
    static std::unique_ptr<Transform> CopyTransform(const Transform& original) {
        return std::make_unique<T>(static_cast<const T&>(original));
    }

    template <class T>
    void AppendComponents(std::vector<Handle<T>>& matches) const {
        for (const Handle<Component>& component : components) {
            if (Handle<T> match = component.template As<T>()) matches.push_back(match);
        }
    }

    SceneObject() = default;
    SceneObject(const SceneObject& original);

    static SceneObject* Assemble(std::string name, std::unique_ptr<Transform> transform, TransformCopier copier);
    void TakeTransform(std::unique_ptr<Transform> transform, TransformCopier copier);
    Handle<SceneObject> PlaceUnder(const Handle<Transform>& parent);
    Handle<SceneObject> KeepAsTemplate();
    void Attach(std::unique_ptr<Component> component, ComponentCopier copier);
    void WakeAdded(Component& component);

    SceneObject* ParentObject() const;
    Scene* RootScene() const;
    /// Makes this root a member of another scene, or of none.
    void SetRootScene(Scene* newScene);
    /// Brings the subtree's activity, and with it its components, in line with its switches and its place.
    void RefreshActivity();
    void PropagateActivity(std::vector<Handle<Component>>& affected);
    void Dispose() override;

    Transform* ownTransform = nullptr;
    TransformCopier transformCopier = nullptr;
    std::vector<Handle<Component>> components;
    Scene* scene = nullptr;  ///< set on roots only
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dying = false;
};

}  // namespace vantrel
