/*
 * Answers questions about the player's place in the level catalogue, formats amounts for labels,
 * and swaps one set of viewports for another. ReturnToShop undoes what UpgradeScreen::OpenMenu
 * does.
 */
#include "game/screens/ScreenFlow.h"

#include "common/NumberFormatter.h"
#include "game/app/ApplicationManager.h"
#include "game/run/LevelSequenceData.h"
#include "game/screens/CoinsScreen.h"
#include "game/screens/ScreenEffects.h"
#include "game/screens/UniversesScreen.h"
#include "game/screens/UpgradeScreen.h"

namespace vantrel::ScreenFlow {

const UniverseData& Universe(int universeIndex) {
    return ApplicationManager::Instance()->levelSequenceData->GetUniverseData(universeIndex);
}

bool IsLastLevelOfUniverse() {
    const PlayerData& player = ApplicationManager::playerData();
    // The signed size matters: an empty universe gives -1 and counts as finished, where an
    // unsigned size would wrap round. With five levels the last index is 4.
    return player.levelIndex >= std::ssize(Universe(player.universeIndex).levelDatas) - 1;
}

std::string MultiplierText(float multiplier) {
    return "x" + NumberFormatter::FormatNumber(multiplier);
}

std::string CoinsText(int64_t coins) {
    return NumberFormatter::FormatNumber(coins) + "<sprite index=0>";
}

void ReturnToShop(Viewport& menu) {
    menu.Hide();
    Viewport::GetViewport<UpgradeScreen>()->Show();
    Viewport::GetViewport<CoinsScreen>()->Show();
    ScreenEffects::PlayBackSound();
}

void ContinueToMap(Viewport& completionScreen) {
    completionScreen.Hide();
    Viewport::GetViewport<CoinsScreen>()->Hide();
    const Handle<UniversesScreen> map = Viewport::GetViewport<UniversesScreen>();
    // Has to be set before Show, because UniversesScreen::OnStartShow reads it to choose between
    // the unlocking animation and the plain map.
    map->animationOnly = true;
    map->Show();
}

}  // namespace vantrel::ScreenFlow
