/*
 * Lays out what follows a run: the distance, the coins earned, the completed level or universe,
 * and the confetti. Each public function adds a screen component, builds its pictures and labels,
 * and stores in the component's fields the parts that it is to fill or animate. Pictures and texts
 * that depend on the run are left empty here. Siblings are drawn in the order they are added, so
 * the order of the calls decides what covers what.
 */
#include "content/screens/Decorations.h"
#include "content/screens/Layouts.h"
#include "game/screens/CoinParticle.h"
#include "game/screens/ConfettiScreen.h"
#include "game/screens/DistanceScreen.h"
#include "game/screens/LevelCompleteScreen.h"
#include "game/screens/MultiplyCoinsScreen.h"
#include "game/screens/UniverseCompleteScreen.h"
#include "game/widgets/TextPopEffect.h"

namespace vantrel::Layouts {

using namespace Theme;

namespace {

// Shared by the tyre track, the titles and the new best banner, so that a title lies along its
// track.
constexpr float kBannerTilt = 4;  ///< deg

/// A tyre's track across the screen, which is drawn in from the left.
Handle<Image> AddTyreSwipe(const Node& parent, Vec2 position, float height, Tone tone) {
    Handle<Image> swipe = AddImage(parent, "Swipe", Sprites::Get(Element::TyreTrack),
                                   {kCentre, position, {430, height}}, Style(tone)->bottomColor);
    // A filled image can show just a part of itself, which is how the track gets drawn in.
    swipe->type = ImageType::Filled;
    swipe->transform().SetLocalEulerAngles({0, 0, kBannerTilt});
    return swipe;
}

Handle<TextPopEffect> AddTitle(const Node& parent, std::string text, Vec2 position, Color color) {
    SceneObject& title =
        AddLabel(parent, "Title", std::move(text), 58, {kCentre, position, {370, 130}}, color)->object();
    title.transform().SetLocalEulerAngles({0, 0, kBannerTilt});
    return title.AddComponent<TextPopEffect>();
}

// The spring is not returned. Whoever needs it has to look it up on the label's object.
Handle<Text> AddSpringyLabel(const Node& parent, std::string name, std::string text, float fontSize, const Spot& spot,
                             Color color = kWhite) {
    Handle<Text> label = AddLabel(parent, std::move(name), std::move(text), fontSize, spot, color);
    AddSpring(label->object());
    return label;
}

Handle<UIButton> AddNextButton(const Node& main) {
    // Takes only the size from the shared spot. The place is measured from the centre, so the
    // button keeps its distance from the pictures above it on screens of any height.
    return AddButton(main, "Next", Tone::Green, {kCentre, {0, -300}, kNextButtonSpot.size}, Icon::Next, "NEXT");
}

// The card is a child of the distance label and so travels with it. It takes almost the same place
// as the banner from AddNewBest, 70 units above the label's centre against 68, so there is room
// for one of them at a time. Both start out inactive.
void AddMultiplierCard(DistanceScreen& screen, const Node& label) {
    const Node card = AddPlate(label, "Multiplier", Tone::Purple, {kCentre, {0, 70}, {168, 66}});
    AddSpring(card->object());
    card->object().AddComponent<CanvasGroup>();
    screen.coinMultiplyCard = card;
    screen.coinMultiplyImage = AddImage(card, "Picture", nullptr, {kLeftEdge, {35, 3}, {52, 52}});
    screen.coinMultiplyText = AddLabel(card, "Factor", "", 34, {kCentre, {27, 3}, {92, 40}}, kGoldColor);
    card->object().SetActive(false);
}

void AddNewBest(DistanceScreen& screen, const Node& label) {
    const Node banner = AddPlate(label, "NewBest", Tone::Orange, {kCentre, {0, 68}, {230, 54}});
    banner->SetLocalEulerAngles({0, 0, kBannerTilt});
    AddImage(banner, "Icon", Sprites::Get(Treasure::Trophy), {kLeftEdge, {16, 8}, {62, 62}});
    AddLabel(banner, "Caption", "NEW BEST!", 30, {kCentre, {20, 3}, {166, 38}});
    screen.newBestText = AddSpring(banner->object());
    banner->object().SetActive(false);
}

void AddIncomeCard(LevelCompleteScreen& screen, const Node& main, Vec2 position) {
    constexpr float kRadius = 26;
    const Node card = AddBox(main, "IncomeCard", {kCentre, position, {180, 190}});
    screen.incomeElasticScale = AddSpring(card->object(), 10);
    // Added before the plate, so the rays show only where they reach beyond it: 460 units across,
    // behind a card of 180 by 190.
    Decorations::AddRays(card, {kCentre, {0, 0}, {460, 460}}, kGoldColor.WithAlpha(0.6f));
    const Node plate = AddPlate(card, "Plate", Tone::Purple, kWhole, kRadius);
    AddImage(plate, "Glow", Sprites::Get(Element::Glow), {kCentre, {0, 24}, {170, 140}}, kWhite.WithAlpha(0.7f));
    screen.incomeImage = AddImage(plate, "Picture", nullptr, {kCentre, {0, 26}, {112, 112}});
    screen.incomeMultText = AddLabel(plate, "Multiplier", "", 46, {kBottom, {0, 42}, {150, 52}}, kGoldColor);
    // Comes last on the plate to cover the picture and the multiplier, and has the plate's radius
    // so that no white shows at the corners.
    screen.flashGroup = Decorations::AddFlash(plate, kRadius);
    // The particles belong to the main part and not to the card, so the card's spring does not
    // scale them. They have to be given the card's position for that reason.
    screen.chargeParticles = Decorations::AddCharge(main, position);
    screen.dustParticles = Decorations::AddBurst(main, position);
}

}  // namespace

// There is no main part, so the screen only fades. The negative pivot lies 0.9 * 76 = 68 units
// below the label's lower edge. Wherever the label is placed, its text stands that far above the
// point, and the banner and the card go up with it.
void AddDistanceScreen(const Node& parent) {
    DistanceScreen& screen = AddScreen<DistanceScreen>(parent);
    screen.distanceText = AddSpringyLabel(NodeOf(screen), "Distance", "0m", 64, {kTop, {0, -150}, {300, 76}});
    const Node label = NodeOf(screen.distanceText);
    // It comes to rest well above the flag: just above it, it and the banner would stand among the distance boards
    // along the road, which the camera sees at the flag's height.
    label->SetPivot({0.5f, -0.9f});
    AddNewBest(screen, label);
    AddMultiplierCard(screen, label);
}

void AddMultiplyCoinsScreen(const Node& parent) {
    MultiplyCoinsScreen& screen = AddScreen<MultiplyCoinsScreen>(parent);
    AddScrim(NodeOf(screen), 0.45f);
    const Node dialog = AddDialog(AddMain(screen), "YOU EARNED", Tone::Orange, {320, 404});
    screen.dialog = dialog;

    // The screen gets the picture and a spin speed to turn it by, so no IdleMotion is added as
    // AddRays would do.
    screen.starburst = AddImage(dialog, "Starburst", Sprites::Get(Element::Rays), {kTop, {0, -116}, {290, 290}},
                                Style(Tone::Orange)->topColor);
    screen.starburst->transform().SetAsFirstSibling();
    screen.starburstSpinSpeed = -20;

    const Node reward = AddBox(dialog, "Reward", {kTop, {0, -128}, {280, 170}});
    // The spring sits on this inner box. The particles hang on the outer one and keep their size
    // while the coins and the amount bounce.
    const Node figure = AddBox(reward, "Figure");
    screen.coinsElasticScale = AddSpring(figure->object(), 8);
    AddImage(figure, "Coins", Sprites::Get(Treasure::Stacks), {kCentre, {0, 30}, {116, 116}});
    screen.coinRewardText = AddLabel(figure, "Amount", "", 62, {kCentre, {0, -57}, {260, 66}}, kGoldColor);

    // A box of the button's own size around it, so that the offer can be scaled without touching
    // the scale of the button itself.
    screen.RVButtonParent = AddBox(dialog, "Offer", {kBottom, {0, 138}, {256, 72}});
    screen.RVButtonParentScaleVariance = 0.03f;
    screen.RVButton =
        AddButton(screen.RVButtonParent, "Double", Tone::Pink, {kCentre, {0, 0}, {256, 72}}, Icon::Advert, "GET x2");
    screen.nextButton = AddButton(dialog, "Next", Tone::Green, {kBottom, {0, 58}, {256, 66}}, Icon::Next, "NEXT");

    screen.chargeParticles = Decorations::AddCharge(reward, {});
    screen.dustParticles = Decorations::AddBurst(reward, {});
}

// From the top down the parts are centred at 214, 74, -58, -200 and -300. The gaps are narrow: the
// card reaches from 37 to -153, between a label that ends at 55 and one that begins at -175. A
// taller part means moving its neighbours.
void AddLevelCompleteScreen(const Node& parent) {
    LevelCompleteScreen& screen = AddScreen<LevelCompleteScreen>(parent);
    AddScrim(NodeOf(screen), 0.72f);
    const Node main = AddMain(screen);
    AddIncomeCard(screen, main, {0, -58});
    screen.tireSwipeImage = AddTyreSwipe(main, {0, 214}, 172, Tone::Blue);
    screen.titleTextEffect = AddTitle(main, "LEVEL\nCOMPLETE!", {0, 214}, kWhite);
    screen.rewardText = AddSpringyLabel(main, "Reward", "YOUR REWARD", 30, {kCentre, {0, 74}, {380, 38}});
    screen.doubleIncomeText =
        AddSpringyLabel(main, "Doubled", "DOUBLE INCOME!", 40, {kCentre, {0, -200}, {400, 50}}, kGoldColor);
    screen.nextButton = AddNextButton(main);
}

void AddUniverseCompleteScreen(const Node& parent) {
    UniverseCompleteScreen& screen = AddScreen<UniverseCompleteScreen>(parent);
    AddScrim(NodeOf(screen), 0.78f);
    const Node main = AddMain(screen);
    constexpr Vec2 kTrophyPosition{0, -70};
    Decorations::AddRays(main, {kCentre, kTrophyPosition, {600, 600}}, kGoldColor.WithAlpha(0.65f));
    Decorations::Sway(AddImage(main, "Trophy", Sprites::Get(Treasure::Trophy), {kCentre, kTrophyPosition, {200, 200}}),
                      {0, 7}, 2);
    // The first line stands above the track and the second lies on it, at the same 160. The track
    // is therefore added between the two, before the title that it must not cover.
    screen.titleTextEffect1 = AddTitle(main, "UNIVERSE", {-6, 260}, kWhite);
    screen.tireSwipeImage = AddTyreSwipe(main, {0, 160}, 116, Tone::Purple);
    screen.titleTextEffect2 = AddTitle(main, "COMPLETE!", {0, 160}, kGoldColor);
    screen.nextButton = AddNextButton(main);
}

void AddConfettiScreen(const Node& parent) {
    SceneObject& piece = CreateTemplate("Confetti", {24, 14})->object();
    // The pieces fly over other screens' buttons and must not catch the touches meant for them.
    piece.AddComponent<Image>()->raycastTarget = false;

    ConfettiScreen& screen = AddScreen<ConfettiScreen>(parent);
    screen.particlePrefab = piece.AddComponent<CoinParticle>([](CoinParticle& paper) { paper.damping = 3; });
    screen.count = 140;
    screen.maxVel = 2500;
    screen.gravity = -950;
    screen.scaleDuration = 0.25f;
    screen.duration = 5;
    screen.maxAngularVelocity = 420;
    // Each piece is lightened at random, so the palette is deep.
    screen.colors = {Color::Hex(0xe00020), Color::Hex(0xffa800), Color::Hex(0x00b010),
                     Color::Hex(0x0060f0), Color::Hex(0x8000e0), Color::Hex(0xf00080)};
}

}  // namespace vantrel::Layouts
