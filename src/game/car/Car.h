#pragma once

#include <vector>

#include "engine/core/Owned.h"
#include "engine/math/Color.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody.h"
#include "game/car/CarUpgradeData.h"

namespace vantrel {

class ArcadeDamageSystem;
class CarInput;
class CarRocketSet;
class Material;
class MeshCollider;
class ParticleSystem;
class Sprite;
class UIButtonStyle;

/// The player's vehicle, on the root of a car template beside its `Rigidbody` and `CarInput`. The simulation moves it;
/// this adds what makes it fun to fling: steering, air control, a nose that seeks the direction of travel, a firm
/// stop, rockets, sparks, splashes and the look of its tier. A car serves for one run.
class Car : public Component, public PhysicsListener {
public:
    static constexpr float TOGGLE_AUTO_FINISH_BUTTON_THRESHOLD_SPEED = 10;  ///< m/s

    // Handling

    float minSteerAngle = 5;         ///< degrees, at and above `speedForMinSteer`
    float maxSteerAngle = 25;        ///< degrees, at rest
    float speedForMinSteer = 50;     ///< m/s
    float rightingTorque = 500;      ///< N m, while only some wheels touch the ground
    float aeroFactor = 100;          ///< how hard the nose turns into the motion, rad/s² per (m/s)²
    float flipBias = 0.05f;          ///< how far behind the nose the motion must point for the tail to lead
    float maxNormalSpeed = 10;       ///< m/s at which a crash may throw the car back towards the start
    float stopSpeedThreshold = 3;    ///< m/s below which the car is braked to a stop
    float extraStopDrag = 2.5f;      ///< 1/s
    float stopCompleteSpeed = 0.2f;  ///< m/s at which it stops dead
    float waterBouyancy = 0;         ///< N per metre of depth
    float waterDrag = 0;             ///< 1/s
    float snowDrag = 0;              ///< 1/s
    LayerMask groundLayers = kAllLayers;

    // Parts

    Handle<Transform> centerOfMass;  ///< a child of the root
    Handle<Transform> slingshotHook;
    Handle<MeshCollider> meshCollider;
    Handle<ArcadeDamageSystem> damageSystem;
    std::vector<Handle<Transform>> frontWheelTransforms;  ///< children of the root, at the top of each suspension
    std::vector<Handle<Transform>> rearWheelTransforms;
    std::vector<CarUpgradeData> upgradeDatas;                ///< lowest first, at least one
    std::vector<Handle<SceneObject>> defaultDisableObjects;  ///< every part that depends on the tier
    std::vector<Handle<CarRocketSet>> rocketSets;            ///< lowest first
    float rocketDuration = 1.5f;                             ///< s

    // Effects, each optional

    Handle<SceneObject> splashEffectPrefab;  ///< sprays along its forward axis
    LayerMask waterMask = 0;                 ///< where a splash looks for the surface
    LayerMask snowMask = 0;
    Handle<SceneObject> sparkEffectPrefab;
    float sparkMinImpulse = 10;  ///< N s
    Handle<ParticleSystem> dragSparks;
    Color upgradeFlashEmissionColor = kWhite;
    float upgradeFlashEmissionIntensity = 2;
    float upgradeFlashPopMagnitude = 1;
    float upgradeFlashPopRadius = 2;  ///< m
    Handle<Transform> upgradeFlashPopTransform;

    // Shown by the screens

    float maxSpeed = 70;  ///< the speedometer's scale, m/s
    float fakeMaxSpeed = 0;
    Handle<Sprite> sprite;
    Handle<UIButtonStyle> buttonStyle;

    // State

    Handle<Rigidbody> rb;
    Handle<CarInput> inputs;
    std::vector<Handle<CarWheel>> frontWheels;
    std::vector<Handle<CarWheel>> rearWheels;
    std::vector<Handle<CarWheel>> wheels;  ///< front, then rear
    bool isGrounded = false;               ///< by at least one wheel
    bool isBodyGrounded = false;
    bool isInWater = false;
    bool isInSnow = false;
    bool applyStickyStopThresholdTimePassed = false;  ///< from a second after the launch
    float distanceTravelled = 0;                      ///< along the level, m
    float groundSpeedDamping = 6;                     ///< 1/s; set by the tier
    Vec3 sparkVel;                                    ///< how fast the slingshot is dragging the car, m/s

    float rocketInitialBoost = 0;  ///< m/s
    float rocketThrust = 0;        ///< m/s²
    bool isUsingRockets = false;
    bool hasUsedRockets = false;
    float rocketStartTime = 0;  ///< game time, s

