/// The game run as one of its own primers of the driver's cache.
#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace vantrel {

/// Does the part of a primer with this role, in a headless engine with these options, and returns once it is done.
/// Throws if the level's primer finds the level still not ready after a minute.
void PrimeDriverCache(std::string_view role, EngineOptions options);

}  // namespace vantrel
