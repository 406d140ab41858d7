/*
 * Connects the settings buttons to the player's saved switches and keeps their labels and styles
 * in step with them. A click first flips the value through ApplicationManager and then redraws
 * from the player data, so the buttons hold no copy of the state.
 */
#include "game/screens/SettingsScreen.h"

#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/screens/ScreenFlow.h"
#include "game/screens/TransitionScreen.h"
#include "game/widgets/UIButton.h"

namespace vantrel {
namespace {

constexpr int kBootSceneIndex = 0;

}  // namespace

void SettingsScreen::OnStart() {
    // Fetched before UpdateAllVisuals runs below, since UpdateVisual leaves out a styler it does
    // not have yet.
    hapticButtonStyler = hapticButton->GetComponent<UIButtonStyler>();
    soundsButtonStyler = soundsButton->GetComponent<UIButtonStyler>();
    resetButton->object().SetActive(ApplicationManager::Instance()->isDeveloperMode);

    hapticButton->onClick.Add(this, [this] {
        ApplicationManager::ToggleHaptic();
        UpdateHapticVisual();
    });
    soundsButton->onClick.Add(this, [this] {
        ApplicationManager::ToggleSounds();
        UpdateSoundsVisual();
    });
    backButton->onClick.Add(this, [this] { ScreenFlow::ReturnToShop(*this); });
    resetButton->onClick.Add(this, &SettingsScreen::ResetGameData);
    UpdateAllVisuals();
}

void SettingsScreen::UpdateHapticVisual() {
    UpdateVisual(*hapticButton, "Haptic", ApplicationManager::playerData().hapticOn);
}

void SettingsScreen::UpdateSoundsVisual() {
    UpdateVisual(*soundsButton, "Sounds", ApplicationManager::playerData().soundsOn);
}

void SettingsScreen::UpdateAllVisuals() {
    UpdateHapticVisual();
    UpdateSoundsVisual();
}

// Writes the label of the one button given, such as "Haptic: ON", but restyles both from the
// player data.
void SettingsScreen::UpdateVisual(const UIButton& button, std::string_view label, bool on) {
    button.object().GetComponentInChildren<Text>()->text = fmt::format("{}: {}", label, on ? "ON" : "OFF");

    const PlayerData& player = ApplicationManager::playerData();
    for (const auto& [styler, isOn] :
         {std::pair(hapticButtonStyler, player.hapticOn), std::pair(soundsButtonStyler, player.soundsOn)}) {
        // The update methods are public and may be called before OnStart has found the stylers or
        // while a button is inactive; such a button is passed over.
        if (styler && styler->object().IsActiveInHierarchy()) styler->SetStyle(isOn ? onButtonStyle : offButtonStyle);
    }
}

void SettingsScreen::ResetGameData() {
    // The cover goes up first and the data is cleared before the load, so the boot scene starts
    // from the new record.
    GetViewport<TransitionScreen>()->Show();
    ApplicationManager::appData()->ClearPlayerData();
    ApplicationManager::Instance()->LoadScene(kBootSceneIndex, false, false);
}

}  // namespace vantrel
