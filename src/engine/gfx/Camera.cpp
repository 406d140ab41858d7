/*
 * Turns a camera's lens settings and transform into matrices, points and rays, and keeps the list
 * of enabled cameras. The projection and the point conversions share one measure, the half extents
 * of the view at a distance, so that picking agrees with what is drawn. Submitted draws wait in
 * the camera until its next render or `CullSubmissions` takes them. The render itself is done by a
 * `CameraRenderer` that lives for that one call.
 */
#include "engine/gfx/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Hooks.h"
#include "engine/gfx/CameraRenderer.h"
#include "engine/gfx/EnabledList.h"
#include "engine/gfx/ShadowReach.h"
#include "engine/platform/Screen.h"

namespace vantrel {
namespace {

EnabledList<Camera> enabledCameras;
const ShutdownHook dropPreRenderHandlers([] {
    Camera::OnCull().Clear();
    Camera::OnPreRender().Clear();
});

}  // namespace

// Goes by the list's own order, so `depth` has no say in which camera is chosen.
Handle<Camera> Camera::Main() {
    for (const Handle<Camera>& camera : enabledCameras.Members()) {
        if (camera->isMain && !camera->targetTexture) return camera;
    }
    return nullptr;
}

std::vector<Handle<Camera>> Camera::All() {
    std::vector<Handle<Camera>> cameras = enabledCameras.Members();
    std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& camera) { return camera->depth; });
    return cameras;
}

Event<Camera&>& Camera::OnCull() {
    static Event<Camera&> event;
    return event;
}

Event<Camera&>& Camera::OnPreRender() {
    static Event<Camera&> event;
    return event;
}

Owned<SceneObject> Camera::CreateHidden(std::string name) {
    Owned<SceneObject> object(SceneObject::CreateTemplate(std::move(name)));
    object->AddComponent<Camera>()->SetEnabled(false);
    return object;
}

void Camera::OnEnable() {
    enabledCameras.Add(*this);
}

Vec2i Camera::PixelSize() const {
    if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
    return {Screen::Width(), Screen::Height()};
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return aspect > 0 ? aspect : size.x / size.y;
}

Vec2 Camera::HalfExtentsAt(float distance) const {
    // Half the angle gives half the height: 60 degrees at 10 m is 10 * tan(30 degrees) = 5.77 m.
    // An orthographic view ignores the distance.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Mat4 Camera::WorldToCameraMatrix() const {
    return glm::mat4_cast(Inverse(transform().Rotation())) * TRS(-transform().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtentsAt(nearClipPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Frustum Camera::WorldFrustum() const {
    return Frustum::FromMatrix(ProjectionMatrix() * WorldToCameraMatrix());
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const Vec3 local = TransformPoint(WorldToCameraMatrix(), point);
    const Vec2 half = HalfExtentsAt(local.z);
    // In perspective the extents are 0 at z = 0, so the point gets the centre, 0.5, instead of a
    // division by zero. Behind the camera they are negative, which mirrors x and y; the negative z
    // tells such points apart.
    return {(half.y == 0 ? Vec2(0) : Vec2(local) / half) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtentsAt(point.z), point.z);
    return transform().Position() + transform().TransformDirection(local);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
    return ViewportToWorldPoint(point / Vec3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(const Vec2& point) const {
    // At 1 m along the view the half extents are the slopes of the ray. Orthographic rays are
    // parallel and differ only in their origin.
    const Vec3 direction = orthographic ? kForward : Normalized(Vec3((point * 2.0f - 1.0f) * HalfExtentsAt(1), 1));
    return {ViewportToWorldPoint({point, nearClipPlane}), transform().TransformDirection(direction)};
}

Ray Camera::ScreenPointToRay(const Vec2& point) const {
    return ViewportPointToRay(point / Vec2(PixelSize()));
}

void Camera::Submit(DrawCall call, const Bounds& worldBounds, int layer, bool receiveShadows) {
    // Replaces whatever `shadows` the caller had set in the call.
    call.shadows = receiveShadows ? ShadowReach::NeededFor(worldBounds) : ShadowLookups::None;
    submissions.push_back({std::move(call), worldBounds, layer});
}

// Draws submitted before the event are handed over too. Their bounds and layers are dropped, so
// the taker gets them unculled.
std::vector<DrawCall> Camera::CullSubmissions() {
    Log::Guarded(*this, [&] { OnCull().Raise(*this); });
    std::vector<DrawCall> calls;
    for (Submission& submission : submissions) calls.push_back(std::move(submission.call));
    submissions.clear();
    return calls;
}

void Camera::Render(const CommandList* commands) {
    CameraRenderer(*this).Render(commands);
}

}  // namespace vantrel
