#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/ParticleShape.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace vantrel {

/// A value that each particle draws between two limits. One value serves as both.
template <class T>
struct Between {
    Between(const T& value = {}) : min(value), max(value) {}
    Between(const T& min, const T& max) : min(min), max(max) {}

    T min;
    T max;
};

/// One live particle, in its system's simulation space.
struct Particle {
    Vec3 position;
    Vec3 velocity;       ///< m/s
    float size = 0;      ///< its present width, m
    Color color;         ///< its present colour
    float rotation = 0;  ///< deg, anticlockwise on screen or about `axis`
    Vec3 axis = kUp;     ///< what a solid particle tumbles about
    float spin = 0;      ///< deg/s
    float age = 0;       ///< s
    float lifetime = 0;  ///< s
    float startSize = 0;
    Color startColor;
};

/// What a request for particles overrides, in the system's simulation space.
struct EmitParams {
    std::optional<Vec3> position;       ///< instead of the emitter's
    bool applyShapeToPosition = false;  ///< spreads the particles about `position` by the system's shape
    std::optional<Vec3> velocity;       ///< instead of the shape's direction and the start speed
};

/// Emits and moves particles, in game time. A `ParticleRenderer` beside it draws them in the world, a `UIParticle` on
/// a canvas. It has a random stream of its own, so effects never change the course of a game. Disabling it clears it.
class ParticleSystem : public EngineComponent {
public:
    enum class Space {
        Local,  ///< particles move, turn and scale with the emitter
        World,  ///< particles are left behind
    };

    struct Burst {
        float time = 0;  ///< s into each cycle
        int count = 0;
    };

    float duration = 1;  ///< of one cycle of emission, s
    bool loop = false;
    bool playOnWake = true;  ///< plays each time it is enabled
    Space space = Space::Local;
    int maxParticles = 500;

    bool emissionEnabled = true;  ///< the switch of the rates and the bursts; `Emit` works regardless
    float rateOverTime = 0;       ///< particles a second
    float rateOverDistance = 0;   ///< particles for each metre that the emitter moves
    std::vector<Burst> bursts;
    ParticleShape shape;

    Between<float> startLifetime = 1;  ///< s
    Between<float> startSpeed = 0;     ///< m/s; negative flies inwards
    float startSpeedMultiplier = 1;
    Between<Vec3> startKick;           ///< m/s in simulation space, drawn per axis and added to every start velocity
    Between<float> startSize = 1;      ///< m
    Between<float> startRotation = 0;  ///< deg
    Between<float> startSpin = 0;      ///< deg/s
    Between<Color> startColor = kWhite;

    Vec3 gravity;                             ///< m/s², in simulation space
    float drag = 0;                           ///< 1/s
    Curve sizeOverLife = Curve::Constant(1);  ///< a factor, over 0..1
    Gradient colorOverLife;                   ///< a factor, over 0..1

    /// Starts a cycle in this system and those below it. One that is playing just goes on.
    void Play();
    /// Ends the emission of this system and those below it. Their particles live out their time.
    void Stop();
    /// Removes the particles of this system and those below it.
    void Clear();
    /// Whether a cycle is under way.
    bool IsPlaying() const { return playhead.has_value(); }

    /// Adds particles at once, up to `maxParticles`, whether the system is playing or not.
    void Emit(int count, const EmitParams& params = {});

    /// Oldest first. Valid until the next frame or `Emit`.
    std::span<const Particle> Particles() const { return particles; }
    /// From simulation space to world space.
    Mat4 SimulationToWorld() const { return space == Space::Local ? transform().LocalToWorld() : Mat4(1); }

private:
    friend class ParticleSimulation;

    /// How far emission has come.
    struct Playhead {
        float time = 0;                       ///< s into the cycle
        float owed = 0;                       ///< the fraction of a particle that the rates have earned
        std::optional<Vec3> emitterPosition;  ///< last frame's, in world space
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Handle<ParticleSystem>> Family() const;
    void Simulate(float deltaTime);
    void Advance(Particle& particle, float deltaTime) const;
    void EmitByRates(float deltaTime);
    void AdvanceCycle(float deltaTime);
    void EmitBursts(float from, float to);
    /// Adds a particle that was born `age` seconds ago, if there is room.
    void Spawn(const EmitParams& params, float age);

    Transient<std::vector<Particle>> particles;
    Transient<std::optional<Playhead>> playhead;
    RandomStream random;
};

/// Runs the enabled particle systems once a frame.
class ParticleSimulation : public System {
public:
    void Animate() override;
};

}  // namespace vantrel
