#include "game/services/ATTProbe.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/ui/Overlay.h"

namespace vantrel {
namespace {

constexpr float kMargin = 5;      ///< around the box, and again around its text; px
constexpr float kBoxHeight = 80;  ///< px
constexpr int kFingersToToggle = 3;

}  // namespace

void ATTProbe::OnStart() {
    if (Application::IsDevelopmentBuild()) {
        status = "ATT: not iOS device build";
    } else {
        visible = false;
        Destroy(Handle(&object()));
    }
}

void ATTProbe::OnFrame() {
    AnswerTouches();
    if (visible) Draw();
}

void ATTProbe::AnswerTouches() {
    const Vec2 screen = Screen::Size();
    const Rect box{kMargin, screen.y - kMargin - kBoxHeight, screen.x - 2 * kMargin, kBoxHeight};
    for (const PointerInput& pointer : Input::Pointers()) {
        if (visible && pointer.phase == PointerPhase::Down && box.Contains(pointer.position))
            Application::OpenUrl("app-settings:");
    }
    // The game lets only one finger through, so the probe counts every finger that landed.
    if (Input::FingersLanded() >= kFingersToToggle) visible = !visible;
}

void ATTProbe::Draw() const {
    const float width = Screen::Size().x;
    Overlay::Box({kMargin, kMargin, width - 2 * kMargin, kBoxHeight}, kBlack.WithAlpha(0.6f));
    Overlay::Label({2 * kMargin, 2 * kMargin, width - 4 * kMargin, kBoxHeight - 2 * kMargin},
                   status + "\n3-finger tap to hide • Tap box to open Settings");
}

}  // namespace vantrel
