/*
 * Projects the target's position through the main camera to screen coordinates, which become the
 * element's own position in each late frame.
 */
#include "game/widgets/ScreenSpaceUIElementWorldTransformFollower.h"

#include "engine/gfx/Camera.h"

namespace vantrel {

void ScreenSpaceUIElementWorldTransformFollower::OnLateFrame() {
    const Handle<Camera> camera = Camera::Main();
    if (!worldTransformToFollow || !camera) return;
    transform().SetPosition(camera->WorldToScreenPoint(worldTransformToFollow->Position()));
}

}  // namespace vantrel
