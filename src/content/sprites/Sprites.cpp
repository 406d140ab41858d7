#include "content/sprites/Sprites.h"

#include <fmt/format.h>

#include "content/screens/Theme.h"
#include "content/sprites/Paintings.h"
#include "engine/core/Resources.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/Screen.h"

namespace vantrel {
namespace {

constexpr float kStickerSize = 104;  ///< painter's units, with room for the outline
/// Enough for a screen 1440 pixels wide, at a picture's natural size.
constexpr float kPixelsPerUnit = 3;
constexpr float kWidestScreen = 1440;
/// Treasures are also shown at twice theirs.
constexpr float kTreasurePixelsPerUnit = 4.5f;
/// Backdrops are soft and large, and make do with fewer pixels.
constexpr float kMaxPixelsAcross = 1400;
/// A narrower screen gets pictures with fewer pixels, but still this many times those that it shows of them, so that
/// they stay sharp between pixels and a little larger than their natural size.
constexpr float kDensityHeadroom = 1.5f;

/// The share of their pixels that pictures are painted with for the screen at hand.
float ScreenDensity() {
    const Vec2 fits = Screen::Size() / Theme::kCanvasSize;
    const float shown = std::min(fits.x, fits.y);
    const float widest = kWidestScreen / Theme::kCanvasSize.x;
    return shown > 0 ? std::min(1.0f, kDensityHeadroom * shown / widest) : 1.0f;
}

Handle<Sprite> CreateSprite(const Painter& painter, Vec2 size) {
    const Handle<Texture2D> picture = Create<Texture2D>(painter.Pixels(), "Sprite", true);
    picture->readable = false;
    Handle<Sprite> sprite = Create<Sprite>(picture);
    sprite->size = size;
    return sprite;
}

template <class Id>
std::string ResourceName(Id id) {
    return fmt::format("Sprites/{}/{}", TypeName(typeid(Id)), static_cast<int>(id));
}

template <class Id>
Handle<Sprite> SharedSticker(Id id, void (*paint)(Painter&, Id), float pixelsPerUnit) {
    return Resources::Shared<Sprite>(ResourceName(id), [&] {
        Painter p(Vec2(kStickerSize), pixelsPerUnit * ScreenDensity());
        p.At({kStickerSize / 2, kStickerSize / 2 - 1}, 1, 0, [&] { p.Sticker([&] { paint(p, id); }); });
        return CreateSprite(p, Vec2(kStickerSize));
    });
}

std::vector<Handle<Sprite>> Treasures(Treasure first, Treasure last) {
    std::vector<Handle<Sprite>> sprites;
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
        sprites.push_back(Sprites::Get(static_cast<Treasure>(i)));
    }
    return sprites;
}

}  // namespace

Handle<Sprite> Sprites::Get(Icon icon) {
    return SharedSticker(icon, PaintIcon, kPixelsPerUnit);
}

Handle<Sprite> Sprites::Get(Treasure treasure) {
    return SharedSticker(treasure, PaintTreasure, kTreasurePixelsPerUnit);
}

Handle<Sprite> Sprites::Get(Element element) {
    return Resources::Shared<Sprite>(ResourceName(element), [&] {
        const ElementDesign design = DesignOf(element);
        Painter painter(design.size, std::min(kPixelsPerUnit, kMaxPixelsAcross / design.size.x) * ScreenDensity());
        design.paint(painter);
        Handle<Sprite> sprite = CreateSprite(painter, design.size);
        sprite->border = design.border;
        return sprite;
    });
}

std::vector<Handle<Sprite>> Sprites::IncomeTiers() {
    return Treasures(Treasure::Coins, Treasure::Crown);
}

std::vector<Handle<Sprite>> Sprites::RepeatingIncomeTiers() {
    return Treasures(Treasure::Emerald, Treasure::Diamond);
}

}  // namespace vantrel
