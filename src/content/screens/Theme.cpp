/*
 * Provides the builders that screens are made from, each resting on simpler ones. AddBox creates
 * and places an element, images, labels and plates put their components on such a box, and
 * buttons, scrims and dialogs combine those. Images and plates start with touches off, and
 * whatever has to catch them turns `raycastTarget` on again afterwards. Plates take their colours
 * by tone from one table, through shared style objects.
 */
#include "content/screens/Theme.h"

#include <array>

#include "content/sounds/Sounds.h"
#include "content/sprites/Painter.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/widgets/SafeArea.h"

namespace vantrel::Theme {
namespace {

static_assert(kInkColor == Color::Hex(kInk), "Type and pictures share one outline.");

/// By tone.
constexpr std::array<Paint, 9> kTones{{
    {0x96f04e, 0x3cc43c},
    {0x62d2ff, 0x2b8ff5},
    {0xffd84a, 0xff9a1f},
    {0xc792ff, 0x8a55f0},
    {0xff8ad0, 0xf5479f},
    {0xff8672, 0xf04048},
    {0xbcc4da, 0x8d97b8},
    {0xffffff, 0xcbdbff},
    {0x4a53a8, 0x323a85},
}};

/// The share of a button's height that its lip takes; its content is centred on the face above.
constexpr float kLipShare = 0.1f;

}  // namespace

Handle<UIButtonStyle> Style(Tone tone) {
    // The tone's position in the enum is also its row in `kTones`, so both lists have to keep the
    // same order. A tone without a row makes `at` throw.
    const auto index = static_cast<size_t>(tone);
    // The key depends on the tone alone, so all users of a tone share one style object, and
    // altering it would recolour them all.
    return Resources::Shared<UIButtonStyle>(fmt::format("Theme/Tone/{}", index), [&] {
        return Create<UIButtonStyle>(Color::Hex(kTones.at(index).top), Color::Hex(kTones.at(index).bottom));
    });
}

Node MakeCanvas(SceneObject& root, int sortingOrder) {
    root.AddComponent<Canvas>([&](Canvas& canvas) {
        canvas.referenceResolution = kCanvasSize;
        canvas.sortingOrder = sortingOrder;
    });
    return RectTransform::Of(root);
}

Node AddBox(const Node& parent, std::string name, const Spot& spot) {
    Node node = RectTransform::CreateObject(std::move(name), parent);
    // Only a size of zero in both directions fills the parent, and then the anchor and the
    // position are ignored.
    spot.size == Vec2(0) ? node->Stretch() : node->Place(spot.anchor, spot.position, spot.size);
    return node;
}

Handle<Image> AddImage(const Node& parent, std::string name, const Handle<Sprite>& sprite, const Spot& spot,
                       Color color) {
    return AddBox(parent, std::move(name), spot)->object().AddComponent<Image>([&](Image& image) {
        image.sprite = sprite;
        // The sprite may be null, so it is tested before its border is read.
        image.type = sprite && sprite->border != Vec4(0) ? ImageType::Sliced : ImageType::Simple;
        image.color = color;
        image.raycastTarget = false;
    });
}

Handle<Image> AddRounded(const Node& parent, std::string name, const Spot& spot, float cornerRadius, Color color) {
    Handle<Image> image = AddImage(parent, std::move(name), Sprites::Get(Element::Rounded), spot, color);
    // Scales the sprite's border to the wanted radius: a border of 40 and a radius of 20 would
    // give 0.5. The sprite must have a border, or this divides by zero.
    image->borderScale = cornerRadius / image->sprite->border.x;
    return image;
}

Handle<Text> AddLabel(const Node& parent, std::string name, std::string text, float fontSize, const Spot& spot,
                      Color color) {
    return AddBox(parent, std::move(name), spot)->object().AddComponent<Text>([&](Text& label) {
        label.text = std::move(text);
        label.fontSize = fontSize;
        label.color = color;
        label.shrinkToFit = true;
        label.sprites = {Sprites::Get(Icon::Coin)};
        // Small type gets an outline that is wider for its size, so that it does not become too
        // thin to see.
        label.outlineWidth = fontSize < 30 ? 0.12f : 0.1f;
        label.outlineColor = kInkColor;
        label.shadowColor = kInkColor;
    });
}

Handle<Text> AddParagraph(const Node& parent, std::string text, const Spot& spot) {
    return AddBox(parent, "Paragraph", spot)->object().AddComponent<Text>([&](Text& label) {
        label.text = std::move(text);
        label.fontSize = 22;
        label.lineSpacing = 1.2f;
        label.color = Color::Hex(0x4a5390);
        label.wrap = true;
        label.shrinkToFit = true;
    });
}

Node AddPlate(const Node& parent, std::string name, Tone tone, const Spot& spot, float cornerRadius) {
    Node plate = AddBox(parent, std::move(name), spot);
    UIButtonStyler::AddPlate(plate->object(), Style(tone), cornerRadius);
    // The styler has put an Image on the object by now, and this line relies on it.
    plate->object().GetComponent<Image>()->raycastTarget = false;
    return plate;
}

Handle<ElasticScale> AddSpring(SceneObject& element, float kick) {
    return element.AddComponent<ElasticScale>([&](ElasticScale& spring) { spring.popScaleVel = kick; });
}

Handle<UIButton> MakeButton(SceneObject& element) {
    // The element must already have an Image, as this goes straight through the result.
    element.GetComponent<Image>()->raycastTarget = true;
    const Handle<ElasticScale> spring = AddSpring(element);
    return element.AddComponent<UIButton>([&](UIButton& button) {
        button.elasticScale = spring;
        button.pointerDownClip = Sounds::ButtonDown();
        button.pointerUpClip = Sounds::ButtonUp();
    });
}

Handle<UIButton> AddButton(const Node& parent, std::string name, Tone tone, const Spot& spot) {
    // The radius grows with the height up to 20: a height of 62 gives 17.36, and from about 71.4
    // on the cap holds.
    return MakeButton(AddPlate(parent, std::move(name), tone, spot, std::min(0.28f * spot.size.y, 20.0f))->object());
}

Handle<UIButton> AddButton(const Node& parent, std::string name, Tone tone, const Spot& spot, Icon icon,
                           std::string caption) {
    Handle<UIButton> button = AddButton(parent, std::move(name), tone, spot);
    const float height = spot.size.y;
    // Half the lip's share moves the content from the middle of the whole plate to the middle of
    // the face.
    const float lift = height * kLipShare / 2;
    const Vec2 iconSize(0.64f * height);
    if (caption.empty()) {
        AddImage(NodeOf(button), "Icon", Sprites::Get(icon), {kCentre, {0, lift}, iconSize});
        return button;
    }
    // Sizes follow from the height. For a spot of 210 by 64, the icon is 41 wide and centred 35.8
    // from the left edge. The caption is 210 - 80 = 130 wide and centred 21.8 right of the middle,
    // so it starts about 5 after the icon and ends 18 before the right edge. A button narrower
    // than 1.25 times its height has no room for a caption.
    AddImage(NodeOf(button), "Icon", Sprites::Get(icon), {kLeftEdge, {0.56f * height, lift}, iconSize});
    AddLabel(NodeOf(button), "Caption", std::move(caption), 0.48f * height,
             {kCentre, {0.34f * height, lift}, {spot.size.x - 1.25f * height, height}});
    return button;
}

Handle<Image> AddScrim(const Node& parent, float opacity) {
    Handle<Image> scrim = AddImage(parent, "Scrim", nullptr, kWhole, kInkColor.WithAlpha(opacity));
    // AddImage has turned touches off, and without them the scrim would only darken.
    scrim->raycastTarget = true;
    scrim->object().AddComponent<SafeAreaIgnorer>();
    return scrim;
}

Node AddDialog(const Node& parent, std::string title, Tone bannerTone, Vec2 size) {
    Node dialog = AddPlate(parent, "Dialog", Tone::Paper, {kCentre, {0, 0}, size}, 28);
    dialog->object().GetComponent<Image>()->raycastTarget = true;
    // Centred 2 below the panel's top edge, the banner of 64 reaches 30 above it. A panel 360 wide
    // gets a banner of 296 and a title of 264.
    const Node banner = AddPlate(dialog, "Banner", bannerTone, {kTop, {0, -2}, {size.x - 64, 64}});
    AddLabel(banner, "Title", std::move(title), 33, {kCentre, {0, 3}, {size.x - 96, 50}});
    return dialog;
}

}  // namespace vantrel::Theme
