/*
 * Scatters birds once over the ground: random points level with the flock are cast straight down,
 * and each hit gets a bird that becomes the flock's child.
 */
#include "rendering/scenery/BirdFlock.h"

#include "engine/gfx/DebugDraw.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Instantiate.h"
#include "rendering/scenery/Bird.h"

namespace vantrel {
namespace {

constexpr float kMaxDrop = 10;  ///< from the flock to the ground, m
constexpr Vec3 kPerchOffset{0, 0.2f, 0};

}  // namespace

void BirdFlock::OnStart() {
    if (spawnOnStart) Spawn();
}

void BirdFlock::Spawn() {
    if (std::exchange(hasSpawned, true)) return;
    if (!birdPrefab) return Log::Warning("[BirdFlock] '{}' has no bird template; no birds are spawned.", Name());
    for (int attempts = Random::Range(0, maxCount); attempts > 0; --attempts) {
        // Dropping y flattens the sphere to a disc; with a radius of 5 the rays start up to 10 m
        // away.
        const Vec3 offset = Random::InsideUnitSphere() * Vec3(1, 0, 1) * (2 * radius);
        const auto ground = Physics::Raycast({transform().Position() + offset, kDown}, kMaxDrop, raycastMask);
        // A miss uses up its attempt, so fewer birds than drawn can land.
        if (!ground) continue;
        const Quat heading = Euler(0, static_cast<float>(Random::Range(0, 360)), 0);
        Instantiate(birdPrefab, ground->point + kPerchOffset, heading)->transform().SetParent(&transform());
    }
}

void BirdFlock::OnDrawAids(bool /*selected*/) {
    DebugDraw::WireSphere(transform().Position(), radius, Color(1, 0, 1));
}

}  // namespace vantrel
