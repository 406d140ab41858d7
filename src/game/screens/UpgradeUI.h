#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

class CanvasGroup;
class ElasticDisplace;
class ElasticScale;
class Text;
class UIButton;
class UIButtonStyle;

/// One of the shop's upgrade cards: level, pips, price and a buy button. It knows nothing of the upgrade itself.
///
/// The first card in a scene whose purchase leaves the player short of its next price offers that one purchase for an
/// advert instead.
class UpgradeUI : public Component {
public:
    Handle<Text> countText;
    Handle<UIButton> buyButton;  ///< the first button below the card if unset
    Handle<UIButton> RVButton;   ///< the advert offer; the first other button if unset
    Handle<Text> upgradeText;
    Handle<Text> priceText;
    Handle<Text> maxText;
    Handle<ElasticScale> elasticScale;              ///< the card's own if unset
    Handle<ElasticDisplace> buttonElasticDisplace;  ///< optional; shaken when coins are short
    Handle<UIButtonStyle> greyedOutStyle;
    Color greyedOutTextColor = kWhite;
    std::vector<Handle<CanvasGroup>> subUpgradeIcons;  ///< the pips, lit by their alpha
    Handle<UIButtonStyle> buttonStyle;
    Handle<CanvasGroup> flashGroup;  ///< the first group on or below the card if unset

    /// Once per scene. `getTotalUpgradeCount` gives the level that is shown; `getUpgradeCount` drives the pips and is
    /// compared with the maximum. A card that lacks a reference warns, and stays inert.
    void Initialize(std::function<int64_t()> getPrice, std::function<int()> getTotalUpgradeCount,
                    std::function<int()> getUpgradeCount, int maxCount, std::function<void(int64_t)> onBuy,
                    std::function<void(UpgradeUI&)> onTapped);
    bool IsInitialized() const;

    void UpdateDisplay(bool updateSubUpgradeIcons);
    /// The price and the buy button's look alone.
    void UpdateButton();
    /// The pips alone. `forceShow` lights them all, in the experiment that has a fifth pip.
    void UpdateSubUpgradeImages(bool forceShow);
    void Flash();

private:
    void OnEnable() override;

    bool CheckReferences();
    void FindMissingReferences();
    std::string FirstMissingReference() const;
    bool CanRefresh();

    bool IsMaxed() const;
    bool IsShort() const;
    void UpdateOffer();
    void TryAssignOffer();

    void TryBuyWithCoins();
    void TryBuyWithAdvert();
    void OnUpgradeRewardedAdResult(bool granted);
    void Buy(int64_t price);

    std::function<int64_t()> GetPrice;
    std::function<int()> GetTotalUpgradeCount;
    std::function<int()> GetUpgradeCount;
    std::function<void(int64_t)> OnBuy;
    std::function<void(UpgradeUI&)> OnTapped;
    int maxUpgradeCount = 0;
    Color defaultUpgradeTextColor;
    Color defaultPriceTextColor;
    Color defaultMaxTextColor;
    int recentlyBoughtCount = 0;  ///< since the card was bound
};

}  // namespace vantrel
