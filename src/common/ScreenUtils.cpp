#include "common/ScreenUtils.h"

#include "engine/gfx/Camera.h"
#include "engine/ui/Canvas.h"

namespace vantrel::Utils {
namespace {

float CanvasDistance(const Camera& uiCamera, const Canvas& canvas) {
    return Distance(canvas.transform().Position(), uiCamera.transform().Position());
}

/// The point that `to` sees, `depth` ahead, at the pixel where `from` sees `position`.
Vec3 Reproject(const Vec3& position, const Camera& from, const Camera& to, float depth) {
    return to.ScreenToWorldPoint(Vec3(Vec2(from.WorldToScreenPoint(position)), depth));
}

}  // namespace

Camera& CameraOrMain(const Handle<Camera>& camera) {
    const Handle<Camera> chosen = camera ? camera : Camera::Main();
    if (!chosen) throw std::logic_error("There is no main camera.");
    return *chosen;
}

Vec3 GetScreenPointToWorldPointAtDimensionPosition(const Vec2& screenPoint, Dimension dimension,
                                                   float dimensionPosition, const Handle<Camera>& camera) {
    const Ray ray = CameraOrMain(camera).ScreenPointToRay(screenPoint);
    const int axis = dimension == Dimension::Y ? 1 : dimension == Dimension::Z ? 2 : 0;
    return ray.At((dimensionPosition - ray.origin[axis]) / ray.direction[axis]);
}

Vec3 ScreenSpaceCameraPositionToWorldPosition(const Vec3& position, const Camera& uiCamera, const Canvas& canvas) {
    return Reproject(position, uiCamera, CameraOrMain(), CanvasDistance(uiCamera, canvas));
}

Vec2 WorldPositionToScreenSpaceCameraPosition(const Vec3& worldPosition, const Camera& worldCamera,
                                              const Camera& uiCamera, const Canvas& canvas) {
    return Reproject(worldPosition, worldCamera, uiCamera, CanvasDistance(uiCamera, canvas));
}

}  // namespace vantrel::Utils
