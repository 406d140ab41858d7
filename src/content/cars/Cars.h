/// The cars, and the equipment of a run that every level shares.
#pragma once

#include <span>

#include "engine/core/Object.h"

namespace vantrel {

class Car;
class FlagPole;
class SceneObject;
class Slingshot;

enum class CarKind { Kart, Pickup, Rally, Buggy, HotRod, Rover };
/// How many kinds there are: one more than the last kind.
constexpr size_t kCarKindCount = static_cast<size_t>(CarKind::Rover) + 1;

/// The shared template. At rest its origin is about 0.7 m above the ground.
Handle<Car> CarTemplate(CarKind kind);

/// Adds the slingshot at the origin of `parent`, which is on the road's surface. `forces` has one spring constant for
/// each of the six tiers, N/m.
Handle<Slingshot> AddSlingshot(const Handle<SceneObject>& parent, std::span<const float> forces);

Handle<FlagPole> FlagPoleTemplate();

}  // namespace vantrel
