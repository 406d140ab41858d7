/// The list of scenes, and loading them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

/// A scene load under way.
struct SceneLoad {
    /// The progress of a scene that is built and only waits to be activated.
    static constexpr float kReady = 0.9f;

    bool allowSceneActivation = true;  ///< cleared to hold the built scene back
    float progress = 0;                ///< 0, `kReady` or 1
    bool isDone = false;
};

/// One scene is active at a time. Loading another destroys the old one, builds the new one and wakes it. A load whose
/// activation is held back builds its scene first, dormant, while the old one goes on playing.
class SceneManager {
public:
    /// Creates a scene's objects. It may run while another scene is still playing and nothing it makes is awake, so it
    /// leaves global state alone. Meshes, materials and templates that it creates are destroyed with the scene.
    using Builder = std::function<void()>;

    /// Appends a scene to the list and returns its build index.
    static int Register(std::string name, Builder build);
    /// The build index of a scene, or -1.
    static int BuildIndexOf(std::string_view name);
    /// By build index.
    static std::vector<std::string> SceneNames();

    static const std::string& ActiveSceneName();
    /// -1 for a scene that is not in the list, like the empty one that the engine starts with.
    static int ActiveBuildIndex();
    /// Whether a scene of that name is active, being built, or built and waiting to be activated.
    static bool IsLoaded(std::string_view name);

    /// Builds the scene at the start of the next frame and activates it then, or at the start of a later one once that
    /// is allowed. Loads are served in turn. Throws for an index that is not in the list.
    static std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);
    /// Loads a scene at once. Not for use inside a frame.
    static void Load(int buildIndex);
    /// Loads a scene that is not in the list, at once.
    static void Load(std::string name, const Builder& build);

    /// Raised once the objects of a scene that is being replaced at once are destroyed, before the next one is built.
    static Event<>& OnVacated();

    /// Lets the tree that the object belongs to survive scene loads.
    static void KeepAcrossLoads(SceneObject& object);

    /// The roots of the kept objects, then those of the active scene.
    static std::vector<Handle<SceneObject>> Roots();

    /// Every T in the loaded scenes, in hierarchy order.
    template <class T>
    static std::vector<Handle<T>> FindAll(bool includeInactive = false) {
        std::vector<Handle<T>> matches;
        for (const Handle<SceneObject>& root : Roots()) {
            if (!includeInactive && !root->IsActiveInHierarchy()) continue;
            const std::vector<Handle<T>> found = root->GetComponentsInChildren<T>(includeInactive);
            matches.insert(matches.end(), found.begin(), found.end());
        }
        return matches;
    }

    template <class T>
    static Handle<T> FindFirst(bool includeInactive = false) {
        const std::vector<Handle<T>> matches = FindAll<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

private:
    friend class FrameLoop;
    friend class SceneObject;

    static Scene& SceneForNewObjects();
    static std::unique_ptr<Scene> Build(std::string name, int buildIndex, const Builder& build);
    static void Activate(std::unique_ptr<Scene> scene);
    static void Unload(Scene& scene);
    static void AdvanceLoads();
    /// Destroys every scene and empties the list.
    static void Clear();
};

}  // namespace vantrel
