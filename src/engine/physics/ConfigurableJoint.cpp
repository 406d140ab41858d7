/*
 * Enters a joint in the current physics world when it is enabled and removes it when disabled.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/PhysicsWorld.h"

namespace vantrel {

void ConfigurableJoint::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}
void ConfigurableJoint::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

}  // namespace vantrel
