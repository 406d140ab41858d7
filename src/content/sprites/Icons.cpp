/*
 * Paints the game's icons around the origin, with y pointing down, mostly within 45 units of it
 * either way. PaintIcon chooses the painting, and the coin, the gem and the car come from the
 * shared motifs. Parts are laid from back to front, so many of them run on beneath the next one to
 * hide a joint; reordering the calls would expose those ends.
 */
#include "content/sprites/Motifs.h"
#include "content/sprites/Paintings.h"

namespace vantrel {

using namespace Motifs;

namespace {

void Fork(Painter& p) {
    // The band goes behind the fork. Its curve sags to -13.5 in the middle, which is where the
    // gold pouch is laid over it at the end.
    p.Rod(Shape::From({-27, -27}).Bend({0, 0}, {27, -27}), 5, kRed);
    const Shape fork = Shape::From({-27, -35}).Bend({-28, 16}, {28, 16}, {27, -35});
    // Starts inside the thickness of the fork, whose curve bottoms out at 3.25, so that there is
    // no gap at the joint.
    const Shape handle = Shape::Line({{0, 5}, {0, 35}});
    p.Rod(fork, 12, kWood);
    p.Stroke(handle, 13, Paint(0xa35f2c));
    p.Rod(Shape::Line({{0, 21}, {0, 34}}), 14, kRed);
    for (const float x : {-27.0f, 27.0f}) {
        // The wrappings are 14 wide on prongs of 12, and centred on -27, the height at which the
        // band is tied.
        p.Part(Shape::Box({x - 7, -31}, {x + 7, -23}, 3), kRed);
    }
    p.Part(Shape::Box({-9, -19}, {9, -9}, 4), kGold);
}

void Rocket(Painter& p) {
    // Drawn upright with the nose at the top, then turned to fly towards the upper right. The
    // flame and the fins come before the hull, which covers their roots.
    p.At({1, -1}, 1, 45, [&] {
        p.Part(Shape::From({-10, 24}).Bend({-13, 40}, {0, 53}).Bend({13, 40}, {10, 24}).Close(),
               Paint(0xffd23e, 0xff6a1f));
        p.Fill(Shape::From({-5, 24}).Bend({-6, 34}, {0, 42}).Bend({6, 34}, {5, 24}).Close(), 0xfff6c2);
        for (const float side : {-1.0f, 1.0f}) {
            p.Part(Shape::Polygon({{side * 12, -2}, {side * 29, 14}, {side * 29, 33}, {side * 10, 21}}, 4), kRed);
        }
        const Shape hull = Shape::From({0, -52})
                               .Bend({24, -30}, {21, 2}, {12, 25})
                               .To({-12, 25})
                               .Bend({-21, 2}, {-24, -30}, {0, -52})
                               .Close();
        p.Part(hull, kPaper);
        p.Within(hull, [&] {
            // The circle's lower edge, at -29, makes the curved border of the red nose; clipping
            // to the hull trims away the rest.
            p.Part(Shape::Circle({0, -62}, 33), kRed);
            p.Fill(Shape::Box({7, -60}, {30, 30}), Paint(kInk).Faded(0.12f));
        });
        // Painted after the clipped shading, which begins at 7 and would otherwise darken the
        // window's right edge at 8.5.
        p.Part(Shape::Circle({0, -10}, 8.5f), kSky);
    });
}

void Advert(Painter& p) {
    const Shape frame = Shape::Box({-42, -32}, {42, 32}, 12);
    p.Part(frame, kPaper);
    p.Part(Shape::Box({-25, -24}, {25, 24}, 6), Paint(0xb983ff, 0x7c45e8));
    for (const float x : {-34.5f, 34.5f}) {
        for (const float y : {-16.0f, 0.0f, 16.0f}) {
            p.Fill(Shape::Box({x - 3, y - 4}, {x + 3, y + 4}, 2), kInk);
        }
    }
    // Reaches further right than left so that it looks centred: the mean of its corners lies at
    // -0.67, close to the middle.
    p.Fill(Shape::Polygon({{-10, -17}, {18, 0}, {-10, 17}}, 5), kChalk);
}

void Gear(Painter& p) {
    std::vector<Vec2> rim;
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = 45.0f * tooth;
        // Corners are added in order of rising angle, or the outline would cross itself. The first
        // tooth gives -15, -9.5, 9.5 and 15 degrees and the next one starts at 30, which leaves a
        // valley of 15 degrees between them.
        rim.insert(rim.end(), {OnCircle({0, 0}, 31, angle - 15), OnCircle({0, 0}, 43, angle - 9.5f),
                               OnCircle({0, 0}, 43, angle + 9.5f), OnCircle({0, 0}, 31, angle + 15)});
    }
    p.Part(Shape::Polygon(rim, 3), kPaper);
    p.Fill(Shape::Circle({0, 0}, 21), Paint(0xa9b9e0, 0xd5e2fa));
    p.Fill(Shape::Circle({0, 0}, 13), kInk);
}

void Arrow(Painter& p, Vec2 forward, Paint paint) {
    // A quarter turn from forward. The corners are given along these two axes, so forward has to
    // have length 1 or the arrow changes size. For up, (0, -1), side is (1, 0): the tip (43, 0)
    // lands on (0, -43) and the corner (0, 40) on (40, 0).
    const Vec2 side(-forward.y, forward.x);
    std::vector<Vec2> corners;
    for (const Vec2& corner :
         {Vec2(43, 0), Vec2(0, 40), Vec2(0, 16), Vec2(-37, 16), Vec2(-37, -16), Vec2(0, -16), Vec2(0, -40)}) {
        corners.push_back(forward * corner.x + side * corner.y);
    }
    p.Part(Shape::Polygon(corners, 6), paint);
}

void Lock(Painter& p) {
    // The shackle's ends run down to 0, behind the body that starts at -8.
    p.Rod(Shape::From({-18, 0}).To({-18, -17}).Bend({-18, -42}, {18, -42}, {18, -17}).To({18, 0}), 10, kSteel);
    p.Part(Shape::Box({-32, -8}, {32, 40}, 10), kGold);
    p.Fill(Shape::Circle({0, 11}, 7.5f), kInk);
    p.Stroke(Shape::Line({{0, 12}, {0, 26}}), 7, kInk);
}

void Speaker(Painter& p) {
    p.Part(Shape::Polygon({{-42, -15}, {-24, -15}, {3, -38}, {3, 38}, {-24, 15}, {-42, 15}}, 5), kPaper);
    // The waves share a centre at the mouth of the horn. The outer one reaches 4 + 35 + 4 = 43,
    // which balances the horn's left edge at -42.
    p.Stroke(Shape::Arc({4, 0}, 18, -40, 40), 8, kPaper);
    p.Stroke(Shape::Arc({4, 0}, 35, -45, 45), 8, kPaper);
}

void BuzzingPhone(Painter& p) {
    p.At({0, 0}, 1, 8, [&] {
        p.Part(Shape::Box({-20, -38}, {20, 38}, 8), kPaper);
        p.Part(Shape::Box({-12, -28}, {12, 21}, 2), kSky);
        p.Fill(Shape::Circle({0, 30.5f}, 3.2f), kInk);
    });
    // Outside the turned block, so the zigzags stay upright while the phone tilts.
    for (const float side : {-1.0f, 1.0f}) {
        p.Stroke(Shape::Line({{side * 34, -19}, {side * 41, -7}, {side * 34, 5}, {side * 41, 17}}), 5.5f, kPaper);
    }
}

void Bin(Painter& p) {
    p.Part(Shape::Box({-11, -41}, {11, -26}, 5), kSteel);
    p.Part(Shape::Polygon({{-29, -20}, {29, -20}, {24, 41}, {-24, 41}}, 7), kPaper);
    // The lid covers both the foot of the handle and the top edge of the body.
    p.Part(Shape::Box({-35, -31}, {35, -18}, 6), kPaper);
    for (const float x : {-13.0f, 0.0f, 13.0f}) {
        // The outer grooves lean inwards with the tapering sides, from 13 to 11.44, and the middle
        // one stays upright.
        p.Stroke(Shape::Line({{x, -4}, {x * 0.88f, 28}}), 4.5f, kInk);
    }
}

void Cross(Painter& p) {
    p.Stroke(Shape::Line({{-27, -27}, {27, 27}}), 22, kPaper);
    p.Stroke(Shape::Line({{27, -27}, {-27, 27}}), 22, kPaper);
}

void Hand(Painter& p) {
    p.At({0, 0}, 0.98f, -14, [&] {
        // One closed outline: up the pointing finger, over three folded knuckles, down to the
        // wrist and back round the thumb.
        p.Part(Shape::From({-14, 7})
                   .To({-14, -36})
                   .Bend({-14, -46}, {1, -46}, {1, -36})
                   .To({1, -14})
                   .Bend({4, -20}, {13, -19}, {14, -11})
                   .Bend({18, -16}, {25, -14}, {26, -6})
                   .Bend({31, -9}, {37, -6}, {37, 2})
                   .Bend({37, 18}, {33, 23}, {28, 31})
                   .To({-8, 31})
                   .Bend({-15, 24}, {-26, 12}, {-31, 4})
                   .Bend({-35, -4}, {-24, -10}, {-14, 7})
                   .Close(),
               kPaper);
        // These points sit on the dips between the fingers in the outline above, so they have to
        // move with it.
        for (const Vec2& knuckle : {Vec2(1.5f, -14), Vec2(14, -11), Vec2(26, -6)}) {
            p.Stroke(Shape::Line({knuckle, knuckle + Vec2(0, 11)}), 2.4f, kInk);
        }
        p.Part(Shape::Box({-11, 30}, {31, 41}, 4), Paint(0x5cc8ff, 0x2a8cf0));
    });
}

void FinishFlag(Painter& p) {
    const auto wave = [](float column, float row) {
        // The ripple depends on the column alone, so the sides of the squares stay upright.
        // Neighbouring squares compute the same shared corners and therefore meet without gaps.
        return Vec2(-27 + 17 * column, -35 + 15.5f * row + 4 * std::sin(column * 1.6f + 3.4f));
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            p.Fill(Shape::Polygon(
                       {wave(column, row), wave(column + 1, row), wave(column + 1, row + 1), wave(column, row + 1)}),
                   (row + column) % 2 == 0 ? kChalk : kRubber);
        }
    }
    p.Rod(Shape::Line({{-31, -36}, {-31, 39}}), 7, kGold);
}