    Event<> OnHitWater;
    Event<> OnHitSnow;
    Event<const ContactPoint&> OnImpact;  ///< for each contact of a new collision
    Event<> OnScrape;                     ///< in each step that a collision lasts
    Event<> OnEarlyFixedUpdate;           ///< in each step, after the car's own forces and before the rockets' thrust
    Event<> OnStartUseRocket;
    Event<> OnEndUseRocket;
    /// (collider, point, velocity) of each contact with the ground that the surface manager is told of.
    Event<Handle<Collider>, const Vec3&, const Vec3&> OnGroundContact;
    static inline Event<> onReachedShowAutoFinishButtonThresholdSpeed;  ///< the speed has fallen below the threshold
    static inline Event<> onReachedHideAutoFinishButtonThresholdSpeed;  ///< it has risen above it again

    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    /// Takes the parts, hull, wheels and damping that the upgrades bought on this level have earned.
    void UpdateUpgrades();
    /// Shows the rocket set earned on this level, if any.
    void UpdateRocketUpgrades();
    /// Ignored during a burn.
    void UseRockets();

    /// One physics step's buoyancy and drag in water whose surface is at that world height.
    void ApplyWaterForces(float surfaceHeight) const;
    /// One physics step's drag in snow.
    void ApplySnowDrag() const;
    /// Puts the splash effect, if there is one, into the world for a moment.
    void SpawnSplash(const Vec3& position, const Vec3& surfaceNormal) const;

    /// Makes the car glow and bulge, if the experiment is on. Durations are in seconds.
    void Flash(float flashStrength, float holdDuration, float fadeOutDuration);
    void StopActiveFlash();

private:
    struct PendingSurfaceContact {
        Handle<Collider> collider;
        Vec3 point;
        Vec3 velocity;
        Vec3 normal;
    };

    struct FlashMaterialState {
        Color emissionColor;
        bool emissionKeywordEnabled = false;
    };

    /// The car's own copy of an emissive material, so that a flash never touches a shared one.
    struct FlashMaterialClone {
        Handle<Material> source;
        Owned<Material> clone;
        FlashMaterialState baseline;
    };
    static_assert(KeepsOwned<FlashMaterialClone>);

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Car.cpp
    void Steer();
    void ApplyAirControl(int groundedWheels);
    void AlignNose();
    void ApplyGroundDamping();
    void ApplyStickyStop();
    void OnSlingshotReleased();
    Routine CheckForReachedShowAutoFinishButtonThresholdSpeedCoroutine();
    Routine CheckForReachedHideAutoFinishButtonThresholdSpeedCoroutine();
    float Speed() const { return Length(rb->LinearVelocity()); }

    // CarContacts.cpp
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool IsGround(const Handle<Collider>& collider) const;
    void NoteBodyContact(const Handle<Collider>& collider);
    void ClampContactNormalSpeeds(const Collision& collision);
    void UpdateGroundContacts(const Collision& collision);
    void QueueSurfaceContact(const PendingSurfaceContact& contact);
    void FlushSurfaceContacts();
    void Spark(const Vec3& position) const;
    void EmitDragSparks(const Collision& collision) const;
    void Splash(LayerMask surfaceMask) const;

    // CarUpgrades.cpp
    static bool IsFirstTier();
    float TierDamping(int upgradeCount) const;
    const CarUpgradeData& Tier(int index) const;
    void RebuildWheels(const Handle<CarWheel>& wheelPrefab);
    std::vector<Handle<CarWheel>> BuildAxle(const Handle<CarWheel>& wheelPrefab,
                                            const std::vector<Handle<Transform>>& markers) const;
    void ApplyRocketThrust();

    // CarFlash.cpp
    Routine HandleFlash(float flashStrength, float holdDuration, float fadeOutDuration);
    /// False when the car has no material that glows.
    bool EnsureFlashMaterialInstances();
    Handle<Material> GetOrCreateFlashMaterialClone(const Handle<Material>& source);
    /// Lights the materials `strength` of the way from their own emission to `glow`.
    void SetFlashEmission(const Color& glow, float strength) const;
    void RestoreActiveFlashMaterials() const;

    float baseDrag = 0;  ///< the body's authored linear damping
    std::vector<Handle<Collider>> bodyGroundContacts;
    std::vector<PendingSurfaceContact> pendingSurfaceContacts;  ///< the latest of each collider since the last frame
    Routine flashCoroutine;
    Transient<std::vector<FlashMaterialClone>> flashMaterialClones;
};

}  // namespace vantrel
