/// Tells every level cache which level's entries to keep: when a level starts to build, and when the system is short
/// of memory. When the engine stops, all caches are emptied and the registrations are forgotten.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vantrel::Dorvan::LevelCacheRegistry {

/// Frees every entry that does not belong to the named scene; all of them for an empty name.
using EvictExceptCallback = std::function<void(std::string_view keepScene)>;

/// A name that is known already keeps its place and takes the new callback. Ignored without a name or a callback.
void Register(std::string_view name, EvictExceptCallback evictExcept);

/// Evicts the entries of all other scenes; an empty name does nothing. A cache that throws is logged and passed over.
void RetainOnly(std::string_view sceneName);
void EvictAll();

/// Has `OnLowMemory` answer the application's notice. Runs at start-up; further calls do nothing.
void InstallLowMemoryHandler();
/// Keeps only the entries of the level that was built last.
void OnLowMemory();

}  // namespace vantrel::Dorvan::LevelCacheRegistry
