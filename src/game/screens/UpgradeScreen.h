#pragma once

#include <cstdint>
#include <vector>

#include "game/screens/Viewport.h"

namespace vantrel {

class AudioSource;
class ElasticScale;
class Image;
class Text;
class UIButton;
class UniverseDialog;
class UpgradeUI;

/// The shop between runs: car, slingshot and income upgrades for coins, rockets for adverts, and the menus.
class UpgradeScreen : public Viewport {
public:
    Handle<Text> tapToStartText;
    float tapToStartScaleVariance = 1;  ///< amplitude of the label's pulse
    float tapToStartScalePeriod = 1;    ///< s

    Handle<UpgradeUI> slingshotUpgradeUI;
    Handle<UpgradeUI> bikeUpgradeUI;  ///< the car's
    Handle<UpgradeUI> incomeUpgradeUI;
    Handle<Text> incomeUpgradeText;
    Handle<Image> incomeUpgradeImage;
    Handle<Image> carUpgradeImage;                             ///< shows the level's car
    Handle<vantrel::CanvasGroup> incomeTierCanvasGroupPrefab;  ///< the card that announces a new income tier
    Handle<Transform> incomeTierCanvasGroupParent;             ///< the card flies into its centre

    Handle<UIButton> settingsButton;
    Handle<UIButton> moreGemsButton;
    Handle<UIButton> universesButton;
    Handle<UniverseDialog> universeDialogPrefab;  ///< the current car's card, placed on `universesButton`

    Handle<UIButton> rocketUpgradeButton;
    Handle<SceneObject> defaultRocketUpgradeButtonContent;
    Handle<SceneObject> maxRocketUpgradeButtonContent;
    Handle<ElasticScale> rocketUpgradeDialog;
    Handle<Text> rocketUpgradeCounter;
    Handle<RectTransform> rocketUpgradeProgress;             ///< holds the ring of pips, one a rocket set
    Handle<Image> rocketUpgradeProgressPipPrefab;            ///< a ring with a clockwise fill
    Handle<Image> rocketUpgradeProgressBackgroundPipPrefab;  ///< likewise

    /// The live shop, or none.
    static Handle<UpgradeScreen> Instance();

    /// A price beyond 64 bits saturates, and cannot be paid.
    static int64_t GetCarUpgradePrice();
    static int64_t GetSlingshotUpgradePrice();
    static int64_t GetIncomeUpgradePrice();

    static int GetCarTotalUpgradeCount();
    /// On this level.
    static int GetCarUpgradeCount();
    static int GetSlingshotTotalUpgradeCount();
    /// The same as the total: the slingshot keeps its tiers from level to level.
    static int GetSlingshotUpgradeCount();

    /// These take the price without asking whether the player has it, though never more than there is.
    void BuyCarUpgrade(int64_t price);
    void BuySlingshotUpgrade(int64_t price);
    void BuyIncomeUpgrade(int64_t price);

    void UpdateAllUpgradeButtons();
    /// Refreshes everything on the upgrade buttons but their pips.
    void RefreshCoinDependentUI();
    void BringUpgradeUIToFront(UpgradeUI& upgradeUI);
    /// For the tap-to-play control.
    void GoToSlingshot();
    void TryRocketUpgrade();

private:
    void OnWake() override;
    void OnFrame() override;
    void OnStartShow() override;
    void OnEndHide() override;

    void Initialize();
    void BindUpgradeButtons();
    void WireMenus();
    void OpenMenu(Viewport& menu);

    Routine HandleMajorIncomeUpgrade();
    Handle<vantrel::CanvasGroup> SpawnIncomeTierCard();
    void UpdateIncomeDisplay();

    void BuildRocketRing();
    void UpdateRocketDisplay();
    void OnRocketRewardedAdResult(bool granted);

    // The shown income trails the save record while a new tier is being announced.
    int shownIncomeUpgradeTierCount = 0;
    int nextIncomeUpgradeTierCount = 0;
    int shownIncomeUpgradeCount = 0;
    Handle<AudioSource> powerUpSource;
    std::vector<Handle<SceneObject>> spawnedObjects;  ///< destroyed when the shop has hidden

    std::vector<Handle<Image>> rocketUpgradeProgressPips;
    int rocketUpgradeProgressPipCount = 6;
    bool rocketUpgradeMaxxed = false;
};

}  // namespace vantrel
