#include "dorvan/cache/LevelAssets.h"

#include <map>
#include <string>

#include "dorvan/cache/LevelCacheRegistry.h"
#include "engine/core/Hooks.h"
#include "engine/scene/SceneManager.h"

namespace vantrel::Dorvan::LevelAssets {
namespace {

struct SceneAssets {
    ObjectOwner owner;
    std::map<std::string, Handle<Object>, std::less<>> byName;
};

std::map<std::string, SceneAssets, std::less<>> scenes;

/// A scene that is still loaded keeps its assets, as its objects use them: a level built beside the one in play, whose
/// terrain starts while the other plays on, or which waits to be activated when the memory runs low.
void EvictExcept(std::string_view keepScene) {
    std::erase_if(scenes, [keepScene](const auto& scene) {
        return scene.first != keepScene && !SceneManager::IsLoaded(scene.first);
    });
}

const StartupHook registration([] { LevelCacheRegistry::Register("LevelAssets", &EvictExcept); });
const ShutdownHook reset([] { scenes.clear(); });

}  // namespace

Handle<Object> Find(std::string_view sceneName, std::string_view name, const std::function<Handle<Object>()>& build) {
    auto scene = scenes.find(sceneName);
    if (scene == scenes.end()) scene = scenes.try_emplace(std::string(sceneName)).first;
    auto found = scene->second.byName.find(name);
    if (found == scene->second.byName.end()) found = scene->second.byName.try_emplace(std::string(name)).first;
    if (!found->second) {
        const OwnershipScope scope(scene->second.owner);
        found->second = build();
    }
    return found->second;
}

}  // namespace vantrel::Dorvan::LevelAssets
