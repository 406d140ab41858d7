/*
 * Passes the name of one scene to the callback of each registered cache, which frees what belongs
 * elsewhere. `RetainOnly` also records that name, because the low-memory notice brings none and
 * has to evict for the scene recorded last.
 */
#include "dorvan/cache/LevelCacheRegistry.h"

#include <string>
#include <vector>

#include "engine/core/Hooks.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"

namespace vantrel::Dorvan::LevelCacheRegistry {
namespace {

struct CacheRecord {
    std::string name;
    EvictExceptCallback evictExcept;
};

std::vector<CacheRecord> caches;
std::string lastSceneName;

void EvictExcept(const std::string& keepScene) {
    // Runs over a copy, so that a callback may call `Register` without invalidating the loop.
    for (const CacheRecord& cache : std::vector(caches)) {
        try {
            cache.evictExcept(keepScene);
        } catch (const std::exception& error) {
            Log::Error("[{}] {}", cache.name, error.what());
        }
    }
}

const StartupHook install(&InstallLowMemoryHandler);
// Evicts first, as clearing the list would leave no callbacks to run.
const ShutdownHook reset([] {
    EvictAll();
    caches.clear();
    lastSceneName.clear();
});

}  // namespace

void Register(std::string_view name, EvictExceptCallback evictExcept) {
    if (name.empty() || !evictExcept) return;
    const auto known = std::ranges::find(caches, name, &CacheRecord::name);
    if (known != caches.end()) {
        known->evictExcept = std::move(evictExcept);
    } else {
        caches.push_back({std::string(name), std::move(evictExcept)});
    }
}

void RetainOnly(std::string_view sceneName) {
    if (sceneName.empty()) return;
    // Recorded before evicting, so the name is set even while the callbacks run.
    lastSceneName = sceneName;
    EvictExcept(lastSceneName);
}

void EvictAll() {
    // In a `LevelCache` no key belongs to an empty name, so no entry is kept.
    EvictExcept({});
}

void InstallLowMemoryHandler() {
    if (!Application::OnLowMemory().Contains(&OnLowMemory)) Application::OnLowMemory().Add(&OnLowMemory);
}

void OnLowMemory() {
    if (lastSceneName.empty()) {
        Log::Warning("[LevelCacheRegistry] Memory is low, but no active scene is recorded; skipping eviction.");
        return;
    }
    Log::Warning("[LevelCacheRegistry] Memory is low; dropping the caches of inactive levels.");
    EvictExcept(lastSceneName);
}

}  // namespace vantrel::Dorvan::LevelCacheRegistry
