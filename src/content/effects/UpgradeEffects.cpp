// The reveals' effects. They are carried along with the part that they celebrate, so they simulate in local space.

#include "content/effects/Effects.h"
#include "content/effects/Emitters.h"

namespace vantrel::Effects {
namespace {

// Rays, twinkles and the core derive their timing from this value. The ring bursts in AddInrush
// are fixed times, so they need retiming when it changes.
constexpr float kChargeTime = 2;  ///< s

// Hands back the same reference that it was given, so it can wrap an Add call whose result is then
// configured further.
ParticleSystem& Carried(ParticleSystem& system) {
    system.space = ParticleSystem::Space::Local;
    return system;
}

void AddInrush(const Handle<SceneObject>& root) {
    constexpr float kRadius = 1.7f;
    constexpr float kFlightTime = 0.4f;
    ParticleSystem& rays = Carried(AddStreaks(root, "Rays", 0.09f));
    // Emission stops one flight time early, at 2 - 0.4 = 1.6 s, so the last ray arrives just as
    // the charge ends.
    rays.duration = kChargeTime - kFlightTime;
    rays.rateOverTime = 60;
    rays.shape = {.radius = kRadius, .thickness = 0};
    rays.startLifetime = kFlightTime;
    // A negative speed sends the rays inwards. At 1.7 / 0.4 = 4.25 m/s they cover the whole radius
    // in one lifetime and die at the centre.
    rays.startSpeed = -kRadius / kFlightTime;
    rays.startSize = {0.06f, 0.11f};
    rays.startColor = {kGold, kPaleGold};
    rays.colorOverLife = {{{0, kWhite.WithAlpha(0)}, {0.3f, kWhite}}};

    ParticleSystem& rings = Carried(AddRings(root, "Rings"));
    ShowOne(rings, 2.6f, kFlightTime, kPaleGold.WithAlpha(0.7f));
    rings.duration = kChargeTime;
    // The gaps shrink from 0.5 to 0.4, 0.3, 0.22 and 0.18 s, which quickens the pulse. The last
    // ring starts at 1.6 s and, living 0.4 s, closes at 2 s. This is set after ShowOne, so that
    // these bursts are the ones that stand.
    rings.bursts = {{0, 1}, {0.5f, 1}, {0.9f, 1}, {1.2f, 1}, {1.42f, 1}, {1.6f, 1}};
    rings.sizeOverLife = {{{0, 1}, {1, 0.1f, -2}}};
    rings.colorOverLife = {{{0, kWhite.WithAlpha(0)}, {0.6f, kWhite}}};
}

void ComposeCharge(const Handle<SceneObject>& root) {
    AddInrush(root);

    ParticleSystem& core = Carried(AddGlows(root, "Core"));
    ShowOne(core, 2, kChargeTime, kGold);
    // The core swells in three surges, each followed by a dip. Over a life of 2 s the peaks come
    // at 0.6, 1.2 and 1.76 s, and it ends at half its full size.
    core.sizeOverLife =
        Curve::Smooth({{0, 0}, {0.3f, 0.5f}, {0.4f, 0.42f}, {0.6f, 0.75f}, {0.68f, 0.65f}, {0.88f, 1}, {1, 0.5f}});
    core.colorOverLife = {};

    ParticleSystem& twinkles = Carried(AddStars(root, "Twinkles"));
    twinkles.duration = kChargeTime - 0.4f;
    twinkles.rateOverTime = 12;
    twinkles.shape = {.radius = 1.1f, .thickness = 0.4f};
    twinkles.startLifetime = 0.4f;
    // In a life of 0.4 s a twinkle drifts 0.4 m inwards, so it fades well short of the centre,
    // unlike the rays.
    twinkles.startSpeed = -1;
    twinkles.startSize = {0.35f, 0.6f};
    twinkles.startColor = kGold;
}

void ComposeBurst(const Handle<SceneObject>& root) {
    ShowOne(Carried(AddGlows(root, "Flash")), 4.5f, 0.35f, kPaleGold);
    ShowOne(Carried(AddRings(root, "Ring")), 4.6f, 0.45f, kWhite);

    ParticleSystem& rays = Carried(AddStreaks(root, "Rays", 0.07f));
    rays.bursts = {{0, 26}};
    rays.shape.radius = 0.4f;
    rays.startLifetime = {0.3f, 0.55f};
    rays.startSpeed = {8, 15};
    rays.startSize = {0.09f, 0.16f};
    rays.startColor = {kGold, kPaleGold};
    rays.drag = 4;

    // A system has one start colour here, so each colour gets its own system of 9 stars, 27 in
    // all.
    for (const Color color : {kGold, Color::Hex(0xFF5FA8), Color::Hex(0x35D3FF)}) {
        ParticleSystem& stars = Carried(AddStars(root, "Stars"));
        stars.bursts = {{0, 9}};
        stars.startLifetime = {0.9f, 1.6f};
        stars.startSpeed = {4, 9};
        stars.startSize = {0.45f, 0.85f};
        stars.startColor = color;
        stars.gravity = 0.25f * kGravity;
        stars.drag = 3.5f;
    }
}

}  // namespace

Handle<SceneObject> UpgradeCharge() {
    return SharedEffect("Upgrade charge", ComposeCharge);
}

Handle<SceneObject> UpgradeBurst() {
    return SharedEffect("Upgrade burst", ComposeBurst);
}

}  // namespace vantrel::Effects
