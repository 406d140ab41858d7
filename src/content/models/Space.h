/// What drifts beside a road through space. Each is centred on its origin; lights are brighter than white, so they
/// bloom.
#pragma once

#include "content/models/Model.h"

namespace vantrel::Models {

// Bodies with a radius of 1.

Model GasGiant(Color light, Color dark);
/// The same inside flat rings that are twice as wide.
Model RingedPlanet(Color light, Color dark, Color rings);
/// Oceans, continents and ice caps.
Model BluePlanet();
/// Pitted with craters.
Model Moon(Color rock);
Model Asteroid(Color rock, int variant = 0);
/// One from which glowing crystals grow.
Model CrystalAsteroid(Color crystal);

// Craft and beacons.

/// A hoop of light about the z axis, wide enough for a road and all that jumps on it.
Model StarGate(Color light);
/// A wheel 52 m across about the z axis, with room for a road through its middle.
Model SpaceStation();
/// 20 m across its solar panels.
Model Satellite();
/// 12 m across.
Model Saucer();
/// 20 m from its nose, which points up, to the tip of its flame.
Model MoonRocket();
/// Its tail streams out for 40 m along +y.
Model Comet(Color glow);
/// 5 m across.
Model GoldStar();
/// A waving figure 8 m tall, fit for a parade.
Model Astronaut();

}  // namespace vantrel::Models
