#include "content/sprites/Sprites.h"

#include "content/sprites/Paintings.h"
#include "engine/core/Resources.h"
#include "engine/gfx/Texture.h"

namespace vantrel {
namespace {

constexpr float kStickerSize = 104;  ///< painter's units, with room for the outline
/// Sharp at the size of a shop card's picture on a screen 1440 pixels wide.
constexpr float kPixelsPerUnit = 3;
/// Backdrops are soft and large, and make do with fewer pixels.
constexpr float kMaxPixelsAcross = 1400;

template <class Paint>
Handle<Sprite> Shared(const std::string& name, Vec2 size, Vec4 border, Paint paint) {
    return Resources::Shared<Sprite>(name, [&] {
        Painter painter(size, std::min(kPixelsPerUnit, kMaxPixelsAcross / size.x));
        paint(painter);
        const Handle<Sprite> sprite = Create<Sprite>(Create<Texture2D>(painter.Pixels(), name, true));
        sprite->SetName(name);
        sprite->size = size;
        sprite->border = border;
        return sprite;
    });
}

template <class Id>
Handle<Sprite> SharedSticker(std::string_view family, Id id, void (*paint)(Painter&, Id)) {
    return Shared(fmt::format("Sprites/{}/{}", family, static_cast<int>(id)), Vec2(kStickerSize), {}, [&](Painter& p) {
        p.At({kStickerSize / 2, kStickerSize / 2 - 1}, 1, 0, [&] { p.Sticker([&] { paint(p, id); }); });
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
    return SharedSticker("Icon", icon, PaintIcon);
}

Handle<Sprite> Sprites::Get(Treasure treasure) {
    return SharedSticker("Treasure", treasure, PaintTreasure);
}

Handle<Sprite> Sprites::Get(Element element) {
    const ElementDesign design = DesignOf(element);
    return Shared(fmt::format("Sprites/Element/{}", static_cast<int>(element)), design.size, design.border,
                  design.paint);
}

std::vector<Handle<Sprite>> Sprites::IncomeTiers() {
    return Treasures(Treasure::Coins, Treasure::Crown);
}

std::vector<Handle<Sprite>> Sprites::RepeatingIncomeTiers() {
    return Treasures(Treasure::Emerald, Treasure::Diamond);
}

}  // namespace vantrel
