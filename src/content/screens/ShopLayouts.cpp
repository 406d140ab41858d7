/*
 * Lays out the shop, the coin counter and the major upgrade message, and fills the fields through
 * which the screen classes reach their widgets. The shop is put together on one main node by
 * helpers that each add a group: the play area, the menu buttons, the rocket offer and the cards.
 * Groups added later lie over earlier ones, so the order of the calls matters. Some helpers also
 * create templates, which are stored in the shop's fields and not placed on the screen.
 */
#include "content/screens/Decorations.h"
#include "content/screens/Layouts.h"
#include "game/run/GameManager.h"
#include "game/screens/CoinsScreen.h"
#include "game/screens/MajorUpgradeScreen.h"
#include "game/screens/UniverseDialog.h"
#include "game/screens/UpgradeScreen.h"
#include "game/screens/UpgradeUI.h"
#include "game/widgets/ElasticDisplace.h"

namespace vantrel::Layouts {

using namespace Theme;

namespace {

constexpr Vec2 kCardSize{138, 212};
// Cards 138 wide at this pitch leave gaps of 6. Three of them span 2 * 144 + 138 = 426 of the
// canvas width of 450.
constexpr float kCardPitch = 144;
constexpr float kCardRadius = 20;
// From the parent's bottom edge. With a height of 212 a card reaches from 18 to 230, and the play
// area and the income tier are placed from that top edge.
constexpr float kCardCentreHeight = 124;
constexpr Spot kCardPictureSpot{kTop, {0, -77}, {80, 80}};
constexpr float kSideColumnInset = 74;  ///< of the level card and the rockets, from the screen's sides

/// Adds an element that shakes sideways about its place.
Handle<ElasticDisplace> AddShaker(const Node& parent, const Spot& spot) {
    // Two nested boxes: the outer one holds the place in the layout, and the inner one, which
    // fills it, carries the spring. The shaking thus never has to know or restore the layout
    // position.
    SceneObject& shaker = AddBox(AddBox(parent, "Place", spot), "Shaker")->object();
    return shaker.AddComponent<ElasticDisplace>([](ElasticDisplace& spring) {
        spring.stiffness = 900;
        spring.damping = 10;
        spring.popVel = 380;
    });
}

// Adds one socket for each upgrade of a tier, with a green pip filling it. The order in
// `subUpgradeIcons` is from left to right.
void AddPips(UpgradeUI& card) {
    constexpr int kCount = GameManager::kUpgradesPerTier;
    for (int i = 0; i < kCount; ++i) {
        // Centres the row for odd and even counts alike, which needs the division in floating
        // point. Five pips would lie at -46.8, -23.4, 0, 23.4 and 46.8, with gaps of 2.4 between
        // them.
        const Spot spot{kBottom, {23.4f * (i - (kCount - 1) / 2.0f), 90}, {21, 13}};
        const Node socket = NodeOf(AddRounded(NodeOf(card), "Socket", spot, 5, kInkColor.WithAlpha(0.55f)));
        const Node pip = AddPlate(socket, "Pip", Tone::Green, kWhole, 5);
        // The group is on the pip and not on its socket, so fading it leaves the dark socket in
        // view.
        card.subUpgradeIcons.push_back(pip->object().AddComponent<CanvasGroup>());
    }
}

// The paid button and the free offer take the same spot inside one shaker, so either shakes with
// `buttonElasticDisplace`. The offer and the MAX label start inactive, which leaves the paid
// button with its caption and an empty price.
void AddBuyButtons(UpgradeUI& card, const std::string& name) {
    constexpr Spot kSpot{kCentre, {0, 0}, {120, 62}};
    card.buttonElasticDisplace = AddShaker(NodeOf(card), {kBottom, {0, 47}, kSpot.size});
    const Node holder = NodeOf(card.buttonElasticDisplace);

    card.buyButton = AddButton(holder, name, Tone::Green, kSpot);
    const Node face = NodeOf(card.buyButton);
    card.upgradeText = AddLabel(face, "Caption", "UPGRADE", 15, {kCentre, {0, 18}, {104, 18}});
    card.priceText = AddLabel(face, "Price", "", 27, {kCentre, {0, -4}, {104, 32}});
    card.maxText = AddLabel(face, "Max", "MAX", 28, {kCentre, {0, 3}, {104, 32}});
    card.maxText->object().SetActive(false);

    card.RVButton = AddButton(holder, name + "Offer", Tone::Pink, kSpot);
    AddImage(NodeOf(card.RVButton), "Icon", Sprites::Get(Icon::Advert), {kCentre, {-33, 3}, {38, 38}});
    AddLabel(NodeOf(card.RVButton), "Caption", "FREE", 23, {kCentre, {21, 3}, {62, 32}});
    card.RVButton->object().SetActive(false);
}

/// `name` is that of the card's buy button.
Handle<UpgradeUI> AddUpgradeCard(const Node& row, const std::string& name, std::string title, Tone tone, int column,
                                 const Handle<Sprite>& picture) {
    // Columns count from the middle: -1, 0 and 1 give centres at -144, 0 and 144.
    const Node plate =
        AddPlate(row, name + "Card", tone, {kBottom, {kCardPitch * column, kCardCentreHeight}, kCardSize}, kCardRadius);
    // AddPlate turns touches off. The card takes them itself, so a tap beside its button does not
    // reach the play area beneath.
    plate->object().GetComponent<Image>()->raycastTarget = true;
    UpgradeUI& card = *plate->object().AddComponent<UpgradeUI>();
    card.elasticScale = AddSpring(card.object(), 3);
    card.buttonStyle = Style(Tone::Green);
    card.greyedOutStyle = Style(Tone::Grey);
    card.greyedOutTextColor = kMistColor;

    // Shares the picture's centre but is larger, and is added first so that it shines out from
    // behind.
    AddImage(plate, "Glow", Sprites::Get(Element::Glow), {kTop, kCardPictureSpot.position, {132, 120}},
             kWhite.WithAlpha(0.75f));
    AddImage(plate, "Picture", picture, kCardPictureSpot);
    AddLabel(plate, "Title", std::move(title), 20, {kTop, {0, -26}, {120, 26}});

    // Centred 1 above the plate's top edge, so about half of the badge sticks out over the card.
    const Node badge = NodeOf(AddRounded(plate, "Level", {kTop, {0, 1}, {66, 24}}, 12, kInkColor));
    AddLabel(badge, "Caption", "LV", 14, {kCentre, {-15, 0}, {22, 20}}, kMistColor);
    card.countText = AddLabel(badge, "Count", "1", 19, {kCentre, {12, 0}, {28, 22}}, kGoldColor);

    AddPips(card);
    AddBuyButtons(card, name);
    card.flashGroup = Decorations::AddFlash(plate, kCardRadius);
    return &card;
}

// The group is on the root and the spring on the plate inside, so fading and popping act on
// separate objects.
Handle<CanvasGroup> CreateIncomeTierCard() {
    const Node root = CreateTemplate("IncomeTierCard", {kCardSize.x, 70});
    const Node plate = AddPlate(root, "Plate", Tone::Orange, kWhole);
    AddSpring(plate->object());
    // Left alignment keeps the number against the "x" however many digits it has: this box starts
    // at 28 - 30 = -2, just where the box of the "x" ends, at -15 + 13 = -2.
    AddLabel(plate, "Multiplier", "", 44, {kCentre, {28, 4}, {60, 50}})->alignment = TextAlignment::Left;
    AddLabel(plate, "Times", "x", 36, {kCentre, {-15, 1}, {26, 40}});
    AddImage(plate, "Icon", Sprites::Get(Icon::Upgrade), {kLeftEdge, {16, 14}, {58, 58}});
    return root->object().AddComponent<CanvasGroup>();
}

void AddUpgradeCards(UpgradeScreen& shop, const Node& main) {
    const Node row = AddBox(main, "Cards");
    shop.slingshotUpgradeUI =
        AddUpgradeCard(row, "Slingshot", "SLINGSHOT", Tone::Orange, -1, Sprites::Get(Icon::Slingshot));
    // The `bike` field holds the card that players see as CAR.
    shop.bikeUpgradeUI = AddUpgradeCard(row, "Car", "CAR", Tone::Blue, 0, Sprites::Get(Icon::Car));
    // The level's car takes the place of the generic one when the shop opens; its picture is wider than tall.
    const Node carPicture = shop.bikeUpgradeUI->transform().Find("Picture").As<RectTransform>();
    carPicture->Place(kTop, {0, -78}, {128, 78});
    shop.carUpgradeImage = carPicture->object().GetComponent<Image>();
    shop.carUpgradeImage->preserveAspect = true;
    shop.incomeUpgradeUI = AddUpgradeCard(row, "Income", "INCOME", Tone::Purple, 1, Sprites::Get(Treasure::Coins));

    const Node picture = shop.incomeUpgradeUI->transform().Find("Picture").As<RectTransform>();
    picture->Place(kTop, {0, -73}, {72, 72});
    shop.incomeUpgradeImage = picture->object().GetComponent<Image>();
    // A child of the picture, so it moves and scales along with it.
    shop.incomeUpgradeText = AddLabel(picture, "Multiplier", "x1", 25, {kBottom, {0, 7}, {116, 30}});
    shop.incomeTierCanvasGroupPrefab = CreateIncomeTierCard();
    // A mere point for tier cards to hang from, in the income card's column and 6 below its top
    // edge: 124 + 106 - 6 = 224. Its size is 1 and not 0 because a zero size would make AddBox
    // fill the parent.
    shop.incomeTierCanvasGroupParent =
        AddBox(main, "IncomeTier", {kBottom, {kCardPitch, kCardCentreHeight + kCardSize.y / 2 - 6}, {1, 1}});
}

/// The whole view of the car, between the menus and the cards, starts the run.
void AddPlayControl(UpgradeScreen& shop, const Node& main) {
    // Invisible, yet the image is needed: MakeButton switches on touches on the element's Image.
    const Node area = NodeOf(AddImage(main, "Play", nullptr, kWhole, kClear));
    // Set low so that the button's spring scales the area about a point near the caption, not
    // about the middle of the view.
    area->SetPivot({0.5f, 0.1f});
    // The area fills its parent, so offsets trim its edges. The lower edge ends up at 124 + 106 +
    // 14 = 244, which is 14 above the cards, and the upper one 84 below the top.
    area->SetOffsetMin({0, kCardCentreHeight + kCardSize.y / 2 + 14});
    area->SetOffsetMax({0, -84});
    const Handle<UIButton> play = MakeButton(area->object());
    // Takes away the release sound that MakeButton has just set; the press sound stays.
    play->pointerUpClip = nullptr;
    play->onClick.Bind(&shop, &UpgradeScreen::GoToSlingshot);

    shop.tapToStartText = AddLabel(area, "Caption", "TAP TO PLAY", 40, {kBottom, {-18, 42}, {290, 50}});
    // Hangs from the caption's right edge and so follows its scaling. The caption sits 18 left of
    // the middle to make room for it.
    AddImage(NodeOf(shop.tapToStartText), "Hand", Sprites::Get(Icon::Hand), {kRightEdge, {20, -4}, {54, 54}});
    shop.tapToStartScaleVariance = 0.04f;
    shop.tapToStartScalePeriod = 1.2f;
}

void AddMenuButtons(UpgradeScreen& shop, const Node& main) {
    shop.settingsButton = AddButton(main, "Settings", Tone::Blue, kCornerButtonSpot, Icon::Settings);
    // The settings button's spot with x negated, so a change to the shared spot moves both corner
    // buttons.
    shop.moreGemsButton =
        AddButton(main, "Gems", Tone::Night,
                  {kTopRight, kCornerButtonSpot.position * Vec2(-1, 1), kCornerButtonSpot.size}, Icon::Gem);

    // Laid out at the full size of a level card and then scaled to 0.65, so children are placed in
    // the card's own units. The icon of 66 shows at about 43.
    const Node miniature = AddBox(main, "Map", {kTopLeft, {kSideColumnInset, -142}, kLevelCardSize});
    miniature->SetLocalScale(Vec3(0.65f));
    shop.universesButton = MakeButton(AddImage(miniature, "Universes", nullptr, kWhole, kClear)->object());
    shop.universeDialogPrefab = CreateLevelCard();
    AddImage(miniature, "Icon", Sprites::Get(Icon::Universe), {kTopRight, {-6, -8}, {66, 66}});
}

// One maker serves both the sockets and the pips, so the two kinds of segment differ only in
// colour and line up when laid over each other. The fill amount is not set here.
Handle<Image> CreateRingSegment(std::string name, Color color) {
    return CreateTemplate(std::move(name))->object().AddComponent<Image>([&](Image& segment) {
        segment.sprite = Sprites::Get(Element::Ring);
        segment.type = ImageType::Filled;
        segment.fillMethod = FillMethod::Clockwise;
        segment.fillStartAngle = 225;
        segment.color = color;
        segment.raycastTarget = false;
    });
}

void AddRocketOffer(UpgradeScreen& shop, const Node& main) {
    // The centre lies 74 - 8 = 66 from the right side, so a width of 104 leaves a margin of 14.
    const Node dialog = AddBox(main, "Rockets", {kTopRight, {-kSideColumnInset + 8, -156}, {104, 132}});
    shop.rocketUpgradeDialog = AddSpring(dialog->object(), 3);

    const Node disc =
        NodeOf(AddImage(dialog, "Disc", Sprites::Get(Element::Disc), {kTop, {0, -47}, {94, 94}}, kInkColor));
    // Left empty as the parent for ring segments. It is added before the icon and the counter,
    // which therefore stay in front of them.
    shop.rocketUpgradeProgress = AddBox(disc, "Ring", {kCentre, {0, 0}, {86, 86}});
    shop.rocketUpgradeProgressBackgroundPipPrefab = CreateRingSegment("Socket", Style(Tone::Night)->topColor);
    shop.rocketUpgradeProgressPipPrefab = CreateRingSegment("Pip", kGoldColor);
    AddImage(disc, "Icon", Sprites::Get(Icon::Rocket), {kCentre, {0, 3}, {58, 58}});
    shop.rocketUpgradeCounter = AddLabel(disc, "Count", "0", 22, {kCentre, {19, -17}, {26, 26}}, kGoldColor);

    shop.rocketUpgradeButton = AddButton(dialog, "Rocket", Tone::Pink, {kBottom, {0, 28}, {104, 48}});
    // AddButton only paints the plate in its tone. The button's own styles for its enabled and
    // disabled states have to be given separately.
    shop.rocketUpgradeButton->defaultStyle = Style(Tone::Pink);
    shop.rocketUpgradeButton->disabledStyle = Style(Tone::Grey);
    // Groups the icon and the caption under one object, so the offer can be switched as a whole,
    // just like the single MAX label.
    const Node offer = AddBox(NodeOf(shop.rocketUpgradeButton), "Offer");
    AddImage(offer, "Icon", Sprites::Get(Icon::Advert), {kCentre, {-28, 2}, {32, 32}});
    AddLabel(offer, "Caption", "FREE", 20, {kCentre, {18, 2}, {54, 26}});
    shop.defaultRocketUpgradeButtonContent = &offer->object();
    shop.maxRocketUpgradeButtonContent =
        &AddLabel(NodeOf(shop.rocketUpgradeButton), "Max", "MAX", 24, {kCentre, {0, 2}, {90, 30}})->object();
}

}  // namespace

void AddUpgradeScreen(const Node& parent) {
    UpgradeScreen& shop = AddScreen<UpgradeScreen>(parent);
    shop.mainTransitionScaleDelta = 0.1f;
    const Node main = AddMain(shop);
    // Comes first because its touch area is large: the menus, rockets and cards added afterwards
    // lie over it and get their touches before it does.
    AddPlayControl(shop, main);
    AddMenuButtons(shop, main);
    AddRocketOffer(shop, main);
    AddUpgradeCards(shop, main);
}

void AddCoinsScreen(const Node& parent) {
    CoinsScreen& counter = AddScreen<CoinsScreen>(parent);
    // Two springs act apart: this one shakes the whole pill, and the one on the coin below pops
    // the coin alone.
    counter.coinsElasticDisplace = AddShaker(NodeOf(counter), {kTop, {8, -44}, {168, 46}});
    const Node pill = AddPlate(NodeOf(counter.coinsElasticDisplace), "Pill", Tone::Night, kWhole, 18);
    counter.coinsText = AddLabel(pill, "Coins", "0", 32, {kCentre, {15, 3}, {116, 38}});
    const Handle<Image> coin = AddImage(pill, "Coin", Sprites::Get(Icon::Coin), {kLeftEdge, {10, 1}, {58, 58}});
    counter.coinsElasticScale = AddSpring(coin->object(), 8);
}

void AddMajorUpgradeScreen(const Node& parent) {
    MajorUpgradeScreen& screen = AddScreen<MajorUpgradeScreen>(parent);
    screen.messageText = AddLabel(NodeOf(screen), "Message", "", 54, {kTop, {0, -170}, {400, 130}}, kGoldColor);
    // AddLabel leaves wrapping off. With it on, a long message first breaks into lines and still
    // shrinks to fit the spot.
    screen.messageText->wrap = true;
    AddSpring(screen.messageText->object(), 4);
}

}  // namespace vantrel::Layouts
