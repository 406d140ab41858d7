/*
 * Paints the interface's plain shapes and larger pictures, and pairs each with the size of its
 * canvas. DesignOf chooses the design for an element and returns its painting as a function that
 * draws when it is handed a Painter. Coordinates count from the top left corner with y pointing
 * down, and angles run clockwise from the right, in degrees. Later strokes cover earlier ones, so
 * the order of the calls in a painting is its depth.
 */
#include "content/sprites/Motifs.h"
#include "content/sprites/Paintings.h"

namespace vantrel {

using namespace Motifs;

namespace {

void Rays(Painter& p) {
    const Vec2 centre(128, 128);
    p.Vignetted(centre, 128, [&] {
        // Twelve rays 30 degrees apart and 15 wide leave gaps as wide as the rays. The triangles
        // reach 140, and even the middle of their straight outer edge lies 138.8 from the centre,
        // beyond the vignette's radius of 128.
        for (int ray = 0; ray < 12; ++ray) {
            p.Fill(
                Shape::Polygon({centre, OnCircle(centre, 140, 30.0f * ray), OnCircle(centre, 140, 30.0f * ray + 15)}),
                kChalk);
        }
    });
}

void TyreTrack(Painter& p) {
    p.Fill(Shape::Polygon({{26, 2}, {438, 2}, {414, 138}, {2, 138}}, 8), kChalk);
    p.Erase([&] {
        // The notches start outside the shape, at -2 and 142, so that they cut right through its
        // edges. Those at the top stand 24 to the right of those at the bottom, which is also the
        // slant of the ends, from 26 to 2.
        for (float x = 0; x < 450; x += 22) {
            p.Stroke(Shape::Line({{x + 16, -2}, {x + 25, 13}}), 7, kChalk);
            p.Stroke(Shape::Line({{x - 8, 142}, {x + 1, 127}}), 7, kChalk);
        }
    });
}

void Dial(Painter& p) {
    const Vec2 centre(64, 64);
    p.Fill(Shape::Circle(centre, 63), kInk);
    p.Fill(Shape::Circle(centre, 60), kPaper);
    p.Fill(Shape::Circle(centre, 56), Paint(0x232860, 0x39418f));
    // The track spans 270 degrees and leaves a quarter open at the bottom. With a width of 11 it
    // covers radii 41.5 to 52.5, inside the face's 56 and clear of the ticks, which end at 38.5.
    p.Stroke(Shape::Arc(centre, 47, 135, 405), 11, 0x14173a);
    // Eleven ticks make ten intervals of 27 degrees, so the first and the last fall on the ends of
    // the track.
    for (int tick = 0; tick <= 10; ++tick) {
        const float angle = 135 + 27.0f * tick;
        p.Stroke(Shape::Line({OnCircle(centre, 35.5f, angle), OnCircle(centre, 38.5f, angle)}), 1.6f, kGloss);
    }
}

/// Green to red, clockwise from the bottom; drawn turned, so that a radial fill from the bottom follows the dial.
void DialSweep(Painter& p) {
    constexpr int kSteps = 90;
    for (int step = 0; step < kSteps; ++step) {
        // Dividing by one less than the count makes the last step reach exactly 1. Red rises
        // during the first half and green falls during the second, so the middle is yellow: step 0
        // gives 90 and 230, step 45 gives 255 and 228, step 89 gives 255 and 70.
        const float t = static_cast<float>(step) / (kSteps - 1);
        const auto red = static_cast<uint32_t>(glm::mix(90.0f, 255.0f, std::min(2 * t, 1.0f)));
        const auto green = static_cast<uint32_t>(glm::mix(230.0f, 70.0f, std::max(2 * t - 1, 0.0f)));
        // The 90 steps cover 94 to 356.8 degrees. Turned by 45 they lie at 139 to 401.8, just
        // inside the track of Dial, and the width of 8 leaves 1.5 of that track showing on either
        // side.
        p.Stroke(Shape::Arc({64, 64}, 47, 94 + 2.92f * step, 94 + 2.92f * (step + 1)), 8,
                 red << 16 | green << 8 | 0x46);
    }
}

void JoystickBase(Painter& p) {
    const Vec2 centre(64, 64);
    p.Fill(Shape::Circle(centre, 61), Paint(kInk).Faded(0.4f));
    // Covers radii 58 to 62, so the rim hides the edge of the fill at 61.
    p.Stroke(Shape::Circle(centre, 60), 4, kChalk.Faded(0.9f));
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The chevron is drawn once, pointing right, in coordinates relative to the centre, and
        // turned for the other directions.
        p.At(centre, 1, turn, [&] { p.Stroke(Shape::Line({{43, -7}, {50, 0}, {43, 7}}), 4, kChalk.Faded(0.85f)); });
    }
}

void JoystickKnob(Painter& p) {
    p.Sticker([&] { p.Fill(Shape::Circle({36, 35}, 29), kPaper); });
    p.Fill(Shape::Circle({36, 35}, 19), Paint(0xc3d2f2, 0xffffff));
}

void Cloud(Painter& p) {
    // The box reaches down to 62 and the circles no lower than 55, so the base stays flat. One
    // colour throughout makes the parts merge.
    p.Fill(Shape::Box({4, 34}, {124, 62}, 14), kChalk);
    p.Fill(Shape::Circle({38, 36}, 18), kChalk);
    p.Fill(Shape::Circle({68, 29}, 26), kChalk);
    p.Fill(Shape::Circle({96, 38}, 16), kChalk);
}

void Stars(Painter& p) {
    // The plastic-number sequence spreads points evenly without looking like a grid.
    for (int i = 1; i <= 90; ++i) {
        const Vec2 spread = glm::fract(Vec2(0.7548777f, 0.5698403f) * static_cast<float>(i));
        // The spread covers 20 to 492 and the jitter adds at most 12 either way, so centres stay
        // within 8 to 504. The largest glint, of size 7, therefore still fits the canvas of 512.
        const Vec2 at = Vec2(20, 20) + spread * 472.0f + 12.0f * Vec2(std::sin(i * 12.9f), std::cos(i * 7.3f));
        if (i % 9 == 0) {
            Glint(p, at, 4.0f + i % 4);
        } else {
            // Size repeats every 4 stars and brightness every 5, so a pairing returns only after
            // 20.
            p.Fill(Shape::Circle(at, 0.8f + 0.35f * (i % 4)), kChalk.Faded(0.35f + 0.15f * (i % 5)));
        }
    }
}

void Pine(Painter& p, Vec2 foot, float scale) {
    // The origin is the foot of the trunk, so a tree stands where it is placed at any scale. The
    // upper tier is drawn last and overlaps the lower.
    p.At(foot, scale, 0, [&] {
        p.Fill(Shape::Box({-2.5f, -8}, {2.5f, 2}), 0x8a5530);
        p.Fill(Shape::Polygon({{-15, -6}, {0, -34}, {15, -6}}, 3), 0x1f9a58);
        p.Fill(Shape::Polygon({{-11, -20}, {0, -45}, {11, -20}}, 3), 0x2db466);
    });
}

void Landscape(Painter& p) {
    // A crest has to run from the left edge to the right, because the outline is closed through
    // the bottom right and then the bottom left corner.
    const auto hill = [&](Shape crest, Paint paint) { p.Fill(crest.To({800, 300}).To({0, 300}).Close(), paint); };
    hill(Shape::From({0, 60})
             .Bend({90, -10}, {170, 20}, {250, 50})
             .Bend({330, 80}, {420, 60}, {500, 25})
             .Bend({600, -15}, {700, 30}, {800, 60}),
         Paint(0x93dcc0, 0x6fcf9c));
    hill(Shape::From({0, 90})
             .Bend({120, 130}, {200, 50}, {320, 78})
             .Bend({440, 106}, {470, 96}, {560, 80})
             .Bend({660, 62}, {730, 110}, {800, 90}),
         Paint(0x8fe05a, 0x39b04c));
    const Shape road = Shape::From({404, 92})
                           .Bend({470, 130}, {300, 160}, {233, 305})
                           .To({569, 305})
                           .Bend({470, 190}, {540, 125}, {420, 94})
                           .Close();
    // Stroked before the fill, which covers the inner half and leaves a border of 2.5. The road
    // ends at 305, below the canvas of 300, so that no border crosses the bottom.
    p.Stroke(road, 5, 0xfff4d6);
    p.Fill(road, Paint(0x7a83b5, 0x4a5080));
    p.Stroke(Shape::Line({{452, 122}, {452, 130}}), 2, kChalk);
    p.Stroke(Shape::Line({{446, 146}, {437, 163}}), 3.5f, kChalk);
    p.Stroke(Shape::Line({{426, 186}, {416, 213}}), 5.5f, kChalk);
    p.Stroke(Shape::Line({{408, 246}, {402, 284}}), 8, kChalk);
    // Position of the foot, then scale. Trees lower in the picture are nearer and so larger, from
    // 0.7 at 112 to 1.9 at 240.
    for (const Vec3& pine : {Vec3(60, 150, 1.1f), Vec3(140, 200, 1.6f), Vec3(225, 120, 0.8f), Vec3(262, 150, 1.1f),
                             Vec3(300, 112, 0.7f), Vec3(205, 235, 1.9f), Vec3(545, 118, 0.75f), Vec3(575, 175, 1.3f),
                             Vec3(625, 240, 1.9f), Vec3(700, 140, 1.0f), Vec3(750, 210, 1.5f)}) {
        Pine(p, {pine.x, pine.y}, pine.z);
    }
}

void Emblem(Painter& p) {
    for (const Vec3& streak : {Vec3(34, 76, 44), Vec3(8, 100, 40), Vec3(30, 134, 22)}) {
        const Vec2 tail(streak.x, streak.y);
        // The third number is the streak's length. The angle matches the car's turn below, so
        // change both together.
        p.Stroke(Shape::Line({tail, OnCircle(tail, streak.z, -16)}), 6, kChalk);
    }
    p.Sticker([&] {
        p.At({162, 70}, 1.7f, -16, [&] {
            // The flame comes before the car, which covers its root, and shares the car's turn and
            // scale.
            p.Part(Shape::From({-40, 3}).Bend({-54, -2}, {-68, 9}).Bend({-54, 19}, {-40, 15}).Close(),
                   Paint(0xffd23e, 0xff6a1f));
            CarProfile(p);
        });
    });
}

}  // namespace

