/*
 * Routes a contact to the terrain definition beside the collider or, where there is none, to a
 * single event named by the object's tag. One remembered look-up serves all callers and is
 * replaced when a different collider is reported.
 */
#include "dorvan/surface/SurfaceManager.h"

#include "dorvan/surface/SurfaceEvents.h"
#include "dorvan/surface/TerrainSurfaceDefinition.h"
#include "engine/core/Hooks.h"
#include "engine/physics/Collider.h"

namespace vantrel::Dorvan {
namespace {

/// The latest look-up, since all the wheels report the same collider frame after frame.
struct Memo {
    Handle<Collider> collider;
    Handle<TerrainSurfaceDefinition> definition;
} last;

const StartupHook forgetMemo([] { last = {}; });

bool NamesSurface(const std::string& tag) {
    return !tag.empty() && tag != "Untagged";
}

}  // namespace

void SurfaceManager::ReportContact(const Handle<Collider>& collider, const Vec3& point, const Vec3& velocity,
                                   const Vec3& normal) {
    if (!collider) return;
    if (collider != last.collider) last = {collider, collider->GetComponent<TerrainSurfaceDefinition>()};

    // The definition samples the terrain's normal itself, so the reported one is used only for
    // tagged colliders.
    if (last.definition) {
        last.definition->ProcessImpact(point, velocity);
    } else if (const std::string& tag = collider->object().tag; NamesSurface(tag)) {
        SurfaceEvents::Dispatch(tag, point, velocity, 1, normal);
    }
}

}  // namespace vantrel::Dorvan