void Planet(Painter& p) {
    // Half of the ring. The curve passes through three quarters of the bulge, so -17 crosses at
    // -12.75, above the middle, and 19 at 14.25, below it.
    const auto ring = [&](float bulge) {
        p.Rod(Shape::From({-41, 0}).Bend({-41, bulge}, {41, bulge}, {41, 0}), 6.5f, kGold);
    };
    const Shape globe = Shape::Circle({0, 0}, 30);
    p.At({0, 0}, 1, -22, [&] {
        // The far half goes before the globe and the near half after it, which makes the ring
        // appear to pass around the planet.
        ring(-17);
        p.Part(globe, Paint(0xc48bff, 0x6d3fe0));
        p.Within(globe, [&] {
            // The bands start and end at 32, outside the globe's radius of 30, so that clipping
            // hides their ends.
            p.Stroke(Shape::From({-32, -17}).Bend({0, -7}, {32, -17}), 6, kChalk.Faded(0.3f));
            p.Stroke(Shape::From({-32, -4}).Bend({0, 6}, {32, -4}), 3, kChalk.Faded(0.2f));
        });
        ring(19);
    });
}

void Star(Painter& p) {
    // A star with its point up reaches 48 above its centre but only 48 cos 36 = 39 below. Setting
    // the centre at 3 evens this out to -45 and 42, before the corners are rounded.
    p.Part(Shape::Star({0, 3}, 48, 25, 5, 7), kGold);
    p.Stroke(Shape::Line({{-26, -8}, {-11, -10.5f}, {-2, -27}}), 4.5f, kGloss);
}

