/// Named assets that are built on first use and then live until the engine stops: authored meshes, materials, sprites,
/// clips, templates and data. Whatever a builder creates along the way lives as long.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"

namespace vantrel::Resources {

using Builder = std::function<Handle<Object>()>;

/// Says how to build a resource that code finds by name alone. It replaces an earlier resource of that name.
void Register(std::string_view name, Builder build);

/// The resource of that name; without one, what `fallback` builds, which then becomes it.
Handle<Object> Find(std::string_view name, const Builder& fallback = {});

/// The registered resource, or none when there is no T of that name.
template <class T>
Handle<T> Load(std::string_view name) {
    return Find(name).As<T>();
}

/// The resource of that name, built by `build` the first time it is asked for.
template <class T, class Build>
Handle<T> Shared(std::string_view name, Build&& build) {
    return Find(name, [&]() -> Handle<Object> { return Handle<T>(build()); }).template As<T>();
}

/// Destroys every resource and forgets the registered builders.
void Clear();

}  // namespace vantrel::Resources
