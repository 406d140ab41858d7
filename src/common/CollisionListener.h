#pragma once

#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Relays its object's collision notices to events that all relays share. Subscribers filter by the first argument.
class CollisionListener : public Component, public PhysicsListener {
public:
    static inline Event<CollisionListener&, const Collision&> onCollisionEnter;
    static inline Event<CollisionListener&, const Collision&> onCollisionStay;
    static inline Event<CollisionListener&, const Collision&> onCollisionExit;

private:
    void OnCollisionEnter(const Collision& collision) override { onCollisionEnter.Raise(*this, collision); }
    void OnCollisionStay(const Collision& collision) override { onCollisionStay.Raise(*this, collision); }
    void OnCollisionExit(const Collision& collision) override { onCollisionExit.Raise(*this, collision); }
};

}  // namespace vantrel
