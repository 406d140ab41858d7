/*
 * Wires the back button to GameManager, which takes the player to the upgrades, and adds the
 * camera and back sounds.
 */
#include "game/screens/SlingshotScreen.h"

#include "game/run/GameManager.h"
#include "game/screens/ScreenEffects.h"
#include "game/widgets/UIButton.h"

namespace vantrel {

void SlingshotScreen::OnStart() {
    back->onClick.Add(this, [] {
        GameManager::Instance()->GoToUpgrade();
        ScreenEffects::PlaySound("camera swoop", 0.5f, 0.8f);
        ScreenEffects::PlayBackSound();
    });
}

}  // namespace vantrel
