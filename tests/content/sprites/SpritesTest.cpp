/*
 * Checks the pixels of painted pictures: first the alpha and row order that the painter hands out,
 * then that each sticker fits inside its texture.
 */
#include "content/sprites/Painter.h"
#include "content/sprites/Sprites.h"
#include "engine/gfx/Texture.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using SpritesTest = EngineTest;

TEST_F(SpritesTest, PaintingsComeOutWithStraightAlphaAndTheirBottomRowFirst) {
    Painter painter({2, 2}, 2);
    // The canvas is 4 by 4 pixels and the box covers its upper half, as the painter's y runs
    // downwards.
    painter.Fill(Shape::Box({0, 0}, {2, 1}), Paint(0xff8000).Faded(0.5f));
    const Bitmap pixels = painter.Pixels();
    // Row 3 is the top. Premultiplied colour would read (0.5, 0.25, 0) here.
    EXPECT_THAT(pixels.GetPixel(1, 3).Rgba(), IsNear(Vec4(1, 0.5f, 0, 0.5f), 0.01f));
    // Clear pixels are expected to be white, not black, beneath their zero alpha.
    EXPECT_EQ(pixels.GetPixel(1, 0), kWhite.WithAlpha(0));
}

TEST_F(SpritesTest, NoStickerIsCutOffByTheEdgeOfItsPicture) {
    std::vector<Handle<Sprite>> stickers;
    // Both loops rely on values that run from 0 without gaps up to the one named. An icon added
    // after Speed would go unchecked.
    for (int i = 0; i <= static_cast<int>(Icon::Speed); ++i) stickers.push_back(Sprites::Get(Icon{i}));
    for (int i = 0; i <= static_cast<int>(Treasure::Diamond); ++i) stickers.push_back(Sprites::Get(Treasure{i}));

    for (size_t index = 0; index < stickers.size(); ++index) {
        const Bitmap& pixels = stickers[index]->texture.As<Texture2D>()->Pixels();
        // The width also serves as the last row, so the pictures have to be square.
        const int last = pixels.Width() - 1;
        float edge = 0;
        for (int i = 0; i <= last; ++i) {
            edge = std::max({edge, pixels.GetPixel(i, 0).a, pixels.GetPixel(i, last).a, pixels.GetPixel(0, i).a,
                             pixels.GetPixel(last, i).a});
        }
        EXPECT_EQ(edge, 0) << "sticker " << index;
        // An empty picture would pass the edge check, so the centre must be opaque.
        EXPECT_EQ(pixels.GetPixelBilinear(0.5f, 0.5f).a, 1) << "sticker " << index;
    }
}

}  // namespace
}  // namespace vantrel