// The size has to match the coordinates that the painting uses, so change the two together. A
// value without a case gets an empty design.
ElementDesign DesignOf(Element element) {
    switch (element) {
        case Element::Rounded:
            return {{32, 32},
                    [](Painter& p) {
                        // The corners are round up to 0.3 + 13 = 13.3, which lies within the
                        // margins of 14 given below, so what is left between the margins has
                        // straight edges.
                        p.Fill(Shape::Box({0.3f, 0.3f}, {31.7f, 31.7f}, 13), kChalk);
                    },
                    {14, 14, 14, 14}};
        case Element::Disc: return {{96, 96}, [](Painter& p) { p.Fill(Shape::Circle({48, 48}, 47.5f), kChalk); }};
        case Element::Ring: return {{96, 96}, [](Painter& p) { p.Stroke(Shape::Circle({48, 48}, 43), 8, kChalk); }};
        case Element::Glow: return {{64, 64}, [](Painter& p) { p.Glow({32, 32}, 32, 0xffffff); }};
        case Element::Glint: return {{32, 32}, [](Painter& p) { Glint(p, {16, 16}, 16); }};
        case Element::Chevron:
            return {{48, 28}, [](Painter& p) {
                        p.Sticker([&] { p.Stroke(Shape::Line({{9, 8}, {24, 18}, {39, 8}}), 6.5f, kChalk); });
                    }};
        case Element::Fade:
            return {{4, 64}, [](Painter& p) { p.Fill(Shape::Box({0, 0}, {4, 64}), kChalk.Faded(0, 1)); }};
        case Element::Rays: return {{256, 256}, Rays};
        case Element::TyreTrack: return {{440, 140}, TyreTrack};
        case Element::Dial: return {{128, 128}, Dial};
        case Element::DialSweep: return {{128, 128}, DialSweep};
        case Element::JoystickBase: return {{128, 128}, JoystickBase};
        case Element::JoystickKnob: return {{72, 72}, JoystickKnob};
        case Element::Cloud: return {{128, 64}, Cloud};
        case Element::Stars: return {{512, 512}, Stars};
        case Element::Landscape: return {{800, 300}, Landscape};
        case Element::Emblem: return {{256, 140}, Emblem};
    }
    return {};
}

}  // namespace vantrel
