/*
 * Prices and carries out the three coin upgrades. UpgradeUI cards receive the price and count
 * functions along with a purchase callback, and the callback takes the coins, raises the saved
 * counts, saves, and refreshes the display. A purchase that completes a tier goes further: car and
 * slingshot hand over to GameManager, while income plays its own announcement here. During that
 * announcement the shown income tier lags behind the saved one and catches up when the card has
 * landed.
 */
#include <limits>

#include "common/NumberFormatter.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/app/Coins.h"
#include "game/app/HapticManager.h"
#include "game/car/Car.h"
#include "game/run/GameManager.h"
#include "game/run/Level.h"
#include "game/screens/CoinsScreen.h"
#include "game/screens/ScreenEffects.h"
#include "game/screens/ScreenFlow.h"
#include "game/screens/UpgradeScreen.h"
#include "game/screens/UpgradeUI.h"
#include "game/slingshot/Slingshot.h"
#include "game/widgets/ElasticScale.h"

namespace vantrel {
namespace {

constexpr float kBasePrice = 30;
constexpr Vec2 kTierCardPosition{0, 120};

// Gives a reference, so writes through it change the live player data.
PlayerData& Player() {
    return ApplicationManager::playerData();
}

/// Starts afresh on every level, higher and steeper on each. Single precision is part of the rule.
int64_t LevelPrice(int purchasesOnLevel) {
    // On level 0 the price before ToCoins is 30, then 37.5, growing by 1.25 each time. Level 1
    // starts at 3.25 * 30 = 97.5 and grows by 1.30. Moving the sums to double could shift a price.
    const auto level = static_cast<float>(Player().levelIndex);
    const float growth = std::pow(1.25f + level * 0.05f, static_cast<float>(purchasesOnLevel));
    return ToCoins(std::pow(3.25f, level) * kBasePrice * growth);
}

void TakeCoins(int64_t price) {
    // Stops at zero without going negative: 50 coins and a price of 80 give max(50, 80) - 80 = 0,
    // while 100 coins leave 20.
    Player().coinCount = std::max(Player().coinCount, price) - price;
}

void CountPurchase(int32_t& onLevel, int32_t& total) {
    // The comparison adds 1 or 0, so a full counter stays at its maximum instead of overflowing.
    for (int32_t* count : {&onLevel, &total}) *count += *count < std::numeric_limits<int32_t>::max();
}

/// Saves a purchase and shows it on the coin counter.
void Settle(int64_t price) {
    ApplicationManager::appData()->SavePlayerData();
    // A free purchase is still saved, but leaves the coin counter alone.
    if (price != 0) CoinsScreen::Instance()->UpdateCoins(true, true);
}

void Celebrate(UpgradeUI& card) {
    ScreenEffects::PlaySound("upgrade");
    card.Flash();
}

// Zero would pass as well, so it is asked after the purchase has been counted.
bool CompletesTier(int count) {
    return count % GameManager::kUpgradesPerTier == 0;
}

}  // namespace

int64_t UpgradeScreen::GetCarUpgradePrice() {
    return LevelPrice(Player().currentLevelCarUpgradeCount);
}

int64_t UpgradeScreen::GetSlingshotUpgradePrice() {
    return LevelPrice(Player().currentLevelSlingshotUpgradeCount);
}

int64_t UpgradeScreen::GetIncomeUpgradePrice() {
    // Rests on the lifetime count, so unlike the other two prices it does not start again on a new
    // level: 30, 45, then 67.5 before ToCoins.
    return ToCoins(std::pow(1.5f, static_cast<float>(Player().incomeUpgradeCount)) * kBasePrice);
}

int UpgradeScreen::GetCarTotalUpgradeCount() {
    return Player().carUpgradeCount;
}

int UpgradeScreen::GetCarUpgradeCount() {
    return Player().currentLevelCarUpgradeCount;
}

int UpgradeScreen::GetSlingshotTotalUpgradeCount() {
    return Player().slingshotUpgradeCount;
}

int UpgradeScreen::GetSlingshotUpgradeCount() {
    return Player().slingshotUpgradeCount;
}

void UpgradeScreen::BindUpgradeButtons() {
    constexpr int kUnlimited = std::numeric_limits<int>::max();
    // Binding this screen leaves the cards to supply just their own UpgradeUI here, and just the
    // price to the purchase callbacks.
    const auto toFront = std::bind_front(&UpgradeScreen::BringUpgradeUIToFront, this);
    // The car reports its total and its count on this level separately; slingshot and income give
    // the same number for both.
    bikeUpgradeUI->Initialize(GetCarUpgradePrice, GetCarTotalUpgradeCount, GetCarUpgradeCount, kUnlimited,
                              std::bind_front(&UpgradeScreen::BuyCarUpgrade, this), toFront);
    slingshotUpgradeUI->Initialize(GetSlingshotUpgradePrice, GetSlingshotTotalUpgradeCount, GetSlingshotUpgradeCount,
                                   kUnlimited, std::bind_front(&UpgradeScreen::BuySlingshotUpgrade, this), toFront);
    incomeUpgradeUI->Initialize(GetIncomeUpgradePrice, GameManager::GetIncomeUpgradeCount,
                                GameManager::GetIncomeUpgradeCount, kUnlimited,
                                std::bind_front(&UpgradeScreen::BuyIncomeUpgrade, this), toFront);
}

void UpgradeScreen::UpdateAllUpgradeButtons() {
    for (const Handle<UpgradeUI>& card : {slingshotUpgradeUI, bikeUpgradeUI, incomeUpgradeUI}) card->UpdateButton();
}

void UpgradeScreen::RefreshCoinDependentUI() {
    for (const Handle<UpgradeUI>& card : {slingshotUpgradeUI, bikeUpgradeUI, incomeUpgradeUI}) {
        card->UpdateDisplay(false);
    }
}

void UpgradeScreen::BringUpgradeUIToFront(UpgradeUI& upgradeUI) {
    upgradeUI.transform().SetAsLastSibling();
}

void UpgradeScreen::BuyCarUpgrade(int64_t price) {
    TakeCoins(price);
    // Counted before Settle, so the save includes the purchase along with the coins taken.
    CountPurchase(Player().currentLevelCarUpgradeCount, Player().carUpgradeCount);
    Settle(price);
    Celebrate(*bikeUpgradeUI);

    const Handle<GameManager> game = GameManager::Instance();
    game->car->Flash(0.5f, 0, 0.2f);
    // The car's tiers go by the count on this level. When one is completed GameManager takes over,
    // and the buttons are not refreshed from here.
    CompletesTier(GetCarUpgradeCount()) ? game->DoMajorBikeUpgrade() : UpdateAllUpgradeButtons();
}

void UpgradeScreen::BuySlingshotUpgrade(int64_t price) {
    TakeCoins(price);
    CountPurchase(Player().currentLevelSlingshotUpgradeCount, Player().slingshotUpgradeCount);
    Settle(price);
    Celebrate(*slingshotUpgradeUI);

    const Handle<GameManager> game = GameManager::Instance();
    game->level->slingshot->FlashVisible(0.5f, 0.2f, 0.2f, 0.4f);
    // The slingshot's tiers go by its lifetime count, although its price goes by the purchases on
    // this level.
    CompletesTier(GetSlingshotUpgradeCount()) ? game->DoMajorSlingshotUpgrade() : UpdateAllUpgradeButtons();
}

void UpgradeScreen::BuyIncomeUpgrade(int64_t price) {
    TakeCoins(price);
    CountPurchase(Player().currentLevelIncomeUpgradeCount, Player().incomeUpgradeCount);
    // The shown count moves with the purchase and may reach a full tier or more;
    // HandleMajorIncomeUpgrade later turns that tier's worth into one shown tier.
    ++shownIncomeUpgradeCount;
    UpdateIncomeDisplay();
    UpdateAllUpgradeButtons();
    // The announcement runs on this screen, so it is left out while the screen is inactive;
    // OnStartShow works out the shown numbers anew.
    if (CompletesTier(Player().incomeUpgradeCount) && object().IsActiveInHierarchy()) {
        StartRoutine(HandleMajorIncomeUpgrade());
        incomeUpgradeUI->UpdateDisplay(true);
    }
    Celebrate(*incomeUpgradeUI);
    Settle(price);
}

Routine UpgradeScreen::HandleMajorIncomeUpgrade() {
    // Runs ahead of the shown tier: from tier 2 the card already announces 3 while the label stays
    // at 2 until the card has landed.
    ++nextIncomeUpgradeTierCount;
    // Kept so that OnEndHide can cut the sound short if the shop is left.
    powerUpSource = ScreenEffects::PlayChargeSound();
    co_await WaitSeconds(0.25f);

    const Handle<vantrel::CanvasGroup> card = SpawnIncomeTierCard();
    co_await WaitSeconds(0.3f);
    co_await ScreenEffects::FlyOff(card, 0.5f);
    // Taken off the list before it is destroyed, so that OnEndHide does not destroy it a second
    // time.
    std::erase(spawnedObjects, &card->object());
    Destroy(Handle(&card->object()));

    incomeUpgradeUI->Flash();
    HapticManager::Impact(ImpactFeedback::Heavy);
    ScreenEffects::PlayBurstSounds();
    incomeUpgradeUI->elasticScale->Pop();

    ++shownIncomeUpgradeTierCount;
    // Subtracts a tier's worth instead of setting zero, so upgrades bought during the flight
    // survive: one extra purchase leaves 1.
    shownIncomeUpgradeCount -= GameManager::kUpgradesPerTier;
    UpdateIncomeDisplay();
    incomeUpgradeUI->UpdateDisplay(true);
}

Handle<CanvasGroup> UpgradeScreen::SpawnIncomeTierCard() {
    Handle<vantrel::CanvasGroup> card = Instantiate(incomeTierCanvasGroupPrefab, incomeTierCanvasGroupParent);
    SceneObject& cardObject = card->object();
    // Listed at once, because hiding the shop stops the routine that would otherwise remove the
    // card.
    spawnedObjects.emplace_back(&cardObject);
    cardObject.SetActive(true);
    cardObject.GetComponentInChildren<Text>()->text =
        NumberFormatter::FormatNumber(GameManager::GetCoinMultiplier(nextIncomeUpgradeTierCount, 0));
    card->alpha = 1;
    ScreenEffects::PopIn(*cardObject.GetComponentInChildren<ElasticScale>());
    // The starting point of the flight; FlyOff reads it and moves the card to its anchor.
    RectTransform::Of(cardObject)->SetAnchoredPosition(kTierCardPosition);
    return card;
}

void UpgradeScreen::UpdateIncomeDisplay() {
    // Uses the shown numbers, not the saved ones, so label and icon change tier together when the
    // announcement ends.
    incomeUpgradeText->text = ScreenFlow::MultiplierText(
        GameManager::GetCoinMultiplier(shownIncomeUpgradeTierCount, shownIncomeUpgradeCount));
    incomeUpgradeImage->sprite = GameManager::Instance()->GetIncomeUpgradeSprite(shownIncomeUpgradeTierCount);
}

}  // namespace vantrel
