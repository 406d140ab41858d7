/*
 * Draws the treasures from the shared motifs and plain shapes, picked by PaintTreasure. Overlap
 * carries the depth: what lies behind is painted first and later parts hide the joints, so the
 * order of calls is part of the picture. CoinAt and GemAt place a motif at a given size through
 * Painter::At, and the two chests share a lid and a front, with their contents painted in between.
 * The functions keep no state, which lets Painter::Sticker run them several times over.
 */
#include "content/sprites/Motifs.h"
#include "content/sprites/Paintings.h"

namespace vantrel {

using namespace Motifs;

namespace {

void CoinAt(Painter& p, Vec2 centre, float radius, float degrees) {
    // CoinFace has a radius of 42, so a radius of 21 gives a scale of 0.5; At still keeps the ink
    // line at its full width.
    p.At(centre, radius / 42, degrees, [&] { CoinFace(p); });
}

void GemAt(Painter& p, Vec2 centre, float radius, float degrees, GemColors colors) {
    p.At(centre, radius / 42, degrees, [&] { Gem(p, colors); });
}

void CoinStack(Painter& p, Vec2 foot, int count) {
    for (int i = 0; i < count; ++i) {
        // Coins rise 10 units at a time and shift 1 unit left or right by turns. The lowest is
        // painted first, so the next covers part of its face; with a count of 5 the last sits 40
        // above the foot.
        p.At(foot + Vec2(i % 2 == 0 ? -1 : 1, -10 * i), 1, 0, [&] {
            p.Part(Shape::From({-19, -8})
                       .Bend({-19, -18}, {19, -18}, {19, -8})
                       .To({19, 0})
                       .Bend({19, 10}, {-19, 10}, {-19, 0})
                       .Close(),
                   kDeepGold);
            p.Fill(Shape::Ellipse({0, -8}, {19, 7.5f}), Paint(0xfff08a, 0xffcf33));
            p.Fill(Shape::Ellipse({0, -8}, {11, 3.8f}), 0xf9b425);
        });
    }
}

void Coins(Painter& p) {
    CoinAt(p, {15, -12}, 27, 15);
    CoinAt(p, {-12, 11}, 30, -10);
}

void Stacks(Painter& p) {
    CoinStack(p, {2, 14}, 5);
    CoinStack(p, {-22, 32}, 3);
    CoinAt(p, {22, 20}, 21, 12);
}

void Banknotes(Painter& p) {
    for (const float turn : {-24.0f, -7.0f, 10.0f}) {
        // One number sets both turn and height: -24 gives y -11.2 and 10 gives y 7.5, so the notes
        // fan out downwards with the last in front.
        p.At({0, turn * 0.55f + 2}, 1, turn, [&] {
            p.Part(Shape::Box({-38, -20}, {38, 20}, 4), kGreen);
            p.Stroke(Shape::Box({-32, -14}, {32, 14}, 5), 2, kGloss);
            p.Fill(Shape::Circle({0, 0}, 11.5f), 0x1f9140);
            p.Fill(Shape::Star({0, 0.5f}, 9.5f, 4.8f, 5, 1.5f), 0xdcffc4);
        });
    }
    CoinAt(p, {26, 26}, 15, 0);
}

void Bag(Painter& p) {
    constexpr Paint kCloth{0xf2c184, 0xc4803e};
    p.Part(Shape::Polygon({{-11, -20}, {-23, -42}, {-7, -37}, {1, -43}, {9, -37}, {23, -42}, {11, -20}}, 4), kCloth);
    p.Part(Shape::From({-12, -21})
               .Bend({-44, 0}, {-50, 41}, {-14, 41})
               .To({14, 41})
               .Bend({50, 41}, {44, 0}, {12, -21})
               .Close(),
           kCloth);
    // The band covers the seam where the neck, ending at y -20, meets the body, starting at y -21.
    p.Rod(Shape::Line({{-13, -21}, {13, -21}}), 7, kRed);
    CoinAt(p, {0, 14}, 18, 0);
}

void Ingots(Painter& p) {
    // The upper bar comes last: its foot at y 3 overlaps the tops of the lower two at y 2.
    for (const Vec2& centre : {Vec2(-22, 19), Vec2(22, 19), Vec2(0, -11)}) {
        p.At(centre, 1, 0, [&] {
            const Shape bar = Shape::Polygon({{-12, -17}, {12, -17}, {17, -7}, {22, 14}, {-22, 14}, {-17, -7}}, 3);
            p.Part(bar, Paint(0xffd338, 0xf29a14));
            p.Within(bar, [&] {
                p.Fill(Shape::Box({-22, -18}, {22, -7}), 0xfff3a0);
                p.Fill(Shape::Polygon({{-8, -7}, {-1, -7}, {-9, 14}, {-16, 14}}), kChalk.Faded(0.35f));
            });
        });
    }
    Glint(p, {27, -25}, 12);
}

void OpenLid(Painter& p) {
    p.Part(Shape::Polygon({{-33, 2}, {-39, -38}, {39, -38}, {33, 2}}, 10), kWood);
    p.Fill(Shape::Polygon({{-27, 2}, {-31, -31}, {31, -31}, {27, 2}}, 6), Paint(0x6b3620, 0x3f2030));
}

void ChestFront(Painter& p) {
    const Shape box = Shape::Polygon({{-40, 2}, {40, 2}, {37, 39}, {-37, 39}}, 5);
    p.Part(box, kWood);
    // The side bands reach x -44 and 44, past the box, so the clip cuts off their outer ink lines
    // and keeps the inner ones.
    p.Within(box, [&] {
        p.Stroke(Shape::Line({{-40, 24}, {40, 24}}), 1.6f, 0x7d4420);
        p.Part(Shape::Box({-44, 0}, {-29, 44}), kGold);
        p.Part(Shape::Box({29, 0}, {44, 44}), kGold);
        p.Part(Shape::Box({-44, 0}, {44, 10}), kGold);
    });
    p.Part(Shape::Box({-8, 5}, {8, 24}, 5), kSteel);
    p.Fill(Shape::Circle({0, 14}, 3.2f), kInk);
}

void Chest(Painter& p) {
    OpenLid(p);
    CoinAt(p, {0, -16}, 13, 10);
    CoinAt(p, {-21, -5}, 13, -20);
    CoinAt(p, {22, -5}, 13, 20);
    GemAt(p, {0, -3}, 14, -8, kRuby);
    // Goes on last to hide the lower parts of the treasure, such as the side coins, which reach
    // down to y 8 while the front starts at y 2.
    ChestFront(p);
}

void EmptyChest(Painter& p) {
    // Matches the top left corner of the dark opening in OpenLid; the two must change together, or
    // the lines drawn from it leave that corner.
    const Vec2 corner(-31, -31);
    OpenLid(p);
    for (const float angle : {12.0f, 42.0f, 72.0f}) {
        p.Stroke(Shape::Line({corner, OnCircle(corner, 27, angle)}), 1.1f, kGloss);
    }
    for (const float radius : {10.0f, 17.0f, 24.0f}) {
        p.Stroke(
            Shape::Line({OnCircle(corner, radius, 12), OnCircle(corner, radius, 42), OnCircle(corner, radius, 72)}),
            1.1f, kGloss);
    }
    ChestFront(p);
}

void Gems(Painter& p) {
    GemAt(p, {-21, -16}, 22, -22, kRuby);
    GemAt(p, {21, -16}, 22, 22, kEmerald);
    GemAt(p, {0, 12}, 31, 0, kDiamond);
}

void Trophy(Painter& p) {
    for (const float side : {-1.0f, 1.0f}) {
        p.Rod(Shape::From({side * 24, -28}).Bend({side * 48, -34}, {side * 42, 0}, {side * 16, 2}), 6, kDeepGold);
    }
    // The cup's curve reaches down only to y 11.25 and the base starts at y 28, so the stem runs
    // under both, from y 5 to y 30, and leaves no gap.
    p.Part(Shape::Polygon({{-5, 5}, {5, 5}, {9, 30}, {-9, 30}}), kDeepGold);
    p.Part(Shape::From({-27, -39}).To({27, -39}).Bend({29, 28}, {-29, 28}, {-27, -39}).Close(), kGold);
    p.Part(Shape::Box({-23, 28}, {23, 41}, 4), kWood);
    p.Fill(Shape::Star({0, -16}, 15, 7.5f, 5, 2), kChalk);
    p.Stroke(Shape::From({-20, -32}).Bend({-20, -16}, {-15, -6}), 3.5f, kGloss);
}

void Crown(Painter& p) {
    p.Part(Shape::Polygon({{-32, 28}, {-38, -20}, {-17, -1}, {0, -32}, {17, -1}, {38, -20}, {32, 28}}, 3), kGold);
    for (const Vec2& tip : {Vec2(-37, -20), Vec2(0, -32), Vec2(37, -20)}) {
        p.Part(Shape::Circle(tip, 6), kPaper);
    }
    p.Part(Shape::Box({-35, 24}, {35, 36}, 5), kDeepGold);
    GemAt(p, {0, 8}, 12, 0, kRuby);
}

void GreatGem(Painter& p, GemColors colors) {
    Gem(p, colors);
    // The glints stick out past the stone, so they also widen a sticker's ink outline.
    Glint(p, {26, -27}, 14);
    Glint(p, {-28, 24}, 9);
}

}  // namespace

void PaintTreasure(Painter& p, Treasure treasure) {
    switch (treasure) {
        case Treasure::EmptyChest: return EmptyChest(p);
        case Treasure::Coins: return Coins(p);
        case Treasure::Stacks: return Stacks(p);
        case Treasure::Banknotes: return Banknotes(p);
        case Treasure::Bag: return Bag(p);
        case Treasure::Ingots: return Ingots(p);
        case Treasure::Chest: return Chest(p);
        case Treasure::Gems: return Gems(p);
        case Treasure::Trophy: return Trophy(p);
        case Treasure::Crown: return Crown(p);
        case Treasure::Emerald: return GreatGem(p, kEmerald);
        case Treasure::Ruby: return GreatGem(p, kRuby);
        case Treasure::Diamond: return GreatGem(p, kDiamond);
    }
}

}  // namespace vantrel
