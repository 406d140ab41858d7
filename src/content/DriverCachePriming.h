/// The game run as one of its own primers of the driver's cache.
#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace vantrel {

/// Whether `role` is one that DriverCachePrimers gives a primer.
bool IsPrimerRole(std::string_view role);

/// Does a primer's part in a headless engine with these options, and returns once it is done.
void PrimeDriverCache(std::string_view role, EngineOptions options);

}  // namespace vantrel
