/*
 * Runs an upgrade card from callbacks: Initialize binds them, the update methods read price and
 * counts through them, and each purchase, paid in coins or by advert, goes through Buy. Buy
 * reports the purchase, may claim the scene's single advert offer for this card, and then
 * refreshes the display. The offer is shared by the cards through one file-level variable, so
 * claiming it on one card closes it to the others. Until Initialize has succeeded, the refresh
 * methods do nothing.
 */
#include "game/screens/UpgradeUI.h"

#include "common/NumberFormatter.h"
#include "engine/core/Hooks.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/app/Coins.h"
#include "game/run/GameManager.h"
#include "game/screens/CoinsScreen.h"
#include "game/screens/ScreenEffects.h"
#include "game/screens/ScreenFlow.h"
#include "game/services/ABsHandler.h"
#include "game/services/QuobelKit.h"
#include "game/widgets/ElasticDisplace.h"
#include "game/widgets/UIButton.h"

namespace vantrel {
namespace {

/// The advert offer, which the cards of one scene share.
struct Offer {
    Handle<UpgradeUI> firstCard;  ///< dies with the scene, which is how the next one comes by a fresh offer
    Handle<UpgradeUI> owner;
    bool assigned = false;
    bool used = false;
};

Offer offer;

const StartupHook resetOffer([] { offer = {}; });

// The counter's visible amount goes before the stored balance, so that a card judges a price by
// the number the player sees.
int64_t AvailableCoins() {
    const Handle<CoinsScreen> counter = CoinsScreen::Instance();
    return counter ? counter->GetVisibleCoinCount() : ApplicationManager::playerData().coinCount;
}

void SnapToFullSize(const UIButton& button) {
    if (const Handle<ElasticScale> spring = button.GetComponent<ElasticScale>()) {
        spring->SetScale(1);
    } else {
        button.transform().SetLocalScale(kOne);
    }
}

void SwapButtons(const UIButton& shown, const UIButton& hidden) {
    // A button that is already on show keeps its scale, so a refresh does not cut short a pop that
    // is still running. One that comes back is snapped to full size, whatever scale it was hidden
    // at.
    if (!shown.object().IsActiveInHierarchy()) {
        shown.object().SetActive(true);
        SnapToFullSize(shown);
    }
    hidden.object().SetActive(false);
}

}  // namespace

void UpgradeUI::Initialize(std::function<int64_t()> getPrice, std::function<int()> getTotalUpgradeCount,
                           std::function<int()> getUpgradeCount, int maxCount, std::function<void(int64_t)> onBuy,
                           std::function<void(UpgradeUI&)> onTapped) {
    // Replaces the whole struct, which also clears owner, assigned and used. It runs before the
    // reference check, so even a card that stays inert can be the scene's first.
    if (!offer.firstCard) offer = {.firstCard = this};
    if (!CheckReferences()) {
        SetEnabled(false);
        return;
    }
    GetPrice = std::move(getPrice);
    GetTotalUpgradeCount = std::move(getTotalUpgradeCount);
    GetUpgradeCount = std::move(getUpgradeCount);
    maxUpgradeCount = maxCount;
    OnBuy = std::move(onBuy);
    OnTapped = std::move(onTapped);
    // Must be read before the first UpdateDisplay, which may paint these texts in the greyed-out
    // colour. Initializing a greyed card again would store that colour as its default.
    defaultUpgradeTextColor = upgradeText->color;
    defaultPriceTextColor = priceText->color;
    defaultMaxTextColor = maxText->color;

    buyButton->onClick.Add(this, &UpgradeUI::TryBuyWithCoins);
    RVButton->onClick.Add(this, &UpgradeUI::TryBuyWithAdvert);
    for (const Handle<CanvasGroup>& pip : subUpgradeIcons) {
        if (const Handle<UIButtonStyler> styler = pip->GetComponent<UIButtonStyler>()) styler->SetStyle(buttonStyle);
    }
    recentlyBoughtCount = 0;
    UpdateDisplay(true);
}

bool UpgradeUI::IsInitialized() const {
    // OnBuy is not covered here, and Buy calls it unchecked, so Initialize needs a callable one.
    // OnTapped may be empty.
    return GetPrice && GetTotalUpgradeCount && GetUpgradeCount;
}

void UpgradeUI::OnEnable() {
    // The group may still be unset here, because its fallback is looked up only by
    // CheckReferences.
    if (flashGroup) flashGroup->alpha = 0;
}

bool UpgradeUI::CheckReferences() {
    FindMissingReferences();
    const std::string missing = FirstMissingReference();
    if (missing.empty()) return true;
    Log::Warning("[UpgradeUI] '{}' is missing required reference '{}'. Upgrade UI initialization skipped.", Name(),
                 missing);
    return false;
}

void UpgradeUI::FindMissingReferences() {
    if (!buyButton) buyButton = object().GetComponentInChildren<UIButton>(true);
    if (!RVButton) {
        std::vector<Handle<UIButton>> others = object().GetComponentsInChildren<UIButton>(true);
        // Taking out the buy button keeps the fallback from using one button for both roles.
        std::erase(others, buyButton);
        if (!others.empty()) RVButton = others.front();
    }
    if (!elasticScale) elasticScale = GetComponent<ElasticScale>();
    if (!flashGroup) flashGroup = object().GetComponentInChildren<CanvasGroup>(true);
}

std::string UpgradeUI::FirstMissingReference() const {
    // Only the first gap is reported, in this order. buttonElasticDisplace is left out because the
    // card works without it.
    const std::pair<Handle<Object>, const char*> required[] = {
        {countText, "countText"},       {buyButton, "buyButton"},           {RVButton, "RVButton"},
        {upgradeText, "upgradeText"},   {priceText, "priceText"},           {maxText, "maxText"},
        {elasticScale, "elasticScale"}, {greyedOutStyle, "greyedOutStyle"}, {buttonStyle, "buttonStyle"},
        {flashGroup, "flashGroup"}};
    for (const auto& [reference, name] : required) {
        if (!reference) return name;
    }
    for (size_t i = 0; i < subUpgradeIcons.size(); ++i) {
        if (!subUpgradeIcons[i]) return fmt::format("subUpgradeIcons[{}]", i);
    }
    return {};
}

bool UpgradeUI::CanRefresh() {
    // References are checked on every refresh, since a handle can die after Initialize. Testing
    // IsInitialized first keeps an inert card from repeating its warning each time.
    return IsInitialized() && CheckReferences();
}

bool UpgradeUI::IsMaxed() const {
    return GetUpgradeCount() >= maxUpgradeCount;
}

// A price that has saturated is beyond any purse.
bool UpgradeUI::IsShort() const {
    const int64_t price = GetPrice();
    return price == kMaxCoins || AvailableCoins() < price;
}

void UpgradeUI::UpdateDisplay(bool updateSubUpgradeIcons) {
    if (!CanRefresh()) return;
    if (updateSubUpgradeIcons) UpdateSubUpgradeImages(false);
    UpdateButton();
    // The shown level starts at 1 for a count of 0. Widening before the addition keeps the largest
    // int from overflowing.
    countText->text = std::to_string(int64_t{GetTotalUpgradeCount()} + 1);
    UpdateOffer();
}

void UpgradeUI::UpdateButton() {
    if (!CanRefresh()) return;
    const bool maxed = IsMaxed();
    maxText->object().SetActive(maxed);
    priceText->object().SetActive(!maxed);
    upgradeText->object().SetActive(!maxed);
    // Being short of coins only greys the button. It has to stay interactable so that the tap
    // reaches TryBuyWithCoins, which answers with the insufficient-funds feedback.
    buyButton->SetInteractable(!maxed);
    if (!maxed) priceText->text = ScreenFlow::CoinsText(GetPrice());

    const bool greyedOut = maxed || IsShort();
    if (const Handle<UIButtonStyler> styler = buyButton->GetComponent<UIButtonStyler>()) {
        styler->SetStyle(greyedOut ? greyedOutStyle : buttonStyle);
    }
    upgradeText->color = greyedOut ? greyedOutTextColor : defaultUpgradeTextColor;
    priceText->color = greyedOut ? greyedOutTextColor : defaultPriceTextColor;
    maxText->color = maxed ? greyedOutTextColor : defaultMaxTextColor;
}

void UpgradeUI::UpdateSubUpgradeImages(bool forceShow) {
    if (!CanRefresh()) return;
    const int progress = GetUpgradeCount() % GameManager::kUpgradesPerTier;
    const bool fifthPip = ABsHandler::fifthPipUpgrade().on;
    const bool allLit = IsMaxed() || (fifthPip && forceShow);
    // With a remainder of 2 the usual display lights three pips, the one in progress included,
    // while the fifth-pip experiment lights only the two that are bought.
    const int litCount = fifthPip ? progress : progress + 1;
    for (int i = 0; i < std::ssize(subUpgradeIcons); ++i) subUpgradeIcons[i]->alpha = allLit || i < litCount ? 1 : 0;
}

void UpgradeUI::UpdateOffer() {
    // IsShort is asked again on each refresh, so the buy button returns once the player can pay.
    // It also holds for a saturated price, which therefore needs its own test to keep the advert
    // away.
    const bool offered = offer.owner == this && !offer.used && recentlyBoughtCount > 0 && IsShort() &&
                         GetPrice() != kMaxCoins && Quobel::QuobelKit::CanOfferRewardedAd();
    offered ? SwapButtons(*RVButton, *buyButton) : SwapButtons(*buyButton, *RVButton);
}

void UpgradeUI::TryAssignOffer() {
    // Relies on Buy having called OnBuy first, so that price and balance are those after the
    // purchase. If 40 coins are left and the next price is 70, this card gets the offer; at
    // exactly 40 it does not.
    if (offer.assigned || IsMaxed() || !IsShort()) return;
    offer.owner = this;
    offer.assigned = true;
}

void UpgradeUI::TryBuyWithCoins() {
    if (OnTapped) OnTapped(*this);
    if (!IsInitialized()) return;
    // IsShort has ruled out a saturated price by now. A maxed card is not tested for here;
    // UpdateButton keeps its button from being pressed.
    if (!IsShort()) return Buy(GetPrice());

    if (const Handle<ElasticScale> spring = buyButton->GetComponent<ElasticScale>()) spring->Pop();
    if (buttonElasticDisplace) buttonElasticDisplace->Pop();
    if (const Handle<CoinsScreen> counter = CoinsScreen::Instance()) counter->ShowInsufficientFundsFeedback();
}

void UpgradeUI::TryBuyWithAdvert() {
    if (OnTapped) OnTapped(*this);
    if (Quobel::QuobelKit::CanOfferRewardedAd()) {
        Quobel::QuobelKit::Instance()->ShowRewardedAd(this, &UpgradeUI::OnUpgradeRewardedAdResult);
    }
}

void UpgradeUI::OnUpgradeRewardedAdResult(bool granted) {
    // A refused advert leaves the offer open for another try, because the exchange is then not
    // reached. Only the first granted result buys; a repeated one finds the offer used.
    if (!granted || std::exchange(offer.used, true)) return;
    SnapToFullSize(*RVButton);
    Buy(0);
}

void UpgradeUI::Buy(int64_t price) {
    ++recentlyBoughtCount;
    OnBuy(price);
    TryAssignOffer();
    elasticScale->Pop();
    // After the purchase that completes a tier, the major upgrade takes over and refreshes the card when it is done.
    if (GetUpgradeCount() % GameManager::kUpgradesPerTier != 0) {
        UpdateDisplay(true);
    } else if (ABsHandler::fifthPipUpgrade().on) {
        // The remainder is 0 at this point, which in the experiment would leave every pip dark, so
        // the full row is forced until the card is refreshed.
        UpdateSubUpgradeImages(true);
    }
}

void UpgradeUI::Flash() {
    if (object().IsActiveInHierarchy()) StartRoutine(ScreenEffects::Flash(flashGroup));
}

}  // namespace vantrel
