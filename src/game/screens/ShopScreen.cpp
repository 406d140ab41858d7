/*
 * Lets the back button close this menu and bring UpgradeScreen back.
 */
#include "game/screens/ShopScreen.h"

#include "game/screens/ScreenFlow.h"
#include "game/widgets/UIButton.h"

namespace vantrel {

void ShopScreen::OnStart() {
    backButton->onClick.Add(this, [this] { ScreenFlow::ReturnToShop(*this); });
}

}  // namespace vantrel
