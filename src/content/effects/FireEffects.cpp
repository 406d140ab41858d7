// Rockets, explosions and sparks.

#include "content/effects/Effects.h"
#include "content/effects/Emitters.h"
#include "content/sounds/Sounds.h"

namespace vantrel::Effects {
namespace {

constexpr Color kSoot = Color::Hex(0x6B6673);

// Common base for the sputter, explosion, contact and scrape sparks. It emits nothing by itself;
// callers add a burst or leave emission to game code, and may overwrite the ranges. At 9 m/s a
// streak is 9 * 0.04 = 0.36 m long.
ParticleSystem& AddSparks(const Handle<SceneObject>& parent, std::string name) {
    ParticleSystem& sparks = AddStreaks(parent, std::move(name), 0.04f);
    sparks.startLifetime = {0.25f, 0.5f};
    sparks.startSpeed = {3, 9};
    sparks.startKick = Vec3(0, 2.5f, 0);
    sparks.startSize = {0.07f, 0.13f};
    sparks.startColor = {Color::Hex(0xFF8A1E), kGold};
    sparks.gravity = 1.5f * kGravity;
    sparks.drag = 1.5f;
    return sparks;
}

// The first three colours have alpha 0 and glow. With soot as `burntOut` a flame ends as a lit,
// dark puff; with an ember it glows to its end.
ParticleSystem& AddFlames(const Handle<SceneObject>& parent, std::string name, const Color& burntOut) {
    ParticleSystem& flames = AddPuffs(parent, std::move(name));
    flames.colorOverLife = {{{0.05f, kFlameCore}, {0.25f, kFlame}, {0.55f, kEmber}, {0.85f, burntOut}}};
    return flames;
}

void ComposeSputter(const Handle<SceneObject>& root) {
    ShowOne(AddGlows(root, "Flash"), 1.8f, 0.15f, kGold);
    AddSparks(root, "Sparks").bursts = {{0, 10}};

    // The puffs start in the flame's colour and are smoke by 0.3 of their life, so no separate
    // fire is needed.
    ParticleSystem& smoke = AddPuffs(root, "Smoke");
    smoke.bursts = {{0, 8}};
    smoke.startLifetime = {0.4f, 0.75f};
    smoke.startSpeed = {1.2f, 3};
    smoke.startSize = {0.35f, 0.65f};
    smoke.gravity = kUp;
    smoke.colorOverLife = {{{0, kFlame}, {0.3f, kSmoke}}};
}

void ComposeExplosion(const Handle<SceneObject>& root) {
    ShowOne(AddGlows(root, "Flash"), 7, 0.25f, kGold);
    ShowOne(AddRings(root, "Shock wave"), 6.5f, 0.35f, kPaleGold.WithAlpha(0.8f));

    ParticleSystem& fireball = AddFlames(root, "Fireball", kSoot);
    // The second burst, 0.07 s after the first, keeps the ball swelling instead of appearing all
    // at once.
    fireball.bursts = {{0, 12}, {0.07f, 8}};
    fireball.shape.radius = 0.3f;
    fireball.startLifetime = {0.45f, 0.9f};
    fireball.startSpeed = {2, 6};
    fireball.startSize = {0.9f, 1.6f};
    // Pulls upwards, against the strong drag that AddPuffs sets, so the fire goes on rising after
    // its first speed is spent.
    fireball.gravity = 7.0f * kUp;

    ParticleSystem& smoke = AddPuffs(root, "Smoke");
    // Waits until the fireball is under way, so that the smoke comes out of it. The last puff can
    // end at 0.3 + 1.5 = 1.8 s, which keeps the effect within the two seconds promised for these
    // templates.
    smoke.bursts = {{0.18f, 5}, {0.3f, 4}};
    smoke.shape.radius = 0.7f;
    smoke.startLifetime = {0.9f, 1.5f};
    smoke.startSpeed = {1, 3};
    smoke.startSize = {0.8f, 1.4f};
    smoke.startColor = {kSoot, Color::Hex(0xB4B1BC)};
    smoke.gravity = 9.0f * kUp;

    // Faster and longer-lived than the common sparks: at 15 m/s a streak is 0.6 m long.
    ParticleSystem& sparks = AddSparks(root, "Sparks");
    sparks.bursts = {{0, 26}};
    sparks.startLifetime = {0.5f, 0.9f};
    sparks.startSpeed = {7, 15};
    sparks.startSize = {0.1f, 0.18f};
}

// A hard landing makes one for each contact, so it is slight.
void ComposeSparks(const Handle<SceneObject>& root) {
    AddSparks(root, "Sparks").bursts = {{0, 9}};
    ShowOne(AddStars(root, "Glint"), 0.9f, 0.14f, kGold);
}

/// Makes a system that waits to be played, and then emits until it is stopped.
void Sustain(ParticleSystem& system, float rate) {
    // Leaves the system idle but ready: it neither starts on waking nor runs now, and once played
    // it loops at `rate`.
    system.playOnWake = false;
    system.loop = true;
    system.rateOverTime = rate;
    system.Stop();
}

}  // namespace

Handle<SceneObject> RocketSputter() {
    return SharedEffect("Rocket sputter", ComposeSputter);
}

Handle<SceneObject> Explosion() {
    return SharedEffect("Explosion", ComposeExplosion);
}

Handle<SceneObject> Sparks() {
    return SharedEffect("Sparks", ComposeSparks);
}

Handle<ParticleSystem> AddRocketJet(const Handle<SceneObject>& parent, const Vec3& nozzle) {
    // The flame keeps its shape on the rocket at any speed; only the smoke is left behind.
    ParticleSystem& flame = AddFlames(parent, "Jet", kEmber);
    flame.transform().SetLocalPosition(nozzle);
    // Turns the system's forward axis to the parent's -y. The up hint is kForward because kUp
    // would be parallel to the direction and leave the roll undefined.
    flame.transform().SetLocalRotation(LookRotation(kDown, kForward));
    Sustain(flame, 110);
    // Replaces the world space that AddPuffs has set. At 110 a second and at most 0.26 s of life
    // about 29 flames are alive, well below the limit of 80.
    flame.space = ParticleSystem::Space::Local;
    flame.shape = {.kind = ParticleShape::Kind::Cone, .radius = 0.03f, .angle = 6};
    flame.startLifetime = {0.16f, 0.26f};
    flame.startSpeed = {10, 14};
    flame.startSize = {0.42f, 0.6f};
    const Handle<SceneObject> jet = &flame.object();

    // Glow and smoke are children of the flame's object, so their forward offsets run down the
    // jet. Only the flame is returned, as the one handle for the whole jet.
    ParticleSystem& glow = AddGlows(jet, "Glow");
    glow.transform().SetLocalPosition(0.25f * kForward);
    Sustain(glow, 25);
    glow.space = ParticleSystem::Space::Local;
    glow.startLifetime = 0.1f;
    glow.startSize = {0.9f, 1.3f};
    glow.startColor = kFlame.WithAlpha(0.5f);

    ParticleSystem& smoke = AddPuffs(jet, "Smoke");
    smoke.transform().SetLocalPosition(1.7f * kForward);
    Sustain(smoke, 15);
    // Keeps the trail closed at speed: at 20 m/s it adds 60 puffs a second to the steady 15, or
    // about 26 alive at the longest life.
    smoke.rateOverDistance = 3;
    smoke.shape.radius = 0.12f;
    smoke.startLifetime = {0.16f, 0.34f};
    smoke.startSpeed = {0.3f, 1.2f};
    smoke.startSize = {0.3f, 0.55f};
    smoke.startColor = kSmoke;

    Sounds::AddToJet(jet);
    return &flame;
}

Handle<ParticleSystem> AddScrapeSparks(const Handle<SceneObject>& parent) {
    ParticleSystem& sparks = AddSparks(parent, "Scrape sparks");
    sparks.loop = true;
    // The system may run all the time; nothing appears until emission is switched on.
    sparks.emissionEnabled = false;
    sparks.maxParticles = 150;
    return &sparks;
}

}  // namespace vantrel::Effects
