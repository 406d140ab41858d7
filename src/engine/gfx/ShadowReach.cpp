/*
 * Keeps at most one volume for each shadow map and tells which level of look-up a box needs. Set
 * and Clear edit one shared list, which NeededFor scans.
 */
#include "engine/gfx/ShadowReach.h"

#include "engine/core/Hooks.h"

namespace vantrel::ShadowReach {
namespace {

/// Receivers are looked up a little off their surface, and through a filter; m.
constexpr float kMargin = 0.3f;

struct Reach {
    PropertyId map;
    ShadowLookups needed;
    Frustum volume;
};

std::vector<Reach> reaches;
const ShutdownHook forgetReaches([] { reaches.clear(); });

}  // namespace

void Set(PropertyId map, ShadowLookups neededWithin, const Frustum& volume) {
    // Dropping the old entry first keeps a map that moves from leaving its former volume behind.
    Clear(map);
    reaches.push_back({map, neededWithin, volume});
}

void Clear(PropertyId map) {
    std::erase_if(reaches, [&](const Reach& reach) { return reach.map == map; });
}

ShadowLookups NeededFor(const Bounds& worldBounds) {
    const Bounds grown{worldBounds.center, worldBounds.extents + kMargin};
    ShadowLookups needed = ShadowLookups::None;
    for (const Reach& reach : reaches) {
        // Comparing levels first spares the intersection test for volumes that could not raise the
        // result.
        if (reach.needed > needed && reach.volume.Intersects(grown)) needed = reach.needed;
    }
    return needed;
}

}  // namespace vantrel::ShadowReach
