#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Car;
class Collider;
class TriggerListener;

/// Filters the notices of one trigger relay down to those caused by the car.
class CarTriggerListener : public Component {
public:
    Handle<TriggerListener> triggerListener;

    /// The car is none when the tagged collider does not lie below one.
    static inline Event<CarTriggerListener&, Handle<Car>> onCarEnteredTrigger;
    static inline Event<CarTriggerListener&, Handle<Car>> onCarExitedTrigger;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnEntered(TriggerListener& relay, Collider& other) { Forward(relay, other, onCarEnteredTrigger); }
    void OnExited(TriggerListener& relay, Collider& other) { Forward(relay, other, onCarExitedTrigger); }
    void Forward(const TriggerListener& relay, const Collider& other,
                 const Event<CarTriggerListener&, Handle<Car>>& event);
};

}  // namespace vantrel
