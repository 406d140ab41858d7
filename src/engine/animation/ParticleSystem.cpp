/*
 * Each frame with game time, every enabled system moves its particles, emits new ones if it is
 * playing, and drops the expired. An engaged `playhead` is what playing means, and it holds the
 * cycle's time and the fraction of a particle still owed. Rates, bursts and direct requests all
 * end in `Spawn`, which keeps the count within `maxParticles`.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/scene/EnabledSet.h"

namespace vantrel {
namespace {

template <class T>
T Draw(const Between<T>& range, RandomStream& random) {
    return LerpUnclamped(range.min, range.max, random.Value());
}

// Chosen over the template for vectors, so each axis gets its own draw; the template uses one draw
// for the whole value, which keeps a colour on the line between its limits.
Vec3 Draw(const Between<Vec3>& range, RandomStream& random) {
    return glm::mix(range.min, range.max, Vec3{random.Value(), random.Value(), random.Value()});
}

}  // namespace

void ParticleSystem::Play() {
    for (const Handle<ParticleSystem>& system : Family()) {
        if (!system->playhead) system->playhead.emplace(Playhead{});
    }
}

void ParticleSystem::Stop() {
    for (const Handle<ParticleSystem>& system : Family()) system->playhead.reset();
}

void ParticleSystem::Clear() {
    for (const Handle<ParticleSystem>& system : Family()) system->particles.clear();
}

void ParticleSystem::Emit(int count, const EmitParams& params) {
    if (!IsActiveAndEnabled()) return;
    // The cap bounds the loop for huge counts; `Spawn` still checks the room that is left.
    for (int i = 0; i < std::min(count, maxParticles); ++i) Spawn(params, 0);
}

void ParticleSystem::OnWake() {
    random = RandomStream(static_cast<uint64_t>(InstanceId()));
}

void ParticleSystem::OnEnable() {
    EnabledSet<ParticleSystem>::Add(this);
    if (playOnWake) playhead.emplace(Playhead{});
}

void ParticleSystem::OnDisable() {
    EnabledSet<ParticleSystem>::Remove(this);
    playhead.reset();
    particles.clear();
}

std::vector<Handle<ParticleSystem>> ParticleSystem::Family() const {
    return object().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Simulate(float deltaTime) {
    // Runs before emission, because `Spawn` already advances newcomers by their own age and they
    // would otherwise move twice.
    for (Particle& particle : particles) Advance(particle, deltaTime);
    if (playhead) {
        EmitByRates(deltaTime);
        AdvanceCycle(deltaTime);
    }
    // Comes last, so a newcomer whose lifetime is already over goes in the same frame. The
    // survivors keep their order.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Advance(Particle& particle, float deltaTime) const {
    const Vec3 before = particle.velocity;
    // Exponential decay slows a particle without reversing it, however long the frame.
    particle.velocity = (before + gravity * deltaTime) * std::exp(-drag * deltaTime);
    // Uses the mean of the old and new velocity. From rest, with gravity -10, no drag and 0.1 s,
    // the velocity becomes -1 and the step -0.05 m.
    particle.position += (before + particle.velocity) * (deltaTime / 2);
    particle.rotation += particle.spin * deltaTime;
    particle.age += deltaTime;

    const float life = InverseLerp(0, particle.lifetime, particle.age);
    particle.size = particle.startSize * sizeOverLife.Evaluate(life);
    particle.color = particle.startColor * colorOverLife.Evaluate(life);
}

void ParticleSystem::EmitByRates(float deltaTime) {
    const Vec3 to = transform().Position();
    // Stored before the early return below, so distance covered while emission is off is not paid
    // for later. The first frame has no earlier position and counts as no movement.
    const Vec3 from = std::exchange(playhead->emitterPosition, to).value_or(to);
    // A system that does not loop earns only up to its end: at 0.95 s of 1 s, a 0.1 s frame counts
    // as 0.05 s.
    const float seconds = loop ? deltaTime : std::min(deltaTime, duration - playhead->time);
    const float earned = rateOverTime * seconds + rateOverDistance * Distance(from, to);
    if (!emissionEnabled || !(earned > 0)) return;

    // Each particle is born at its own moment of the frame, so a fast emitter leaves an even trail, not clumps.
    const float owed = playhead->owed + std::min(earned, static_cast<float>(maxParticles));
    const int count = FloorToInt(owed);
    for (int i = 1; i <= count; ++i) {
        // With 0.5 owed and 2 earned, the total of 2.5 gives two particles, at moments 0.25 and
        // 0.75. In a 0.1 s frame they start 0.075 s and 0.025 s old, and 0.5 stays owed.
        const float moment = InverseLerp(playhead->owed, owed, static_cast<float>(i));
        const Vec3 origin = space == Space::World ? Lerp(from, to, moment) : kZero;
        Spawn({.position = origin, .applyShapeToPosition = true}, (1 - moment) * deltaTime);
    }
    playhead->owed = owed - static_cast<float>(count);
}

void ParticleSystem::AdvanceCycle(float deltaTime) {
    // Goes before the end check, so even a cycle of zero length fires its bursts at time 0.
    EmitBursts(playhead->time, playhead->time + deltaTime);
    playhead->time += deltaTime;
    if (playhead->time < duration) return;

    if (loop && duration > 0) {
        playhead->time = Repeat(playhead->time, duration);
        // Covers the part of the frame after the wrap: from 0.95 s, a 0.1 s frame in a 1 s loop
        // leaves 0..0.05 for this call.
        EmitBursts(0, playhead->time);
    } else {
        playhead.reset();
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    if (!emissionEnabled) return;
    for (const Burst& burst : bursts) {
        // The end is excluded, so a burst on the border of two frames fires in the later one
        // alone.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
}

void ParticleSystem::Spawn(const EmitParams& params, float age) {
    if (std::ssize(particles) >= maxParticles) return;

    const bool inWorld = space == Space::World;
    // Local particles get the emitter's rotation later, through `SimulationToWorld`.
    const Quat facing = inWorld ? transform().Rotation() : kIdentity;
    const ParticleShape::Sample sample = shape.Draw(random);
    const bool spreads = !params.position || params.applyShapeToPosition;
    const Vec3 ownVelocity = facing * sample.direction * Draw(startSpeed, random) * startSpeedMultiplier;

    Particle& particle = particles.emplace_back(Particle{
        .position = params.position.value_or(inWorld ? transform().Position() : kZero) +
                    (spreads ? facing * sample.position : kZero),
        .velocity = params.velocity.value_or(ownVelocity) + Draw(startKick, random),
        .rotation = Draw(startRotation, random),
        .axis = random.OnUnitSphere(),
        .spin = Draw(startSpin, random),
        .lifetime = Draw(startLifetime, random),
        .startSize = Draw(startSize, random),
        .startColor = Draw(startColor, random),
    });
    // Needed even at age 0, as it sets the present size and colour from the start values.
    Advance(particle, age);
}

void ParticleSimulation::Animate() {
    if (Time::Delta() <= 0) return;
    for (ParticleSystem* system : EnabledSet<ParticleSystem>::All()) system->Simulate(Time::Delta());
}

}  // namespace vantrel
