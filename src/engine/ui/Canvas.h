/// The root of a tree of interface elements, which are drawn parents first and then in sibling order.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace vantrel {

enum class RenderMode {
    ScreenSpaceOverlay,  ///< over everything; world position is screen pixels
    ScreenSpaceCamera,   ///< fills the view of `worldCamera`, `planeDistance` in front of it
    WorldSpace,          ///< an object in the world, read from its -z side
};

/// Its object needs a RectTransform, which a screen-space canvas sizes, scales and places by itself. A canvas below
/// another takes everything from the outermost one, except for its sorting order if it overrides that.
class Canvas : public EngineComponent {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;  ///< the main camera if unset
    float planeDistance = 100;   ///< m

    /// A screen-space canvas is scaled so that an area of this many canvas units just fits the screen; the canvas
    /// grows along the other axis. Zero makes a unit one pixel.
    Vec2 referenceResolution;

    int sortingOrder = 0;  ///< higher is drawn later and touched first
    bool overrideSorting = false;

    /// The nearest canvas on or above an object, active or not.
    static Handle<Canvas> Enclosing(const Transform& transform);

    /// The enabled canvases that have none above them, in order of creation.
    static std::vector<Handle<Canvas>> ActiveRoots();

    bool IsOverlay() const { return renderMode == RenderMode::ScreenSpaceOverlay; }

    /// The outermost canvas above this one, or this one.
    Handle<Canvas> Root() const;

    /// Screen pixels per canvas unit; 1 in world space.
    float ScaleFactor() const;
    /// The size of the surface that the canvas is drawn on, px.
    Vec2 PixelSize() const;
    /// The camera through which the canvas is seen; none for an overlay.
    Handle<Camera> EventCamera() const;

    /// Fits a screen-space canvas to the screen, and has cameras draw one that is no overlay. The engine does so on
    /// enabling it and in every frame.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    void FitToScreen();
};

}  // namespace vantrel
