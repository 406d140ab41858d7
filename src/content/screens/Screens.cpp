/*
 * Builds a level's canvas as a root object, a box inside it that carries the SafeArea component,
 * and the screens as children of that box. The manager joins the root last, when its screens
 * already exist.
 */
#include "content/screens/Screens.h"

#include "content/screens/Layouts.h"
#include "game/screens/GameUIManager.h"
#include "game/widgets/SafeArea.h"

namespace vantrel {

Handle<GameUIManager> Screens::AddToLevel() {
    const Handle<SceneObject> root = SceneObject::Create<RectTransform>("Screens");
    const Theme::Node safeArea = Theme::AddBox(Theme::MakeCanvas(*root), "SafeArea");
    safeArea->object().AddComponent<SafeArea>();

    using namespace Layouts;
    // Each function appends its screen to the same parent, so this order is the stacking order,
    // with the transition in front.
    constexpr std::array kBackToFront{AddAimInputScreen,      AddFlightScreen,           AddDistanceScreen,
                                      AddSlingshotScreen,     AddUpgradeScreen,          AddMajorUpgradeScreen,
                                      AddSettingsScreen,      AddGemShopScreen,          AddMultiplyCoinsScreen,
                                      AddLevelCompleteScreen, AddUniverseCompleteScreen, AddCoinsScreen,
                                      AddUniversesScreen,     AddConfettiScreen,         AddTransitionScreen};
    for (const auto addScreen : kBackToFront) addScreen(safeArea);
    return root->AddComponent<GameUIManager>();
}

}  // namespace vantrel
