/// The keys of the level caches: a scene's name, "::", and an identifier of a component in that scene.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace vantrel::Dorvan {

/// A component with an identifier that survives renaming and moving its object.
class IRuntimeCacheKeyProvider {
public:
    virtual ~IRuntimeCacheKeyProvider() = default;

    /// May be empty; the names of the component's object and its ancestors then stand in for it.
    virtual const std::string& RuntimeCacheGuid() const = 0;
};

namespace LevelCacheKey {

/// For example "Meadow::a1b2" or "Meadow::World/Terrain/Mesh". Empty without a component.
std::string Of(const Component* component);

/// Whether the key belongs to that scene. No key belongs to an empty name.
bool ShouldKeep(std::string_view key, std::string_view keepScene);

}  // namespace LevelCacheKey
}  // namespace vantrel::Dorvan
