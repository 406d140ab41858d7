/*
 * Builds the templates of two service screens and registers their builder functions under the
 * names held by the component classes. Each template is a root with its own canvas, a scrim that
 * takes touches and a dialog over it. The builders store the widgets that change later in the
 * component's fields. Sorting orders put both canvases over the level's, which keeps the default
 * of 0.
 */
#include "content/screens/ServiceScreens.h"

#include "content/screens/Theme.h"
#include "engine/core/Resources.h"
#include "game/services/LocalAdverts.h"
#include "game/services/RateDialog.h"

namespace vantrel::Screens {
namespace {

using namespace Theme;

/// It opens over the shop: lifted this far above the middle, it clears the badges on the upgrade cards.
constexpr float kRateDialogLift = 40;
constexpr int kRateDialogOrder = 900;  ///< over the level's screens, under the transition and the loading screen
constexpr int kAdvertOrder = 2000;     ///< over everything

Handle<AdvertCard> BuildAdvertCard() {
    const Handle<SceneObject> root = SceneObject::CreateTemplate<RectTransform>("Advert");
    const Node canvas = MakeCanvas(*root, kAdvertOrder);
    Handle<AdvertCard> card = root->AddComponent<AdvertCard>();
    AddScrim(canvas, 0.92f);

    // The dialog has to follow the scrim: a later child lies in front of an earlier one.
    const Node dialog = AddDialog(canvas, "ADVERT", Tone::Pink, {360, 440});
    AddImage(dialog, "Icon", Sprites::Get(Icon::Advert), {kTop, {0, -102}, Vec2(112)});
    AddParagraph(dialog, "This is a placeholder.\nA video would play here.", {kTop, {0, -196}, {310, 64}});

    const Node timer = AddBox(dialog, "Timer", {kBottom, {0, 118}, Vec2(140)});
    AddImage(timer, "Track", Sprites::Get(Element::Ring), kWhole, kInkColor.WithAlpha(0.15f));
    card->ring = AddImage(timer, "Ring", Sprites::Get(Element::Ring), kWhole, Color::Hex(0xf5479f));
    // AddImage picks a simple or sliced type from the sprite, so the fill is set afterwards. The
    // faint track beneath has the same sprite and spot and shows wherever the ring is not filled.
    card->ring->type = ImageType::Filled;
    card->ring->fillMethod = FillMethod::CounterClockwise;
    card->countdown = AddLabel(timer, "Countdown", "", 72, kWhole, kGoldColor);
    return card;
}

Handle<RateDialog> BuildRateDialog() {
    const Handle<SceneObject> root = SceneObject::CreateTemplate<RectTransform>("RateDialog");
    const Node canvas = MakeCanvas(*root, kRateDialogOrder);
    Handle<RateDialog> rate = root->AddComponent<RateDialog>();
    AddScrim(canvas);

    const Node dialog = AddDialog(canvas, "HAVING FUN?", Tone::Orange, {380, 320});
    dialog->SetAnchoredPosition({0, kRateDialogLift});
    AddParagraph(dialog, "How many stars\nwould you give Vantrel?", {kTop, {0, -80}, {330, 64}});
    // Stars go in from left to right, so the index in `stars` follows the place on screen. Centres
    // run from -128 to 128 in steps of 64, which leaves gaps of 4 between stars 60 wide.
    for (const float place : {-2, -1, 0, 1, 2}) {
        rate->stars.push_back(AddImage(dialog, "Star", Sprites::Get(Icon::Star), {kCentre, {place * 64, 4}, Vec2(60)}));
    }
    const Handle<UIButton> close =
        AddButton(dialog, "Close", Tone::Blue, {kBottom, {0, 66}, {210, 64}}, Icon::Close, "CLOSE");
    close->onClick.Bind(rate.Get(), &RateDialog::Close);
    return rate;
}

}  // namespace

void RegisterServiceScreens() {
    Resources::Register(AdvertCard::kResourceName, BuildAdvertCard);
    Resources::Register(RateDialog::kResourceName, BuildRateDialog);
}

}  // namespace vantrel::Screens
