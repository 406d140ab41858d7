/*
 * Renders the probe's surroundings into a cube texture with a hidden camera, one face at a time.
 * RenderProbe makes the texture and the camera when needed and keeps them between calls;
 * RenderFace aims and sets up that camera afresh for each face.
 */
#include "engine/gfx/ReflectionProbe.h"

namespace vantrel {

void ReflectionProbe::RenderProbe() {
    if (!Graphics::IsDrawingEnabled()) return;
    const int side = std::max(resolution, 1);
    const bool isNew = !texture || texture->Width() != side;
    if (isNew)
        texture = CreateOwned<RenderTexture>(RenderTextureDesc{side, side, TextureFormat::RGBA8, 24, true}, Name());
    if (!cameraObject) cameraObject = Camera::CreateHidden("Reflection probe camera");

    // A new texture gets all six faces even when sliced, so that none stays undrawn. With nextFace
    // at 4 the order is 4, 5, 0, 1, 2, 3, which leaves nextFace at 4 again.
    const int faces = isNew || timeSlicingMode != ProbeTimeSlicing::IndividualFaces ? kCubeFaces : 1;
    for (int i = 0; i < faces; ++i) RenderFace(std::exchange(nextFace, (nextFace + 1) % kCubeFaces));
}

void ReflectionProbe::RenderFace(int face) {
    constexpr std::array<Vec3, kCubeFaces> kForwards = {kRight, kLeft, kUp, kDown, kForward, kBack};
    // The up and down faces need a horizontal up vector, since kUp would be parallel to their view
    // direction.
    constexpr std::array<Vec3, kCubeFaces> kUps = {kUp, kUp, kBack, kForward, kUp, kUp};
    const auto index = static_cast<size_t>(face);
    cameraObject->transform().SetPositionAndRotation(transform().Position(),
                                                     LookRotation(kForwards[index], kUps[index]));

    Camera& camera = *cameraObject->GetComponent<Camera>();
    camera.cameraType = CameraType::Reflection;
    camera.fieldOfView = 90;
    camera.farClipPlane = std::max({size.x / 2, size.y / 2, size.z / 2, 1.0f});
    camera.clearFlags = clearFlags;
    camera.backgroundColor = backgroundColor;
    camera.cullingMask = cullingMask;
    camera.targetTexture = texture;
    camera.targetFace = face;
    camera.Render();
}

}  // namespace vantrel
