#include "content/screens/Decorations.h"
#include "content/screens/Layouts.h"
#include "game/screens/UniverseDialog.h"
#include "game/screens/UniverseUI.h"
#include "game/screens/UniversesScreen.h"
#include "game/widgets/UIButtonStyle.h"

namespace vantrel::Layouts {

using namespace Theme;

namespace {

void AddSpace(const Node& screen) {
    const Node space = Decorations::AddBackdrop(screen, Color::Hex(0x171a4d), Color::Hex(0x6a35b8));
    const Handle<Sprite> stars = Sprites::Get(Element::Stars);
    for (const float row : {-0.5f, 0.5f}) {
        for (const float column : {-1.0f, 0.0f, 1.0f}) {
            AddImage(space, "Stars", stars, {kCentre, Vec2(column, row) * stars->size, stars->size});
        }
    }
    const Handle<Sprite> planet = Sprites::Get(Icon::Universe);
    Decorations::Sway(AddImage(space, "Planet", planet, {kCentre, {160, 160}, {92, 92}}), {0, 8}, 5);
    Decorations::Sway(AddImage(space, "Planet", planet, {kCentre, {-164, -120}, {60, 60}}, Color::Hex(0x9fe8ff)),
                      {0, 6}, 4);
}

/// Grows the column of cards and the bar along it to fill the screen's height between the header and the button
/// below, on tall screens most, and never past the screen's width.
class ColumnFit : public Component {
public:
    Handle<RectTransform> screen;              ///< whose rectangle there is to fill
    Handle<RectTransform> bar;                 ///< its length is the column's
    std::vector<Handle<RectTransform>> parts;  ///< scaled and placed together, about the column's middle
    static constexpr float kAbove = 96;        ///< for the header, canvas units
    static constexpr float kBelow = 112;       ///< for the button
    static constexpr float kEnds = 30;         ///< of the badges beyond the bar's ends
    static constexpr float kLargest = 1.5f;
    static constexpr float kSideMargin = 40;

private:
    void OnLateFrame() override {
        const Vec2 room = screen->Size();
        const float column = bar->SizeDelta().y + 2 * kEnds;
        const float scale =
            std::clamp(std::min((room.y - kAbove - kBelow) / column, (room.x - 2 * kSideMargin) / kLevelCardSize.x),
                       1.0f, kLargest);
        for (const Handle<RectTransform>& part : parts) {
            part->SetLocalScale(Vec3(scale, scale, 1));
            part->SetAnchoredPosition({0, (kBelow - kAbove) / 2});
        }
    }
};

/// A universe's number at one end of the bar. Returns its label and its spring.
std::pair<Handle<Text>, Handle<ElasticScale>> AddTerminus(const Node& bar, std::string name, Vec2 end, Tone tone) {
    const Node badge = AddPlate(bar, std::move(name), tone, {end, {0, 0}, {52, 56}}, 22);
    return {AddLabel(badge, "Number", "", 32, {kCentre, {0, 4}, {38, 36}}), AddSpring(badge->object(), 10)};
}

Handle<UniverseUI> CreatePanel() {
    const Node root = CreateTemplate("Universe");
    UniverseUI& panel = *root->object().AddComponent<UniverseUI>();
    panel.dialogSpacing = kLevelCardSize.y + 16;
    panel.progressBarPadding = kLevelCardSize.y / 2 + 40;
    panel.dialogPrefab = CreateLevelCard();

    panel.headerText = AddLabel(root, "Header", "", 44, {kTop, {0, -44}, {280, 56}});
    panel.headerTextElasticScale = AddSpring(panel.headerText->object());

    const Node bar = NodeOf(AddRounded(root, "Bar", {kCentre, {0, 0}, {30, 1}}, 12, kWhite.WithAlpha(0.3f)));
    panel.progressBar = bar;
    panel.progressBarFillImage = AddRounded(bar, "Fill", kWhole, 8, kGoldColor);
    panel.progressBarFillImage->fillMethod = FillMethod::BottomToTop;
    NodeOf(panel.progressBarFillImage)->Stretch({5, 0});
    std::tie(panel.progressFromNumberText, panel.progressFromElasticScale) =
        AddTerminus(bar, "From", kBottom, Tone::Orange);
    std::tie(panel.progressToNumberText, panel.progressToElasticScale) = AddTerminus(bar, "To", kTop, Tone::Purple);

    panel.dialogsParent = AddBox(root, "Cards", {kCentre, {0, 0}, {1, 1}});
    const auto fit = root->object().AddComponent<ColumnFit>();
    fit->screen = root;
    fit->bar = bar;
    fit->parts = {bar, NodeOf(panel.dialogsParent)};
    return &panel;
}

}  // namespace

Handle<UniverseDialog> CreateLevelCard() {
    const Node root = CreateTemplate("LevelCard", kLevelCardSize);
    UniverseDialog& card = *root->object().AddComponent<UniverseDialog>();
    // Pale, so that a locked car's black silhouette stands out on it.
    card.lockedStyle = Create<UIButtonStyle>(Color::Hex(0xe8ecf7), Color::Hex(0xa4adca));
    card.styler = AddPlate(root, "Plate", Tone::Night, kWhole, 22)->object().GetComponent<UIButtonStyler>();

    constexpr Spot kPictureSpot{kCentre, {0, 14}, {150, 92}};
    AddImage(root, "Glow", Sprites::Get(Element::Glow), {kCentre, {0, 12}, {176, 112}}, kWhite.WithAlpha(0.55f));
    card.iconImage = AddImage(root, "Car", nullptr, kPictureSpot);
    card.iconImage->preserveAspect = true;

    // A locked card keeps the picture clear for the silhouette: the question mark stands for the name, and the lock
    // sits in the corner.
    constexpr Spot kCaptionSpot{kBottom, {0, 28}, {160, 30}};
    card.labelText = AddLabel(root, "Name", "", 26, kCaptionSpot);
    card.questionMarkText = AddLabel(root, "Unknown", "?", 34, kCaptionSpot);
    card.lockIcon = AddImage(root, "Lock", Sprites::Get(Icon::Lock), {kTopRight, {-24, -14}, {36, 36}});

    const Node badge = NodeOf(AddRounded(root, "TopSpeed", {kTopLeft, {30, -12}, {74, 28}}, 13, kInkColor));
    AddImage(badge, "Icon", Sprites::Get(Icon::Speed), {kLeftEdge, {13, 0}, {30, 30}});
    card.maxSpeedText = AddLabel(badge, "Value", "", 20, {kCentre, {12, 0}, {40, 24}});
    return &card;
}

void AddUniversesScreen(const Node& parent) {
    UniversesScreen& screen = AddScreen<UniversesScreen>(parent);
    AddSpace(NodeOf(screen));
    const Node main = AddMain(screen);
    screen.universeUIPrefab = CreatePanel();
    screen.backButton = AddButton(main, "Back", Tone::Blue, kCornerButtonSpot, Icon::Back);
    screen.nextButton = AddButton(main, "Next", Tone::Green, kNextButtonSpot, Icon::Next, "NEXT");
    screen.chargeParticles = Decorations::AddCharge(main, {});
    screen.dustParticles = Decorations::AddBurst(main, {});
}

}  // namespace vantrel::Layouts
