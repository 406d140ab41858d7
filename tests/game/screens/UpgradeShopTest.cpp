/*
 * Checks what upgrades cost and how an upgrade card shows and sells them. The price test sets the
 * player's data and asks UpgradeScreen directly. The others build a card with BuildCard, connect
 * it to the fixture's count with Bind, and press its buy button by raising onClick. Coins come
 * from the player's data, or from a coin counter when one is on screen, so they are set before
 * Bind.
 */
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/app/Coins.h"
#include "game/screens/CoinsScreen.h"
#include "game/screens/UpgradeScreen.h"
#include "game/screens/UpgradeUI.h"
#include "game/widgets/UIButton.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

template <class T>
Handle<T> AddChild(const Handle<RectTransform>& parent) {
    return RectTransform::CreateObject(TypeName(typeid(T)), parent)->object().template AddComponent<T>();
}

/// An upgrade card that sells one thing for 10 coins.
class UpgradeShopTest : public EngineTest {
protected:
    void BuildCard() {
        root = RectTransform::CreateObject("Card");
        root->object().AddComponent<ElasticScale>();
        card = root->object().AddComponent<UpgradeUI>();
        for (Handle<Text>* text : {&card->countText, &card->upgradeText, &card->priceText, &card->maxText}) {
            *text = AddChild<Text>(root);
        }
        card->buttonStyle = CreateStyle("Affordable");
        card->greyedOutStyle = CreateStyle("Greyed");
        // No button is assigned to the card, though the tests press card->buyButton: the card
        // finds it among its children.
        for (int i = 0; i < 2; ++i) UIButtonStyler::AddPlate(AddChild<UIButton>(root)->object(), card->buttonStyle);
        AddChild<CanvasGroup>(root);
        for (int i = 0; i < 5; ++i) card->subUpgradeIcons.push_back(AddChild<CanvasGroup>(root));
    }

    void Bind(int maxCount = 100) {
        const auto getCount = [this] { return count; };
        // The purchase callback raises count and takes no coins, so 10 coins pay for any number of
        // purchases. Both counters read the same field, which keeps the displayed numbers in step
        // with it.
        card->Initialize([] { return 10; }, getCount, getCount, maxCount, [this](int64_t) { ++count; }, {});
    }

    static Handle<UIButtonStyle> CreateStyle(const char* name) {
        return Resources::Shared<UIButtonStyle>(name, [] { return Create<UIButtonStyle>(); });
    }

    bool IsGreyedOut() const {
        // Compares handles, so the styler must hold the card's own grey style and not merely one
        // that looks like it.
        return card->buyButton->GetComponent<UIButtonStyler>()->buttonStyle == card->greyedOutStyle;
    }

    /// The lit pips at the start, and after each of six purchases.
    std::vector<int> PipsWhileBuying() {
        ApplicationManager::playerData().coinCount = 10;
        BuildCard();
        Bind();
        std::vector<int> lit;
        // Each reading comes before the press, so entry i shows the row after i purchases, and the
        // seventh press goes unread.
        for (int i = 0; i <= 6; ++i) {
            // A pip counts as lit only at exactly full alpha; one that is partly faded does not.
            lit.push_back(std::ranges::count_if(card->subUpgradeIcons, [](auto& pip) { return pip->alpha == 1; }));
            card->buyButton->onClick.Raise();
        }
        return lit;
    }

    Handle<RectTransform> root;
    Handle<UpgradeUI> card;
    int count = 0;
};

TEST_F(UpgradeShopTest, PricesGrowWithPurchasesAndLevelsUntilTheySaturate) {
    struct Case {
        int level, purchases;
        int64_t carAndSlingshot, income;
    };
    // Car and slingshot prices grow by 1.25 a purchase at level 0, income by 1.5. Rounding down
    // comes last: 30 * 1.25^3 is 58.59, giving 58, while going on from the rounded 46 would give
    // 57. A level multiplies the base by 3.25, as in 97.5 and 316.875, and leaves income alone. In
    // the last two rows the products exceed a 64-bit integer, and the price has to stop at
    // kMaxCoins.
    const Case cases[] = {{0, 0, 30, 30},
                          {0, 1, 37, 45},
                          {0, 2, 46, 67},
                          {0, 3, 58, 101},
                          {0, 4, 73, 151},
                          {1, 0, 97, 30},
                          {1, 1, 126, 45},
                          {2, 0, 316, 30},
                          {0, 200, kMaxCoins, kMaxCoins},
                          {500, 100000, kMaxCoins, kMaxCoins}};
    for (const auto& [level, purchases, carAndSlingshot, income] : cases) {
        SCOPED_TRACE(fmt::format("level {}, {} purchases", level, purchases));
        // The totals of 9 are there to be ignored: car and slingshot prices follow the purchases
        // made in the current level.
        ApplicationManager::playerData() = {.levelIndex = level,
                                            .carUpgradeCount = 9,
                                            .currentLevelCarUpgradeCount = purchases,
                                            .slingshotUpgradeCount = 9,
                                            .currentLevelSlingshotUpgradeCount = purchases,
                                            .incomeUpgradeCount = purchases};
        EXPECT_EQ(UpgradeScreen::GetCarUpgradePrice(), carAndSlingshot);
        EXPECT_EQ(UpgradeScreen::GetSlingshotUpgradePrice(), carAndSlingshot);
        EXPECT_EQ(UpgradeScreen::GetIncomeUpgradePrice(), income);
    }
}

