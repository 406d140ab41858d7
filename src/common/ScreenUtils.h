/// Conversions between the screen (pixels from the bottom left), the world, and a canvas that its own camera draws.
#pragma once

#include "common/GeometryUtils.h"
#include "engine/core/Object.h"

namespace vantrel {

class Camera;
class Canvas;

namespace Utils {

/// The main camera stands in for one that is absent or destroyed. Throws std::logic_error when there is none either.
Camera& CameraOrMain(const Handle<Camera>& camera = nullptr);

/// Where the line of sight through the point meets the plane on which one world coordinate is `dimensionPosition`, be
/// it behind the camera. The result is not finite when the two are parallel.
Vec3 GetScreenPointToWorldPointAtDimensionPosition(const Vec2& screenPoint, Dimension dimension,
                                                   float dimensionPosition, const Handle<Camera>& camera = nullptr);

/// The point that the main camera sees under a position on the canvas, as far from it as the canvas is from its own.
Vec3 ScreenSpaceCameraPositionToWorldPosition(const Vec3& position, const Camera& uiCamera, const Canvas& canvas);
/// The world x and y of the place on the canvas that covers a point of the game's world.
Vec2 WorldPositionToScreenSpaceCameraPosition(const Vec3& worldPosition, const Camera& worldCamera,
                                              const Camera& uiCamera, const Canvas& canvas);

}  // namespace Utils
}  // namespace vantrel
