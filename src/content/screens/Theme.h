/// The look of the interface: its colours, and the labels, plates, buttons and dialogs that screens are put together
/// from. Lengths are in canvas units. Every function adds a last child to `parent`, and nothing that it adds catches
/// touches unless it is a button, a dialog or a scrim.
#pragma once

#include <string>

#include "content/sprites/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/widgets/UIButton.h"

namespace vantrel::Theme {

using Node = Handle<RectTransform>;

/// Every screen is laid out to fit this. A screen of another shape adds room along one axis.
constexpr Vec2 kCanvasSize{450, 800};

constexpr Color kInkColor = Color::Hex(0x1b1f4b);
constexpr Color kGoldColor = Color::Hex(0xffdd3c);
constexpr Color kMistColor = Color::Hex(0xd5e2fa);

/// The colours of plates. Green goes ahead, pink stands for an advert, red destroys and grey is out of reach.
enum class Tone { Green, Blue, Orange, Purple, Pink, Red, Grey, Paper, Night };

Handle<UIButtonStyle> Style(Tone tone);

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kLeftEdge{0, 0.5f};
constexpr Vec2 kRightEdge{1, 0.5f};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};

/// Where an element lies: its centre at `position` from a point of its parent.
struct Spot {
    Vec2 anchor = kCentre;
    Vec2 position;
    Vec2 size;  ///< zero fills the parent
};

/// Fills the parent.
constexpr Spot kWhole{kCentre, {0, 0}, {0, 0}};

/// Makes a root object with a RectTransform an overlay canvas.
Node MakeCanvas(SceneObject& root, int sortingOrder = 0);

Node AddBox(const Node& parent, std::string name, const Spot& spot = kWhole);
/// Without a sprite, a plain rectangle. A sprite with borders is sliced.
Handle<Image> AddImage(const Node& parent, std::string name, const Handle<Sprite>& sprite, const Spot& spot,
                       Color color = kWhite);
/// A flat rectangle with round corners.
Handle<Image> AddRounded(const Node& parent, std::string name, const Spot& spot, float cornerRadius, Color color);
/// Chunky outlined type that shrinks to fit its spot. Its first inline sprite is the coin.
Handle<Text> AddLabel(const Node& parent, std::string name, std::string text, float fontSize, const Spot& spot,
                      Color color = kWhite);
/// Plain dark type that wraps, for sentences on paper.
Handle<Text> AddParagraph(const Node& parent, std::string text, const Spot& spot);
/// A two-tone plate with a lip and a shadow.
Node AddPlate(const Node& parent, std::string name, Tone tone, const Spot& spot, float cornerRadius = 18);

/// Gives an element a spring; `kick` is how hard it pops, 1/s.
Handle<ElasticScale> AddSpring(SceneObject& element, float kick = 6);
/// Makes an element that catches touches a button, with its spring and its sounds.
Handle<UIButton> MakeButton(SceneObject& element);
/// A plate with nothing on it.
Handle<UIButton> AddButton(const Node& parent, std::string name, Tone tone, const Spot& spot);
/// An icon and, beside it, a caption, if there is one.
Handle<UIButton> AddButton(const Node& parent, std::string name, Tone tone, const Spot& spot, Icon icon,
                           std::string caption = {});

/// Darkens the whole screen, beyond the safe area too, and keeps touches from what lies beneath.
Handle<Image> AddScrim(const Node& parent, float opacity = 0.6f);
/// A paper panel in the middle of its parent, with a title on a banner that straddles its top edge.
Node AddDialog(const Node& parent, std::string title, Tone bannerTone, Vec2 size);

/// The rect transform of a component's object.
template <class T>
Node NodeOf(const Handle<T>& component) {
    return RectTransform::Of(component->object());
}

inline Node NodeOf(const Component& component) {
    return RectTransform::Of(component.object());
}

}  // namespace vantrel::Theme
