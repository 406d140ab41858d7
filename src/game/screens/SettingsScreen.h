#pragma once

#include <string_view>

#include "game/screens/Viewport.h"

namespace vantrel {

class UIButton;
class UIButtonStyle;
class UIButtonStyler;

/// The sound and haptic switches and, for developers, a reset of all progress.
class SettingsScreen : public Viewport {
public:
    Handle<UIButton> backButton;
    Handle<UIButton> hapticButton;
    Handle<UIButton> soundsButton;
    Handle<UIButton> resetButton;
    Handle<UIButtonStyle> onButtonStyle;
    Handle<UIButtonStyle> offButtonStyle;

    void UpdateHapticVisual();
    void UpdateSoundsVisual();
    void UpdateAllVisuals();
    /// Replaces the save file with a new one and starts over from the boot scene.
    void ResetGameData();

private:
    void OnStart() override;

    void UpdateVisual(const UIButton& button, std::string_view label, bool on);

    Handle<UIButtonStyler> hapticButtonStyler;
    Handle<UIButtonStyler> soundsButtonStyler;
};

}  // namespace vantrel
