/*
 * Draws two boxes, one in front of the other, into a 60 by 60 picture and samples it from the
 * middle outwards: near box, far box, outline, clear corner.
 */
#include "content/models/ModelBuilder.h"
#include "content/models/Portrait.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

TEST(PortraitTest, ShowsTheNearestFacesInsideAnInkOutlineOnClear) {
    constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kInk{0.1f, 0.1f, 0.1f, 1};
    const ModelBuilder model;
    // This box fills z from 0 to 2 and the red one -1.5 to -0.5, so red is the nearer for a view
    // along positive z.
    model.Painted(kBlue).At({0, 0, 1}).Box({2, 2, 2});
    model.Painted(kRed).At({0, 0, -1}).Box({1, 1, 1});
    const Bitmap picture = DrawPortrait(model, kIdentity, {60, 60}, kInk);

    const Color middle = picture.GetPixel(30, 30);
    EXPECT_GT(middle.r, 0.6f);
    EXPECT_LT(middle.b, 0.1f);
    // Columns 8 and 51 mirror each other, beyond the small box but within the large one. The loose
    // limits leave room for shading.
    for (const int x : {8, 51}) {
        const Color beside = picture.GetPixel(x, 30);
        EXPECT_GT(beside.b, 0.6f) << x;
        EXPECT_LT(beside.r, 0.1f) << x;
    }
    for (const int x : {1, 58}) {
        const Color outline = picture.GetPixel(x, 30);
        EXPECT_EQ(outline.a, 1) << x;
        EXPECT_NEAR(outline.g, kInk.g, 0.01f) << x;
    }
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(59, 0), std::pair(0, 59), std::pair(59, 59)}) {
        EXPECT_EQ(picture.GetPixel(x, y).a, 0) << x << ", " << y;
    }
}

}  // namespace
}  // namespace vantrel
