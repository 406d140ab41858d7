#pragma once

#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Car;
class ParticleSystem;
class Rigidbody;

/// One booster, beside a `Rigidbody` and a collider of its own; its up axis is its nose. It rides on the car and burns
/// with it, then pops off, flies on and explodes where it lands.
class CarRocket : public Component, public PhysicsListener {
public:
    Handle<SceneObject> sputterPrefab;            ///< optional; the puff at ignition and on coming off
    Handle<SceneObject> explosionPrefab;          ///< optional
    Handle<ParticleSystem> attachedJetParticles;  ///< optional
    float detachPerpForce = 1;                    ///< N s, away from the car's long axis
    float detachForwardForce = 1;                 ///< N s
    LayerMask explodeOnLayers = 0;
    LayerMask explodeOnTriggerLayers = 0;
    float aeroFactor = 0.5f;    ///< how hard the nose turns into the motion, rad/s² per (m/s)²
    float rotationDamping = 2;  ///< 1/s

    bool IsAttached() const { return attached; }
    void Explode(const Vec3& position);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override { Unsubscribe(); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    void Unsubscribe();
    void OnStartUseRocket();
    void OnEndUseRocket();
    void OnEarlyFixedUpdate();
    Routine HandleDetach();
    void Detach();
    void SetAttached(bool isAttached);

    Handle<Car> car;
    Handle<Rigidbody> rb;
    Vec3 attachPosition;  ///< local
    bool attached = true;
    bool detachDue = false;
    bool exploded = false;
};

}  // namespace vantrel