TEST_F(UpgradeShopTest, TheFirstPipIsAlwaysLitAndTheFifthPurchaseLeavesTheRowToTheReveal) {
    // One pip more than the purchases is lit, and the row starts again after five. The fifth
    // purchase leaves all five lit, and the sixth shows 1 + 1 = 2.
    EXPECT_THAT(PipsWhileBuying(), ElementsAre(1, 2, 3, 4, 5, 5, 2));
}

TEST_F(UpgradeShopTest, InTheExperimentEachPurchaseLightsItsOwnPip) {
    // The choice has to be stored before the card is built and bound.
    Preferences::SetInt("FIFTH_PIP_UPGRADE", 1);
    EXPECT_THAT(PipsWhileBuying(), ElementsAre(0, 1, 2, 3, 4, 5, 1));
    // Sets the count without a press. A plain redraw at five shows the next, empty row, whereas
    // the fifth press above left the row full.
    count = 5;
    card->UpdateDisplay(true);
    EXPECT_EQ(card->subUpgradeIcons.front()->alpha, 0);
}

TEST_F(UpgradeShopTest, OnlyCoinsThatHaveReachedTheCounterCanBeSpent) {
    BuildCard();
    const auto counter = AddChild<CanvasGroup>(root)->object().AddComponent<CoinsScreen>([&](CoinsScreen& screen) {
        screen.m_VisibleAtStart = true;
        screen.coinsText = AddChild<Text>(root);
        screen.coinsElasticScale = AddChild<ElasticScale>(root);
    });
    // Lets the counter start while the player has no coins, so that it shows 0 when the 10 are
    // credited below.
    Step();
    ApplicationManager::playerData().coinCount = 10;
    Bind();

    counter->IncrementCoins(8.5);
    // Halves round to the even number: 8.5 shows as 8, and 9.5 further down as 10.
    EXPECT_EQ(counter->coinsText->text, "8");
    card->buyButton->onClick.Raise();
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(IsGreyedOut());

    counter->IncrementCoins(1);
    EXPECT_EQ(counter->coinsText->text, "10");
    // The counter holds 9.5, below the price of 10, yet the purchase goes through: what counts is
    // the rounded number that the player sees.
    card->buyButton->onClick.Raise();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(IsGreyedOut());
}

TEST_F(UpgradeShopTest, AMaxedCardCannotBePressed) {
    ApplicationManager::playerData().coinCount = 10;
    BuildCard();
    // With a limit of one, the first purchase maxes the card. The coins would still suffice, so it
    // is the limit that disables the button.
    Bind(1);
    card->buyButton->onClick.Raise();
    EXPECT_FALSE(card->buyButton->interactable());
    EXPECT_TRUE(IsGreyedOut());
    EXPECT_TRUE(card->maxText->object().IsActiveSelf());
    EXPECT_FALSE(card->priceText->object().IsActiveSelf());
}

TEST_F(UpgradeShopTest, ACardThatLacksAReferenceSaysWhichAndStaysInert) {
    BuildCard();
    card->subUpgradeIcons[3] = nullptr;
    Bind();
    // An update of the inert card must neither fail nor report a second problem.
    card->UpdateDisplay(true);
    EXPECT_THAT(TakeProblems(), ElementsAre("[UpgradeUI] 'Card' is missing required reference 'subUpgradeIcons[3]'. "
                                            "Upgrade UI initialization skipped."));
    EXPECT_FALSE(card->IsEnabled() || card->IsInitialized());
}

}  // namespace
}  // namespace vantrel
