/*
 * Picks the live virtual camera each frame and gives its view, or a blend towards it, to the real
 * camera. Update compares what Live returns with the camera followed so far and starts a
 * transition when they differ. Show applies the result and remembers it as the start of the next
 * blend.
 */
#include "engine/animation/VirtualCamera.h"

#include "engine/gfx/Camera.h"
#include "engine/scene/EnabledSet.h"

namespace vantrel {

Handle<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : EnabledSet<VirtualCamera>::All()) {
        // Of equals the later one wins: with priorities 5, 7, 7 in the set's order, the third is
        // live.
        if (!live || camera->priority >= live->priority) live = camera;
    }
    return live;
}

void VirtualCamera::OnEnable() {
    EnabledSet<VirtualCamera>::Add(this);
}

void VirtualCamera::OnDisable() {
    EnabledSet<VirtualCamera>::Remove(this);
}

float CameraBlend::WeightAt(float elapsedSeconds) const {
    // Comes before the division, so a blend of 0 seconds gives 1 at once.
    if (elapsedSeconds >= seconds) return 1;
    const float progress = elapsedSeconds / seconds;
    return customCurve ? customCurve->Evaluate(progress) : Evaluate(style, progress);
}

CameraBlender::View CameraBlender::View::Of(const VirtualCamera& camera) {
    return {camera.transform().Position(), camera.transform().Rotation(), camera.lens};
}

CameraBlender::View CameraBlender::View::Between(const View& from, const View& to, float weight) {
    const auto lens = [&](float Lens::*setting) { return Lerp(from.lens.*setting, to.lens.*setting, weight); };
    return {Lerp(from.position, to.position, weight),
            Slerp(from.rotation, to.rotation, weight),
            {lens(&Lens::fieldOfView), lens(&Lens::nearClipPlane), lens(&Lens::farClipPlane)}};
}

void CameraBlender::Update(float deltaTime) {
    const Handle<VirtualCamera> live = VirtualCamera::Live();
    if (!live) return;
    // A blend cut short gets no outgoing camera, so the new one starts from the mixed view last
    // shown, frozen, and the picture does not jump.
    if (shown && live != followed) transition = Transition{defaultBlend, *shown, transition ? nullptr : followed};
    followed = live;

    if (transition) {
        transition->elapsed += deltaTime;
        if (transition->outgoing) transition->from = View::Of(*transition->outgoing);
        // Dropped before the view is shown, so a blend of 0 seconds begins and ends in this call.
        if (transition->elapsed >= transition->blend.seconds) transition.reset();
    }
    const View view = View::Of(*live);
    Show(transition ? View::Between(transition->from, view, transition->blend.WeightAt(transition->elapsed)) : view);
}

void CameraBlender::OnEnable() {
    EnabledSet<CameraBlender>::Add(this);
}

void CameraBlender::OnDisable() {
    EnabledSet<CameraBlender>::Remove(this);
    // With nothing shown, the first Update after enabling again cuts.
    shown.reset();
    transition.reset();
}

void CameraBlender::Show(const View& view) {
    shown = view;
    transform().SetPositionAndRotation(view.position, view.rotation);
    if (const Handle<Camera> camera = GetComponent<Camera>()) {
        camera->fieldOfView = view.lens.fieldOfView;
        camera->nearClipPlane = view.lens.nearClipPlane;
        camera->farClipPlane = view.lens.farClipPlane;
    }
}

}  // namespace vantrel
