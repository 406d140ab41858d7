/*
 * Turns the device's safe area into the panel's anchors, then stretches the ignorers inside it
 * back over the full screen. Each frame compares the screen with the recorded values and repeats
 * the setup only after a change.
 */
#include "game/widgets/SafeArea.h"

namespace vantrel {

void SafeArea::OnStart() {
    Setup();
}

void SafeArea::OnFrame() {
    if (Screen::Orientation() != currentScreenOrientation || Screen::SafeArea() != currentSafeAreaRect) Setup();
}

void SafeArea::Setup() {
    // The canvas comes first because the full-screen reference falls back to it.
    if (!canvas) canvas = Canvas::Enclosing(transform())->Root();
    if (!rectTransform) rectTransform = RectTransform::Of(object());
    if (!fullScreenReference) fullScreenReference = RectTransform::Of(canvas->object());

    // Anchors are fractions: on a canvas 1000 pixels wide, a safe area from x 50 gives 0.05.
    rectTransform->SetAnchorMin(Screen::SafeArea().Min() / canvas->PixelSize());
    rectTransform->SetAnchorMax(Screen::SafeArea().Max() / canvas->PixelSize());
    FitIgnorers();
    UpdateCurrentValues();
}

void SafeArea::UpdateCurrentValues() {
    currentScreenOrientation = Screen::Orientation();
    currentSafeAreaRect = Screen::SafeArea();
}

void SafeArea::FitIgnorers() {
    const auto inPanel = [this](Vec2 referencePoint) {
        return Vec2(rectTransform->InverseTransformPoint(fullScreenReference->TransformPoint(Vec3(referencePoint, 0))));
    };
    // Measured from the panel's corners, so the anchors must already be set. A panel inset by 50
    // units on the left gives -50.
    const Vec2 offsetMin = inPanel(fullScreenReference->LocalRect().Min()) - rectTransform->LocalRect().Min();
    const Vec2 offsetMax = inPanel(fullScreenReference->LocalRect().Max()) - rectTransform->LocalRect().Max();

    for (const Handle<SafeAreaIgnorer>& ignorer :
         rectTransform->object().GetComponentsInChildren<SafeAreaIgnorer>(true)) {
        const Handle<RectTransform> rect = RectTransform::Of(ignorer->object());
        // These offsets would undo the panel's own inset.
        if (rect == rectTransform) continue;
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
    }
}

}  // namespace vantrel
