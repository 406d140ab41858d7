#pragma once

#include <optional>

#include "engine/physics/WheelCollider.h"

namespace vantrel {

class AudioSource;
class Car;
class ParticleSystem;

/// The root of a wheel template. It has the visible wheel follow the simulated one, and makes the tyre's smoke, its
/// sounds and its reports of the surface.
class CarWheel : public Component {
public:
    Handle<WheelCollider> wheelCollider;
    /// A child whose axle is its x axis. It takes the root's local rotation on top of its spin.
    Handle<Transform> mesh;
    bool doRotation = true;
    float zAngle = 0;  ///< camber, degrees

    Handle<ParticleSystem> smokeParticleSystem;  ///< optional
    float slipStart = 0.2f;                      ///< where smoke and screech begin
    float slipToFullSmoke = 1;
    float maxRateOverTime = 80;     ///< particles a second
    float maxRateOverDistance = 0;  ///< particles a metre

    Handle<AudioSource> screechSource;  ///< optional; loops
    float maxScreechVolume = 0.3f;
    float minScreechPitch = 0.9f;
    float maxScreechPitch = 1.2f;
    Handle<AudioSource> rollSource;  ///< optional; loops
    float maxRollVolume = 0.2f;
    float minRollPitch = 0.6f;
    float maxRollPitch = 1.6f;
    float maxRollSoundRpm = 1200;

    /// Called once the wheel is in place under its car.
    void Initialize(bool flip);

private:
    /// The volume of a looping sound, which glides so as not to click.
    struct LoopVolume {
        float target = 0;
        float velocity = 0;

        void Apply(const Handle<AudioSource>& source);
    };

    void OnLateFrame() override;

    void FollowCollider() const;
    /// 0 for a gripping tyre, 1 for one that smokes all it can.
    float SkidAmount(const WheelHit& hit) const;
    /// Without an amount the tyre is off firm ground, and its screech dies away at the pitch that it had.
    void Skid(std::optional<float> skidAmount);
    void Rumble(bool rolling);
    void PlayLanding(const WheelHit& hit) const;

    Handle<Car> car;
    Quat initialRot;
    LoopVolume screechVolume;
    LoopVolume rollVolume;
    bool isGrounded = false;  ///< in the previous frame
};

}  // namespace vantrel
