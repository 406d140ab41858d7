/*
 * Shows a coin count of its own, `displayedValue`, which is either reloaded from the save record
 * or raised by increments. Both ways end in `UpdateCoins`, which rewrites the text and lets the
 * shop, if there is one, refresh what depends on the coins.
 */
#include "game/screens/CoinsScreen.h"

#include "common/NumberFormatter.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/app/Coins.h"
#include "game/screens/ScreenEffects.h"
#include "game/screens/UpgradeScreen.h"
#include "game/widgets/ElasticDisplace.h"
#include "game/widgets/ElasticScale.h"

namespace vantrel {

Handle<CoinsScreen> CoinsScreen::Instance() {
    return FindViewport<CoinsScreen>();
}

void CoinsScreen::OnStart() {
    UpdateCoins(false, true);
}

void CoinsScreen::UpdateCoins(bool animate, bool updateDisplayedValue) {
    if (updateDisplayedValue) displayedValue = static_cast<double>(ApplicationManager::playerData().coinCount);
    coinsText->text = NumberFormatter::FormatNumber(GetVisibleCoinCount());
    if (animate) {
        coinsElasticScale->Pop();
        ScreenEffects::PlaySound("coin collect");
    }
    if (const Handle<UpgradeScreen> shop = UpgradeScreen::Instance()) shop->RefreshCoinDependentUI();
}

void CoinsScreen::IncrementCoins(double value) {
    displayedValue += value;
    // Reloading from the save record here would overwrite the sum just added.
    UpdateCoins(true, false);
}

int64_t CoinsScreen::GetVisibleCoinCount() const {
    // Fractions add up unrounded and are rounded on reading: three increments of 3.3 from 0 show
    // 10.
    return ToCoins(std::nearbyint(displayedValue));
}

void CoinsScreen::ShowInsufficientFundsFeedback() {
    if (coinsElasticDisplace) coinsElasticDisplace->Pop();
}

}  // namespace vantrel
