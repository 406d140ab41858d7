/*
 * Holds the scene list, the kept and active scenes and the queue of loads in one static state. A
 * load passes through Build, which runs a builder while new roots are directed into a dormant
 * scene, and then Activate, which unloads the old scene, swaps in the new one and wakes its
 * components. Load does both at once; LoadAsync only queues, and AdvanceLoads works on the front
 * of the queue.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <deque>

#include "engine/platform/Process.h"
#include "engine/scene/Scene.h"

namespace vantrel {
namespace {

struct ListedScene {
    std::string name;
    SceneManager::Builder build;
};

// `built` stays null until AdvanceLoads has run the builder. `status` is shared with the caller of
// LoadAsync, who holds the scene back or releases it through that object.
struct PendingLoad {
    int buildIndex;
    std::shared_ptr<SceneLoad> status;
    std::unique_ptr<Scene> built;
};

// Marked as activated from the start, because these scenes do not pass through Activate and
// objects placed in them must still wake.
std::unique_ptr<Scene> EmptyScene(std::string name) {
    auto scene = std::make_unique<Scene>();
    scene->name = std::move(name);
    scene->activated = true;
    return scene;
}

struct Scenes {
    std::vector<ListedScene> list;
    std::unique_ptr<Scene> kept = EmptyScene("Persistent");
    std::unique_ptr<Scene> active = EmptyScene("Untitled");
    Scene* underConstruction = nullptr;
    std::deque<PendingLoad> loads;
};

Scenes scenes;

const ListedScene& Listed(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes.list)) {
        throw std::out_of_range(fmt::format("There is no scene with the build index {}.", buildIndex));
    }
    return scenes.list[buildIndex];
}

}  // namespace

int SceneManager::Register(std::string name, Builder build) {
    scenes.list.push_back({std::move(name), std::move(build)});
    return static_cast<int>(scenes.list.size()) - 1;
}

int SceneManager::BuildIndexOf(std::string_view name) {
    const auto found = std::ranges::find(scenes.list, name, &ListedScene::name);
    return found == scenes.list.end() ? -1 : static_cast<int>(found - scenes.list.begin());
}

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> names;
    for (const ListedScene& scene : scenes.list) names.push_back(scene.name);
    return names;
}

const std::string& SceneManager::ActiveSceneName() {
    return scenes.active->name;
}
int SceneManager::ActiveBuildIndex() {
    return scenes.active->buildIndex;
}

bool SceneManager::IsLoaded(std::string_view name) {
    const auto built = [&](const PendingLoad& load) { return load.built && load.built->name == name; };
    return scenes.active->name == name || (scenes.underConstruction && scenes.underConstruction->name == name) ||
           std::ranges::any_of(scenes.loads, built);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(int buildIndex) {
    // Called only for its check, so that a bad index throws here and not later in AdvanceLoads.
    Listed(buildIndex);
    scenes.loads.push_back({buildIndex, std::make_shared<SceneLoad>(), nullptr});
    return scenes.loads.back().status;
}

void SceneManager::Load(int buildIndex) {
    const ListedScene& listed = Listed(buildIndex);
    Activate(Build(listed.name, buildIndex, listed.build));
}

void SceneManager::Load(std::string name, const Builder& build) {
    Activate(Build(std::move(name), -1, build));
}

Event<>& SceneManager::OnVacated() {
    static Event<> vacated;
    return vacated;
}

// Climbs to the root first, since only roots carry a scene: moving the root moves its whole tree.
// The kept scene is already activated, so an object taken from a scene under construction can wake
// here, before that scene does.
void SceneManager::KeepAcrossLoads(SceneObject& object) {
    if (SceneObject* parent = object.ParentObject()) {
        KeepAcrossLoads(*parent);
    } else {
        object.SetRootScene(scenes.kept.get());
        object.RefreshActivity();
    }
}

std::vector<Handle<SceneObject>> SceneManager::Roots() {
    std::vector<Handle<SceneObject>> roots(scenes.kept->roots.begin(), scenes.kept->roots.end());
    roots.insert(roots.end(), scenes.active->roots.begin(), scenes.active->roots.end());
    return roots;
}

Scene& SceneManager::SceneForNewObjects() {
    return scenes.underConstruction ? *scenes.underConstruction : *scenes.active;
}

std::unique_ptr<Scene> SceneManager::Build(std::string name, int buildIndex, const Builder& build) {
    auto scene = std::make_unique<Scene>();
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    const OwnershipScope ownership(scene->assets);
    scenes.underConstruction = scene.get();
    try {
        build();
    } catch (const std::exception& error) {
        Log::Error("[SceneManager] Scene '{}' could not be built whole: {}", scene->name, error.what());
    }
    scenes.underConstruction = nullptr;
    return scene;
}

// `activated` must be set before PropagateActivity reads it. Components are gathered from all
// roots before any of them reacts, so the first hook already sees the whole scene's activity
// settled.
void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    Unload(*scenes.active);
    ObjectTable::Collect();
    scenes.active = std::move(scene);
    scenes.active->activated = true;
    std::vector<Handle<Component>> components;
    for (SceneObject* root : scenes.active->roots) root->PropagateActivity(components);
    Component::ReconcileAll(std::move(components));
}

// Each destroyed root takes itself off `roots` in SceneObject::Dispose, which is what ends the
// loop. The emptied scene stays usable but dormant: objects created in it afterwards do not wake.
void SceneManager::Unload(Scene& scene) {
    // Everything is disabled before anything is destroyed.
    scene.activated = false;
    std::vector<Handle<Component>> components;
    for (SceneObject* root : scene.roots) root->PropagateActivity(components);
    Component::ReconcileAll(std::move(components));
    while (!scene.roots.empty()) DestroyImmediate(Handle(scene.roots.back()));
    scene.assets.Clear();
}

void SceneManager::AdvanceLoads() {
    if (scenes.loads.empty()) return;
    PendingLoad& next = scenes.loads.front();
    if (!next.built) {
        // Nothing waits for a load that may take over at once, so the old scene goes first, and the two never take
        // memory together: what the old one held goes back to the system, as the new one would fill little of it in
        // place. A held one is built beside the scene that goes on playing.
        const bool replacesAtOnce = next.status->allowSceneActivation;
        const ListedScene& listed = Listed(next.buildIndex);
        if (replacesAtOnce) {
            Unload(*scenes.active);
            ObjectTable::Collect();
            OnVacated().Raise();
            Process::ReturnFreeMemory();
        }
        next.built = Build(listed.name, next.buildIndex, listed.build);
        next.status->progress = SceneLoad::kReady;
        if (!replacesAtOnce) return;
    }
    if (next.status->allowSceneActivation) {
        // Taken off the queue before activation, so hooks that run in Activate no longer find it
        // there. They still see `isDone` as false, since the status is completed only afterwards.
        PendingLoad load = std::move(next);
        scenes.loads.pop_front();
        Activate(std::move(load.built));
        load.status->progress = 1;
        load.status->isDone = true;
    }
}

void SceneManager::Clear() {
    for (const PendingLoad& load : scenes.loads) {
        if (load.built) Unload(*load.built);
    }
    Unload(*scenes.active);
    Unload(*scenes.kept);
    // The kept objects' last words may have created objects in the active scene.
    Unload(*scenes.active);
    // Empties the list and the queue too, and puts fresh empty scenes in place. Loads dropped from
    // the queue never report `isDone`.
    scenes = {};
}

}  // namespace vantrel
