/*
 * Hides the label on each show, so an earlier message stays unseen until ShowMessage pops in the
 * new one.
 */
#include "game/screens/MajorUpgradeScreen.h"

#include "engine/ui/Text.h"
#include "game/screens/ScreenEffects.h"

namespace vantrel {

void MajorUpgradeScreen::OnStartShow() {
    messageText->object().SetActive(false);
}

void MajorUpgradeScreen::ShowMessage(std::string message) {
    messageText->text = std::move(message);
    ScreenEffects::PopIn(*messageText);
}

}  // namespace vantrel
