/// Keeps the interface clear of notches and rounded corners.
#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace vantrel {

/// Marks a stretched element inside a SafeArea that covers the full screen all the same.
class SafeAreaIgnorer : public Component {};

/// Anchors a stretched panel, directly under the canvas, to the device's safe area.
class SafeArea : public Component {
public:
    Handle<Canvas> canvas;                      ///< the enclosing one if unset
    Handle<RectTransform> rectTransform;        ///< the panel; its own if unset
    Handle<RectTransform> fullScreenReference;  ///< covers the full screen; the canvas's own if unset

    /// Applies the safe area at once.
    void Setup();
    /// Records the current orientation and safe area without applying them.
    void UpdateCurrentValues();

private:
    void OnStart() override;
    void OnFrame() override;

    void FitIgnorers();

    ScreenOrientation currentScreenOrientation = ScreenOrientation::Portrait;
    Rect currentSafeAreaRect;
};

}  // namespace vantrel
