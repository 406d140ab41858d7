/*
 * Tests the car whenever the game raises its flight event, and fails the level once the tests of
 * the chosen mode hold. The cheap tests of falling and of the box come first and can spare the
 * search of the paths. That search's answer is kept in `lastQuery` and reused until the car has
 * both moved and waited enough.
 */
#include "game/run/OffTrackFailTrigger.h"

#include "dorvan/paths/PathContainer.h"
#include "dorvan/paths/VertexPath.h"
#include "engine/gfx/DebugDraw.h"
#include "engine/physics/Rigidbody.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"
#include "track/Track.h"

namespace vantrel {

void OffTrackFailTrigger::OnStart() {
    if (const auto game = GameManager::Instance()) game->OnFlight.Add(this, &OffTrackFailTrigger::Check);
}

void OffTrackFailTrigger::Check() {
    const auto game = GameManager::Instance();
    if (!game || !game->car) return;
    const Car& car = *game->car;
    // A car without a rigidbody is judged whatever its motion.
    if (onlyFailWhileFalling && car.rb && car.rb->LinearVelocity().y >= 0) return;

    const Vec3 position = car.transform().Position();
    // The box is given in local space, so the car is brought there, and the box follows the
    // object's rotation and scale.
    if (failMode != FailMode::BelowTrackGlobal && !Box().Contains(transform().InverseTransformPoint(position))) return;
    if (failMode == FailMode::InsideBoundsOnly || IsBelowTrack(position)) game->FailLevel(true);
}

bool OffTrackFailTrigger::IsBelowTrack(const Vec3& position) {
    // Either condition alone keeps the old answer. By default a new search needs 2 m of movement
    // and 1 / 20 = 0.05 s.
    const bool isFresh =
        lastQuery && (LengthSquared(position - lastQuery->carPosition) < Square(minTrackRecheckDistance) ||
                      Time::Now() < lastQuery->nextCheckTime);
    if (!isFresh) {
        const std::optional<Vec3> nearest = NearestPathPoint(position);
        // With the path at y = 10 and a threshold of 5, the car counts as below under y = 5.
        // Without a path the answer is false.
        lastQuery = {position, Time::Now() + 1 / std::max(trackCheckRateHz, 1.0f),
                     nearest && position.y < nearest->y - verticalFailThreshold};
    }
    return lastQuery->isBelowTrack;
}

std::optional<Vec3> OffTrackFailTrigger::NearestPathPoint(const Vec3& position) const {
    std::optional<Vec3> nearest;
    for (const Handle<Track>& track : tracksToCheck) {
        const auto path = track && track->pathContainer ? track->pathContainer->path() : nullptr;
        if (!path) continue;
        const Vec3 point = path->GetClosestPointOnPath(position);
        if (!nearest || LengthSquared(point - position) < LengthSquared(*nearest - position)) nearest = point;
    }
    return nearest;
}

void OffTrackFailTrigger::OnDrawAids(bool selected) {
    if (!selected || failMode == FailMode::BelowTrackGlobal) return;
    DebugDraw::Box(Box(), gizmoColor, transform().LocalToWorld());
    DebugDraw::WireBox(Box(), gizmoColor.WithAlpha(1), transform().LocalToWorld());
}

}  // namespace vantrel