void Speedometer(Painter& p) {
    p.Part(Shape::Circle({0, 0}, 41), kPaper);
    p.Stroke(Shape::Arc({0, 0}, 28, 150, 290), 9, kGreen);
    // Angles run on past 360, so 390 stands for 30. The two arcs together span 120 degrees to
    // either side of straight up.
    p.Stroke(Shape::Arc({0, 0}, 28, 315, 390), 9, kRed);
    // Points to about 308 degrees, into the gap between the green arc's end at 290 and the red
    // one's start at 315.
    p.Stroke(Shape::Line({{0, 2}, {15, -17}}), 7, kInk);
    p.Fill(Shape::Circle({0, 2}, 8), kInk);
}

}  // namespace

// An icon without a case paints nothing.
void PaintIcon(Painter& p, Icon icon) {
    switch (icon) {
        case Icon::Coin: return CoinFace(p);
        case Icon::Gem: return Gem(p, kAmethyst);
        case Icon::Car: return CarProfile(p);
        case Icon::Slingshot: return Fork(p);
        case Icon::Rocket: return Rocket(p);
        case Icon::Advert: return Advert(p);
        case Icon::Settings: return Gear(p);
        case Icon::Back: return Arrow(p, {-1, 0}, kPaper);
        case Icon::Next: return Arrow(p, {1, 0}, kPaper);
        case Icon::Upgrade: return Arrow(p, {0, -1}, kGreen);
        case Icon::Lock: return Lock(p);
        case Icon::Sounds: return Speaker(p);
        case Icon::Haptics: return BuzzingPhone(p);
        case Icon::Reset: return Bin(p);
        case Icon::Close: return Cross(p);
        case Icon::Hand: return Hand(p);
        case Icon::Finish: return FinishFlag(p);
        case Icon::Universe: return Planet(p);
        case Icon::Star: return Star(p);
        case Icon::Speed: return Speedometer(p);
    }
}

}  // namespace vantrel
