#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Bird;

/// Puts a random number of birds on the ground below and around itself.
class BirdFlock : public Component {
public:
    float radius = 5;   ///< birds land within twice this, m
    int maxCount = 10;  ///< one more than the most birds
    Handle<Bird> birdPrefab;
    LayerMask raycastMask = 0;  ///< the ground
    bool spawnOnStart = false;

    /// Only the first call does anything.
    void Spawn();

private:
    void OnStart() override;
    void OnDrawAids(bool selected) override;

    bool hasSpawned = false;
};

}  // namespace vantrel
