/*
 * Works out which canvas is outermost, how large its surface is and where its rectangle must lie
 * to cover that surface. Scale, pixel size and camera are all read from the root, so a nested
 * canvas gives the same answers as the one above it. Enabling registers a canvas by instance
 * number, and ActiveRoots filters that register down to the roots.
 */
#include "engine/ui/Canvas.h"

#include "engine/gfx/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasRenderer.h"

namespace vantrel {
namespace {

std::map<int, Handle<Canvas>> enabledCanvases;  ///< by instance number

}  // namespace

Handle<Canvas> Canvas::Enclosing(const Transform& transform) {
    return transform.object().GetComponentInParent<Canvas>();
}

std::vector<Handle<Canvas>> Canvas::ActiveRoots() {
    std::vector<Handle<Canvas>> roots;
    for (const auto& [instance, canvas] : enabledCanvases) {
        if (canvas->Root() == canvas) roots.push_back(canvas);
    }
    return roots;
}

Handle<Canvas> Canvas::Root() const {
    const Handle<Transform> parent = transform().Parent();
    // Starts at the parent, because a search from this object would find this canvas again.
    const Handle<Canvas> outer = parent ? Enclosing(*parent) : nullptr;
    return outer ? outer->Root() : GetComponent<Canvas>();
}

float Canvas::ScaleFactor() const {
    const Handle<Canvas> root = Root();
    const Vec2 reference = root->referenceResolution;
    if (root->renderMode == RenderMode::WorldSpace || reference.x <= 0 || reference.y <= 0) return 1;
    const Vec2 fits = PixelSize() / reference;
    // The tighter axis decides: 1280 x 1080 pixels for a reference of 1920 x 1080 gives min(0.67,
    // 1), so the canvas becomes 1920 x 1620 units.
    return std::min(fits.x, fits.y);
}

Vec2 Canvas::PixelSize() const {
    const Handle<Camera> camera = EventCamera();
    return camera ? Vec2(camera->PixelSize()) : Screen::Size();
}

Handle<Camera> Canvas::EventCamera() const {
    const Handle<Canvas> root = Root();
    if (root->IsOverlay()) return nullptr;
    return root->worldCamera ? root->worldCamera : Camera::Main();
}

void Canvas::Refresh() {
    // A nested canvas is covered by its root's fit and drawing.
    if (Root() != this) return;
    if (renderMode != RenderMode::WorldSpace) FitToScreen();
    if (IsOverlay()) return;

    Handle<CanvasRenderer> renderer = GetComponent<CanvasRenderer>();
    if (!renderer) renderer = object().AddComponent<CanvasRenderer>();
    renderer->sortingOrder = sortingOrder;
}

void Canvas::FitToScreen() {
    const Handle<RectTransform> rect = RectTransform::Of(object());
    const Vec2 pixels = PixelSize();
    const float scale = ScaleFactor();
    rect->SetPivot(Vec2(0.5f));
    rect->SetSizeDelta(pixels / scale);

    const Handle<Camera> camera = EventCamera();
    const auto toWorld = [&](Vec2 pixel) {
        return camera ? camera->ScreenToWorldPoint(Vec3(pixel, planeDistance)) : Vec3(pixel, 0);
    };
    // World height of the view at planeDistance, per pixel. Without a camera the two points are
    // pixels.y apart, which makes it 1.
    const float unitsPerPixel = Distance(toWorld({0, 0}), toWorld({0, pixels.y})) / pixels.y;
    rect->SetPositionAndRotation(toWorld(pixels * 0.5f), camera ? camera->transform().Rotation() : kIdentity);
    // The size was divided by scale, so multiplying here makes the rectangle span exactly the
    // surface.
    rect->SetLocalScale(Vec3(scale * unitsPerPixel));
}

void Canvas::OnEnable() {
    enabledCanvases[InstanceId()] = this;
    Refresh();
}

void Canvas::OnDisable() {
    enabledCanvases.erase(InstanceId());
}

}  // namespace vantrel
