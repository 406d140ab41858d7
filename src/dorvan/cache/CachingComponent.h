#pragma once

#include "dorvan/cache/LevelCacheKey.h"

namespace vantrel::Dorvan {

/// Base of the components that keep what they build in a level cache, to adopt it when their level is loaded again.
template <std::derived_from<Component> Base>
class Caching : public Base, public IRuntimeCacheKeyProvider {
public:
    bool useRuntimeCache = true;
    std::string runtimeCacheGuid;  ///< unique in the scene; may be left empty when the object's path of names is

    const std::string& RuntimeCacheGuid() const override { return runtimeCacheGuid; }

protected:
    /// The key to look up and store under. While the cache is not to be used (switched off, or outside play mode) it
    /// is empty, so that look-ups miss and stores are ignored.
    std::string ActiveCacheKey() const {
        return useRuntimeCache && Time::IsPlaying() ? LevelCacheKey::Of(this) : std::string();
    }
};

using CachingComponent = Caching<Component>;

}  // namespace vantrel::Dorvan
