/// The few kinds of particle that all effects are made of. Each function adds a child with a world-space system and
/// its renderer, which emits nothing until it is given a burst or a rate.
#pragma once

#include "engine/animation/ParticleSystem.h"

namespace vantrel::Effects {

// A puff's alpha says how far it is lit; these glow instead.
constexpr Color kFlameCore = Color::Hex(0xFFF3B0, 0);
constexpr Color kFlame = Color::Hex(0xFFB021, 0);
constexpr Color kEmber = Color::Hex(0xF2541B, 0);

constexpr Color kGold = Color::Hex(0xFFC928);
constexpr Color kPaleGold = Color::Hex(0xFFF2A8);
constexpr Color kSmoke = Color::Hex(0xEEF0F5);
constexpr Vec3 kGravity{0, -9.81f, 0};

/// Round faceted lumps that swell quickly and shrink away.
ParticleSystem& AddPuffs(const Handle<SceneObject>& parent, std::string name);
/// Small angular lumps that tumble and fall.
ParticleSystem& AddChips(const Handle<SceneObject>& parent, std::string name);
/// Bright lines as long as they travel in `stretchTime` seconds.
ParticleSystem& AddStreaks(const Handle<SceneObject>& parent, std::string name, float stretchTime);
/// Four-pointed twinkles.
ParticleSystem& AddStars(const Handle<SceneObject>& parent, std::string name);
/// Soft lights that fade.
ParticleSystem& AddGlows(const Handle<SceneObject>& parent, std::string name);
/// Rings that widen and fade.
ParticleSystem& AddRings(const Handle<SceneObject>& parent, std::string name);

/// Has a system show a single particle when it plays.
void ShowOne(ParticleSystem& system, float size, float seconds, const Color& color);

/// A shared template to which `compose` adds the systems.
Handle<SceneObject> SharedEffect(const std::string& name, void (*compose)(const Handle<SceneObject>& root));

}  // namespace vantrel::Effects
