#pragma once

#include "engine/physics/PhysicsListener.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Relays its object's trigger notices to events that all relays share. Subscribers filter by the first argument.
class TriggerListener : public Component, public PhysicsListener {
public:
    static inline Event<TriggerListener&, Collider&> onTriggerEnter;
    static inline Event<TriggerListener&, Collider&> onTriggerStay;
    static inline Event<TriggerListener&, Collider&> onTriggerExit;

private:
    void OnTriggerEnter(Collider& other) override { onTriggerEnter.Raise(*this, other); }
    void OnTriggerStay(Collider& other) override { onTriggerStay.Raise(*this, other); }
    void OnTriggerExit(Collider& other) override { onTriggerExit.Raise(*this, other); }
};

}  // namespace vantrel
