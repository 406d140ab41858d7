/// Where shadows can fall. A shadow look-up is the dearest part of shading a pixel, so draws leave out those that
/// cannot find anything.
#pragma once

#include "engine/gfx/PropertyBlock.h"
#include "engine/gfx/ShadowLookups.h"
#include "engine/math/Geometry.h"

namespace vantrel::ShadowReach {

/// Says that the map behind a shader global shadows nothing outside this volume, in world space.
void Set(PropertyId map, ShadowLookups neededWithin, const Frustum& volume);
/// Says that it shadows nothing at all.
void Clear(PropertyId map);

/// The least with which everything in these bounds gets its shadows.
ShadowLookups NeededFor(const Bounds& worldBounds);

}  // namespace vantrel::ShadowReach
