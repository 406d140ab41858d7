/*
 * Lays out the settings and the gem shop as dialogs that slide in over a dimmed screen. Both start
 * from AddMenu, fill the dialog it returns, store their buttons in the screen component and end
 * with the same back button.
 */
#include "content/screens/Decorations.h"
#include "content/screens/Layouts.h"
#include "engine/ui/LayoutGroup.h"
#include "game/screens/SettingsScreen.h"
#include "game/screens/ShopScreen.h"

namespace vantrel::Layouts {

using namespace Theme;

namespace {

constexpr Vec2 kRowSize{290, 66};

Node AddMenu(Viewport& screen, std::string title, Tone tone, Vec2 size) {
    // The scrim goes on the screen itself and not on its main part, so it stays in place while the
    // dialog slides.
    AddScrim(NodeOf(screen));
    return AddDialog(AddMain(screen, Viewport::TransitionType::Slide), std::move(title), tone, size);
}

Handle<UIButton> AddBackButton(const Node& dialog) {
    return AddButton(dialog, "Back", Tone::Blue, {kBottom, {0, 62}, {200, 66}}, Icon::Back, "BACK");
}

}  // namespace

void AddSettingsScreen(const Node& parent) {
    SettingsScreen& screen = AddScreen<SettingsScreen>(parent);
    const Node dialog = AddMenu(screen, "SETTINGS", Tone::Blue, {350, 410});

    // The reset is for developers alone, so the rows close up without it.
    const Node rows = AddBox(dialog, "Rows", {kTop, {0, -172}, {kRowSize.x, 240}});
    rows->object().AddComponent<LayoutGroup>([](LayoutGroup& column) {
        column.direction = LayoutGroup::Direction::TopToBottom;
        column.spacing = 14;
    });
    // The column places the rows, so only the size matters here. Three rows take 3 * 66 + 2 * 14 =
    // 226 of the box's 240 units, which leaves no room for a fourth.
    constexpr Spot kRow{kCentre, {0, 0}, kRowSize};
    screen.soundsButton = AddButton(rows, "Sounds", Tone::Green, kRow, Icon::Sounds, "Sounds");
    screen.hapticButton = AddButton(rows, "Haptic", Tone::Green, kRow, Icon::Haptics, "Haptic");
    screen.resetButton = AddButton(rows, "Reset", Tone::Red, kRow, Icon::Reset, "Reset data");
    screen.onButtonStyle = Style(Tone::Green);
    screen.offButtonStyle = Style(Tone::Grey);
    screen.backButton = AddBackButton(dialog);
}

void AddGemShopScreen(const Node& parent) {
    ShopScreen& screen = AddScreen<ShopScreen>(parent);
    const Node dialog = AddMenu(screen, "GEM SHOP", Tone::Purple, {350, 430});
    // Made the first sibling so that the rays are drawn behind whatever AddDialog has already put
    // into the dialog.
    Decorations::AddRays(dialog, {kTop, {0, -130}, {300, 300}}, Style(Tone::Purple)->topColor)
        ->transform()
        .SetAsFirstSibling();
    AddImage(dialog, "Chest", Sprites::Get(Treasure::EmptyChest), {kTop, {0, -126}, {140, 140}});
    AddLabel(dialog, "Headline", "NOTHING FOR SALE", 29, {kTop, {0, -226}, {300, 36}}, kGoldColor);
    AddParagraph(dialog, "Every upgrade can be earned out on the road.", {kTop, {0, -282}, {280, 60}});
    screen.backButton = AddBackButton(dialog);
}

}  // namespace vantrel::Layouts
