/*
 * Draws nothing without a collider; otherwise the box is given in local space and the matrix
 * carries it into the world.
 */
#include "common/BoxColliderGizmoDrawer.h"

#include "engine/gfx/DebugDraw.h"
#include "engine/physics/Collider.h"

namespace vantrel {

void BoxColliderGizmoDrawer::OnDrawAids(bool selected) {
    if (!selected || !boxCollider) return;
    DebugDraw::Box(Bounds::CenterSize(boxCollider->Center(), boxCollider->Size()), Color(0, 0, 1, 0.5f),
                   boxCollider->transform().LocalToWorld());
}

}  // namespace vantrel
