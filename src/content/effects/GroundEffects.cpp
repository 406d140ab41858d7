// What the car throws up: tyre smoke, dust, snow and water.

#include "content/effects/Effects.h"
#include "content/effects/Emitters.h"
#include "dorvan/surface/SurfaceReactionFX.h"

namespace vantrel::Effects {
namespace {

// For these colours alpha is how far a puff is lit, not how much shows through it.
constexpr Color kWater = Color::Hex(0x6FCDF7, 0.6f);
constexpr Color kFoam = Color::Hex(0xF2FBFF, 0.8f);
constexpr Color kSnow = Color::Hex(0xFFFFFF, 0.9f);
constexpr Color kShadedSnow = Color::Hex(0xE2EFFF);

/// A column, a crown around it, a ring of foam on the surface and a shower of drops.
void ComposeSplash(const Handle<SceneObject>& root, const Color& deep, const Color& pale, float weight) {
    // `weight` sets how the thrown puffs move. Water at 1.5 falls at 14.7 m/s² with a drag of
    // 0.67; snow at 0.35 falls at 3.4 with a drag of 2.9, so it slows early and hangs. It must not
    // be zero. Speeds and sizes are left to each caller.
    const auto addThrown = [&](std::string name, int count, const ParticleShape& shape) -> ParticleSystem& {
        ParticleSystem& puffs = AddPuffs(root, std::move(name));
        puffs.bursts = {{0, count}};
        puffs.shape = shape;
        puffs.startLifetime = {0.7f, 1.1f};
        puffs.startColor = {deep, pale};
        puffs.gravity = weight * kGravity;
        puffs.drag = 1 / weight;
        return puffs;
    };
    using Kind = ParticleShape::Kind;

    ParticleSystem& column = addThrown("Column", 16, {.kind = Kind::Cone, .radius = 0.6f, .angle = 12});
    column.startSpeed = {3, 12};
    column.startSize = {0.6f, 1.2f};

    // Zero thickness emits from the rim alone, and the radius of 1.3 against the column's 0.6
    // leaves the crown standing clear around it.
    ParticleSystem& crown = addThrown("Crown", 26, {.kind = Kind::Cone, .radius = 1.3f, .thickness = 0, .angle = 40});
    crown.startSpeed = {4, 8};
    crown.startSize = {0.4f, 0.8f};

    // Speeds this close together keep the foam a ring as it spreads. Lifetime, colour, gravity and
    // drag replace those of addThrown, so `weight` has no effect here and the foam hardly sinks.
    ParticleSystem& foam = addThrown("Foam", 30, {.kind = Kind::Circle, .radius = 1.3f, .thickness = 0});
    foam.startLifetime = {1, 1.6f};
    foam.startSpeed = {3.6f, 4.4f};
    foam.startSize = {0.6f, 1};
    foam.startColor = pale;
    foam.gravity = 0.08f * kGravity;
    foam.drag = 2.2f;

    // Made from chips and not by addThrown, so the drops keep the chips' own gravity for water and
    // snow alike.
    ParticleSystem& drops = AddChips(root, "Drops");
    drops.bursts = {{0, 40}};
    drops.shape = {.kind = Kind::Cone, .radius = 1, .angle = 42};
    drops.startLifetime = {0.8f, 1.3f};
    drops.startSpeed = {6, 12};
    drops.startSize = {0.12f, 0.26f};
    drops.startColor = {deep, pale};
}

/// Has a system emit where a surface is touched, `perMetre` particles for each wheel.
void ReactTo(ParticleSystem& system, const std::string& surfaceTag, float perMetre, float maxPerSecond) {
    // At 20 m/s, 1.2 particles a metre make 24 a second for a wheel; `maxPerSecond` holds the
    // number down at high speed.
    system.shape.radius = 0.15f;
    system.object().AddComponent<Dorvan::SurfaceReactionFX>([&](Dorvan::SurfaceReactionFX& reaction) {
        reaction.surfaceTag = surfaceTag;
        reaction.emissionMultiplier = perMetre;
        reaction.maxParticlesPerSecond = maxPerSecond;
        reaction.minVelocity = 2;
        reaction.normalOffset = 0.1f;
    });
}

/// Puffs with crumbs among them. They are dragged along the track, or the camera would be past before they showed.
ParticleSystem& AddKickedUp(const Handle<SceneObject>& parent, const std::string& surfaceTag, const Color& crumb) {
    // The caller still has to set the size and colour of the returned puffs; the crumbs are
    // finished here.
    ParticleSystem& puffs = AddPuffs(parent, surfaceTag + " puffs");
    ReactTo(puffs, surfaceTag, 1.2f, 90);
    puffs.startLifetime = {0.35f, 0.7f};
    // The z range of 1 to 6 is the push along the track; x spreads the puffs sideways and y lifts
    // them.
    puffs.startKick = {{-1.2f, 0.6f, 1}, {1.2f, 2.4f, 6}};

    // A child of the puffs' object with a reaction of its own to the same tag, so each system has
    // its own rate and limit.
    ParticleSystem& crumbs = AddChips(&puffs.object(), "Crumbs");
    ReactTo(crumbs, surfaceTag, 0.7f, 60);
    crumbs.startLifetime = {0.4f, 0.6f};
    crumbs.startKick = {{-2, 2.5f, 1}, {2, 5, 6}};
    crumbs.startSize = {0.07f, 0.15f};
    crumbs.startColor = crumb;
    return puffs;
}

}  // namespace

Handle<SceneObject> WaterSplash() {
    // Without captures, the lambda converts to the function pointer that SharedEffect takes.
    return SharedEffect("Water splash", [](const auto& root) { ComposeSplash(root, kWater, kFoam, 1.5f); });
}

Handle<SceneObject> SnowSplash() {
    return SharedEffect("Snow splash", [](const auto& root) { ComposeSplash(root, kShadedSnow, kSnow, 0.35f); });
}

Handle<ParticleSystem> AddTireSmoke(const Handle<SceneObject>& parent, const Vec3& contact) {
    ParticleSystem& smoke = AddPuffs(parent, "Tyre smoke");
    smoke.transform().SetLocalPosition(contact);
    smoke.loop = true;
    // Stays off until game code switches emission on.
    smoke.emissionEnabled = false;
    // Just enough for the suggested rates: at 20 m/s, 40 a second and 1 a metre make 60 a second,
    // and 60 * 0.6 s = 36 alive.
    smoke.maxParticles = 36;
    smoke.shape.radius = 0.12f;
    smoke.startLifetime = {0.3f, 0.6f};
    smoke.startSpeed = {0.3f, 1.2f};
    smoke.startKick = Vec3(0, 1.2f, 0);
    smoke.startSize = {0.25f, 0.55f};
    smoke.startColor = {kSmoke.Scaled(0.94f), kSmoke};
    smoke.gravity = 2.0f * kUp;
    return &smoke;
}

// Has neither burst nor rate. The kick gives the drops their upward and sideways throw when they
// are requested.
Handle<ParticleSystem> AddWaterSpray(const Handle<SceneObject>& parent) {
    ParticleSystem& spray = AddChips(parent, "Water spray");
    spray.shape.radius = 0.3f;
    spray.startLifetime = {0.5f, 0.8f};
    spray.startKick = {{-2.5f, 2.5f, -1}, {2.5f, 6.5f, 1}};
    spray.startSize = {0.14f, 0.36f};
    spray.startColor = {kWater, kFoam};
    return &spray;
}

Handle<ParticleSystem> AddSurfaceDust(const Handle<SceneObject>& parent, const std::string& surfaceTag, Color ground) {
    // Crumbs are darker than the ground and the puffs paler, so the two stand apart from each
    // other and from the surface.
    ParticleSystem& dust = AddKickedUp(parent, surfaceTag, ground.Scaled(0.75f));
    dust.startSize = {0.25f, 0.6f};
    dust.startColor = {Lerp(ground, kWhite, 0.25f), Lerp(ground, kWhite, 0.55f)};
    return &dust;
}

Handle<ParticleSystem> AddContactDust(const Handle<SceneObject>& parent, Color ground) {
    ParticleSystem& dust = AddPuffs(parent, "Contact dust");
    // Each request adds puffs to the same system, so this limit bounds what many contacts at once
    // can show.
    dust.maxParticles = 60;
    dust.startLifetime = {0.4f, 0.8f};
    dust.startKick = {{-1.5f, 0.8f, 0}, {1.5f, 2.6f, 3}};
    dust.startSize = {0.4f, 0.9f};
    dust.startColor = {ground, Lerp(ground, kWhite, 0.4f)};
    return &dust;
}

Handle<ParticleSystem> AddSnowfall(const Handle<SceneObject>& parent) {
    ParticleSystem& flakes = AddChips(parent, "Snowfall");
    // With a radius of 16 around a point 24 m ahead, flakes appear between about 8 and 40 m in
    // front of the camera. They live in world space, so the camera flies through them.
    flakes.transform().SetLocalPosition({0, 4, 24});
    flakes.loop = true;
    // At 30 m/s the rates make 50 + 30 = 80 flakes a second, and at the longest life of 2.5 s that
    // is 200 alive, still under the limit.
    flakes.maxParticles = 220;
    flakes.rateOverTime = 50;
    flakes.rateOverDistance = 1;
    flakes.shape.radius = 16;
    flakes.startLifetime = {1.5f, 2.5f};
    flakes.startSpeed = 0;
    flakes.startKick = {{-1.2f, -2.4f, -0.4f}, {0.2f, -1.4f, 0.4f}};
    flakes.startSize = {0.1f, 0.2f};
    flakes.startColor = kWhite.WithAlpha(0.2f);
    // Cancels the chips' heavy fall; the kick alone then carries the flakes down at 1.4 to 2.4
    // m/s.
    flakes.gravity = kZero;
    return &flakes;
}

// Differs from AddSurfaceDust only in its larger puffs and in fixed snow colours in place of
// shades of the ground.
Handle<ParticleSystem> AddSnowPuffs(const Handle<SceneObject>& parent, const std::string& surfaceTag) {
    ParticleSystem& snow = AddKickedUp(parent, surfaceTag, kSnow);
    snow.startSize = {0.35f, 0.8f};
    snow.startColor = {kShadedSnow, kSnow};
    return &snow;
}

}  // namespace vantrel::Effects
