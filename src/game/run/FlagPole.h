#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/widgets/DampedSpring.h"
#include "rendering/look/FadingRenderers.h"

namespace vantrel {

class AudioClip;

/// The flag planted where a run ended, and the source of its coins: they burst from its foot, bounce, and on request
/// fly into the counter, each carrying its share of the run's reward.
class FlagPole : public Component {
public:
    float height = 2;            ///< of the flag's top above the origin, m
    Handle<Transform> pole;      ///< the part that swings about its z axis
    float stiffness = 400;       ///< 1/s²
    float damping = 15;          ///< 1/s
    float enableAngle = 90;      ///< when planted, deg
    float enableAngularVel = 0;  ///< when planted, deg/s
    LayerMask groundMask = kAllLayers;
    float snapMaxDistance = 1000;  ///< m
    Handle<AudioClip> audioClip;   ///< played when planted

    Handle<SceneObject> coinPrefab;
    float minCoinScatterVelocity = 1;          ///< m/s
    float maxCoinScatterVelocity = 1;          ///< m/s
    float coinVelY = 0.2f;                     ///< upward speed as a share of the outward one
    float coinGravity = -10;                   ///< m/s²
    float coinFloorHeight = 1;                 ///< above the origin, m
    float coinFriction = 0.1f;                 ///< on the floor, 1/s
    float coinBounceDamping = 0.5f;            ///< share of the speed that a bounce returns
    float coinSimulationTimestep = 1.0f / 60;  ///< s
    float minCoinStartCollectDelay = 0.1f;     ///< s
    float maxCoinStartCollectDelay = 0.5f;     ///< s
    float coinCollectDuration = 1;             ///< s
    float coinCollectCameraDistance = 0;       ///< depth at which the coins meet the counter, m

    bool isCollectingCoins = false;

    /// Plants a run's flag with a swing, a sound and a tap: on the ground, unless `airborne`.
    void Init(bool airborne);
    /// Plants a still flag on the ground.
    void InitStatic();
    void FadeOutAndDestroy(float duration);

    void ScatterCoins(int count);
    /// Flies the scattered coins into the counter, which pays them, or else to the top of the screen, which does not.
    void CollectCoins(bool toCounter);
    /// What this pole has added to the save record so far.
    int64_t CoinsPaid() const { return coinsPaid; }

private:
    struct CoinData {
        Handle<SceneObject> coinObject;
        Vec3 velocity;
        Vec3 prevPosition;  ///< world space, like `position`
        Vec3 position;
    };

    struct CoinFlight;

    void OnWake() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    // FlagPole.cpp
    void SnapToGround();
    void SetSwing(float angle, float angularVel);
    void SetAlpha(float alpha);
    Routine FadeOut(float duration);

    // FlagPoleCoins.cpp
    void SimulateCoins();
    void StepCoin(CoinData& coin, float step) const;
    Routine Collect(bool toCounter);
    std::vector<CoinFlight> PlanFlights() const;
    Vec3 CollectTarget(bool toCounter) const;
    /// Answers whether the coin has arrived.
    bool Fly(CoinFlight& flight, const Vec3& target, bool toCounter);
    void Deliver(int64_t share, bool toCounter);

    DampedSpring swing{1, 1, 0};  ///< the pole's angle, deg
    float visibleAlpha = 1;
    FadingRenderers childRenderers;
    Routine fadeOutCoroutine;
    std::vector<CoinData> activeCoins;
    int64_t coinsPaid = 0;
    float coinSimulationAccumulator = 0;  ///< s
};

}  // namespace vantrel
