#pragma once

#include "game/camera/CarTriggerListener.h"

namespace vantrel {

/// A turn zone: when the car enters it, the camera turns to face the way the road goes on.
class TurnCameraCarTriggerListener : public Component {
public:
    Handle<CarTriggerListener> carTriggerListener;
    Handle<Transform> turnDirectionTransform;  ///< its world yaw is the new direction

    static inline Event<TurnCameraCarTriggerListener&> onCarEnteredTrigger;

private:
    void OnEnable() override {
        CarTriggerListener::onCarEnteredTrigger.Add(this, &TurnCameraCarTriggerListener::OnCarEntered);
    }
    void OnDisable() override { CarTriggerListener::onCarEnteredTrigger.RemoveAll(this); }

    void OnCarEntered(CarTriggerListener& listener, const Handle<Car>& /*car*/) {
        if (carTriggerListener == &listener) onCarEnteredTrigger.Raise(*this);
    }
};

}  // namespace vantrel
