/*
 * Builds the keys that the level caches store under, and tells from a key alone whether it belongs
 * to a scene.
 */
#include "dorvan/cache/LevelCacheKey.h"

namespace vantrel::Dorvan::LevelCacheKey {
namespace {

constexpr std::string_view kSeparator = "::";

std::string PathOf(const Transform& transform) {
    return transform.Parent() ? PathOf(*transform.Parent()) + "/" + transform.Name() : transform.Name();
}

std::string IdentifierOf(const Component& component) {
    const auto* provider = dynamic_cast<const IRuntimeCacheKeyProvider*>(&component);
    // A path changes when an object is renamed or moved, so the identifier goes first.
    if (provider && !provider->RuntimeCacheGuid().empty()) return provider->RuntimeCacheGuid();
    return PathOf(component.transform());
}

}  // namespace

std::string Of(const Component* component) {
    if (!component) return {};
    return fmt::format("{}{}{}", component->object().SceneName(), kSeparator, IdentifierOf(*component));
}

bool ShouldKeep(std::string_view key, std::string_view keepScene) {
    // The separator must follow at once: "Meadow" does not keep "Meadow2::a1b2", whose rest is
    // "2::a1b2".
    return !keepScene.empty() && key.starts_with(keepScene) && key.substr(keepScene.size()).starts_with(kSeparator);
}

}  // namespace vantrel::Dorvan::LevelCacheKey
