/// Named assets of one level, built once and not again at every retry: like `Resources::Shared`, except that they, and
/// whatever their builders create, are freed as the level caches' entries are, when another level starts, but not
/// while their scene is still loaded.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"

namespace vantrel::Dorvan::LevelAssets {

/// The asset of that name in the scene, built by `build` the first time it is asked for.
Handle<Object> Find(std::string_view sceneName, std::string_view name, const std::function<Handle<Object>()>& build);

template <class T, class Build>
Handle<T> Shared(std::string_view sceneName, std::string_view name, Build&& build) {
    return Find(sceneName, name, [&]() -> Handle<Object> { return Handle<T>(build()); }).template As<T>();
}

}  // namespace vantrel::Dorvan::LevelAssets
