/// The particle effects of the world: chunky solid puffs, bright streaks and stars.
#pragma once

#include <string>

#include "engine/animation/ParticleSystem.h"

namespace vantrel::Effects {

// Shared templates that play once when they are instantiated, and are over within two seconds.

/// Sparks drawn in to a growing glow.
Handle<SceneObject> UpgradeCharge();
/// A flash, a ring and a shower of stars.
Handle<SceneObject> UpgradeBurst();
/// The puff of a rocket that lights or lets go.
Handle<SceneObject> RocketSputter();
Handle<SceneObject> Explosion();
/// Of a hard contact.
Handle<SceneObject> Sparks();
/// Thrown along the instance's forward axis, which is to point out of the water.
Handle<SceneObject> WaterSplash();
/// `WaterSplash` for a level of snow.
Handle<SceneObject> SnowSplash();

// Systems that game code drives. Each function adds a child to `parent` and returns its system.

/// Flame, smoke and roar, from `nozzle` down the parent's -y axis, while it plays.
Handle<ParticleSystem> AddRocketJet(const Handle<SceneObject>& parent, const Vec3& nozzle);
/// For `Car::dragSparks`.
Handle<ParticleSystem> AddScrapeSparks(const Handle<SceneObject>& parent);
/// For `CarWheel::smokeParticleSystem`; `contact` is where the tyre meets the ground. It suits about 40 particles a
/// second and 1 a metre.
Handle<ParticleSystem> AddTireSmoke(const Handle<SceneObject>& parent, const Vec3& contact);
/// Drops that appear only on request, for a `TerrainWaterFX` on the same object.
Handle<ParticleSystem> AddWaterSpray(const Handle<SceneObject>& parent);
/// Dust of the ground's colour wherever the car touches the surface of that tag.
Handle<ParticleSystem> AddSurfaceDust(const Handle<SceneObject>& parent, const std::string& surfaceTag, Color ground);
/// Dust that appears only on request, for a `TerrainContactFXLayer` on the same object.
Handle<ParticleSystem> AddContactDust(const Handle<SceneObject>& parent, Color ground);
/// Flakes that drift down ahead of `parent`, a camera.
Handle<ParticleSystem> AddSnowfall(const Handle<SceneObject>& parent);
/// Snow thrown up wherever the car touches the surface of that tag.
Handle<ParticleSystem> AddSnowPuffs(const Handle<SceneObject>& parent, const std::string& surfaceTag);

}  // namespace vantrel::Effects
