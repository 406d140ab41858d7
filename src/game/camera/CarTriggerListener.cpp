/*
 * Listens to the shared trigger events while enabled, and passes on under its own events those
 * that come from its relay and from a collider with the car's tag.
 */
#include "game/camera/CarTriggerListener.h"

#include "common/ComponentExtensions.h"
#include "common/Tag.h"
#include "common/TriggerListener.h"
#include "engine/physics/Collider.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"

namespace vantrel {

void CarTriggerListener::OnEnable() {
    TriggerListener::onTriggerEnter.Add(this, &CarTriggerListener::OnEntered);
    TriggerListener::onTriggerExit.Add(this, &CarTriggerListener::OnExited);
}

void CarTriggerListener::OnDisable() {
    TriggerListener::onTriggerEnter.RemoveAll(this);
    TriggerListener::onTriggerExit.RemoveAll(this);
}

void CarTriggerListener::Forward(const TriggerListener& relay, const Collider& other,
                                 const Event<CarTriggerListener&, Handle<Car>>& event) {
    // The events are static, so this component hears every relay in the game; without this test it
    // would answer for the others' triggers too.
    if (triggerListener != &relay) return;
    if (!Extensions::HasTag(other.object(), GameManager::Instance()->tagsManager->carColliderTag)) return;
    event.Raise(*this, Extensions::GetFirstDirectParentWithComponent<Car>(other.object()));
}

}  // namespace vantrel
