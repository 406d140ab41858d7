/*
 * Runs the shop's life cycle and its menu buttons; the purchases themselves are handled by methods
 * defined elsewhere. The buttons are wired once, when GameUIManager announces its initialisation.
 * Each showing then rebuilds the displayed numbers from the saved counts, and hiding clears up
 * whatever an interrupted announcement left behind. The income numbers on display are kept apart
 * from the saved ones so that they can lag during an announcement.
 */
#include "game/screens/UpgradeScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/app/HapticManager.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"
#include "game/screens/CoinsScreen.h"
#include "game/screens/GameUIManager.h"
#include "game/screens/ScreenEffects.h"
#include "game/screens/SettingsScreen.h"
#include "game/screens/ShopScreen.h"
#include "game/screens/UniverseDialog.h"
#include "game/screens/UniversesScreen.h"
#include "game/screens/UpgradeUI.h"
#include "game/services/QuobelKit.h"
#include "game/widgets/UIButton.h"

namespace vantrel {

Handle<UpgradeScreen> UpgradeScreen::Instance() {
    return FindViewport<UpgradeScreen>();
}

void UpgradeScreen::OnWake() {
    GameUIManager::Instance()->OnInit.Add(this, &UpgradeScreen::Initialize);
    Viewport::OnWake();
}

void UpgradeScreen::Initialize() {
    BindUpgradeButtons();
    WireMenus();
    rocketUpgradeButton->onClick.Add(this, &UpgradeScreen::TryRocketUpgrade);
    BuildRocketRing();
}

void UpgradeScreen::WireMenus() {
    settingsButton->onClick.Add(this, [this] { OpenMenu(*GetViewport<SettingsScreen>()); });
    moreGemsButton->onClick.Add(this, [this] { OpenMenu(*GetViewport<ShopScreen>()); });
    universesButton->onClick.Add(this, [this] { OpenMenu(*GetViewport<UniversesScreen>()); });

    const PlayerData& player = ApplicationManager::playerData();
    const LevelSequenceData& catalogue = *ApplicationManager::Instance()->levelSequenceData;
    const LevelData& level = catalogue.GetLevelData(player.universeIndex, player.levelIndex);
    // The card is the current level's, which is why it is passed as unlocked.
    Instantiate(universeDialogPrefab, &universesButton->transform())->Initialize(level, true);
    carUpgradeImage->sprite = level.carPrefab->sprite;
}

// Hides the shop and its coin counter together; ScreenFlow::ReturnToShop shows both again when the
// menu is left.
void UpgradeScreen::OpenMenu(Viewport& menu) {
    menu.Show();
    GetViewport<CoinsScreen>()->Hide();
    Hide();
}

void UpgradeScreen::OnStartShow() {
    const int incomeCount = GameManager::GetIncomeUpgradeCount();
    // Splits the total into full tiers and a remainder: two full tiers plus three upgrades show as
    // tier 2 with 3. This also corrects numbers left behind when hiding stopped an announcement
    // halfway.
    shownIncomeUpgradeCount = incomeCount % GameManager::kUpgradesPerTier;
    shownIncomeUpgradeTierCount = incomeCount / GameManager::kUpgradesPerTier;
    nextIncomeUpgradeTierCount = shownIncomeUpgradeTierCount;
    UpdateIncomeDisplay();
    for (const Handle<UpgradeUI>& card : {slingshotUpgradeUI, bikeUpgradeUI, incomeUpgradeUI}) {
        card->UpdateDisplay(true);
    }
    universesButton->object().SetActive(true);
    UpdateRocketDisplay();
}

void UpgradeScreen::OnEndHide() {
    // Routines stop first, so none resumes on a card or sound that is destroyed below.
    StopAllRoutines();
    // May be null: no announcement need have run, and PlaySound can return nothing.
    if (powerUpSource) Destroy(Handle(&powerUpSource->object()));
    // Emptying the list as it is read keeps a later hide from destroying the same objects again.
    for (const Handle<SceneObject>& spawned : std::exchange(spawnedObjects, {})) Destroy(spawned);
}

void UpgradeScreen::OnFrame() {
    ScreenEffects::Pulse(tapToStartText->transform(), tapToStartScaleVariance, tapToStartScalePeriod);
    // Asked afresh on each frame, because an advert can become available or run out while the shop
    // is open. Once the rockets are at their maximum the question is skipped.
    rocketUpgradeButton->SetInteractable(!rocketUpgradeMaxxed && Quobel::QuobelKit::CanOfferRewardedAd());
}

void UpgradeScreen::GoToSlingshot() {
    HapticManager::Impact(ImpactFeedback::Light);
    GameManager::Instance()->GoToSlingshot();
    ScreenEffects::PlaySound("select", 1, 1.05f);
    ScreenEffects::PlaySound("camera swoop", 0.5f, 0.8f);
}

}  // namespace vantrel
