/*
 * Draws a coin, a cut stone, a car and a glint through a Painter, layering flat shapes from back
 * to front so that a later call covers an earlier one. Part sets a piece off with an ink line,
 * while Fill and Stroke add the detail on top of it. The drawings keep no state, so a caller can
 * repeat them.
 */
#include "content/sprites/Motifs.h"

namespace vantrel::Motifs {

void CoinFace(Painter& p) {
    p.Part(Shape::Circle({0, 0}, 42), kGold);
    p.Fill(Shape::Circle({0, 0}, 31), Paint(0xe8860f, 0xf9b425));
    // The same star, 3 units lower and darker, shows below the bright one as its thickness.
    p.Fill(Shape::Star({0, 4.5f}, 25, 12.5f, 5, 4), 0xd4720a);
    p.Fill(Shape::Star({0, 1.5f}, 25, 12.5f, 5, 4), Paint(0xfffbd0, 0xffdf4f));
    p.Stroke(Shape::Arc({0, 0}, 36.5f, 200, 255), 4, kChalk.Faded(0.85f));
}

void Gem(Painter& p, GemColors colors) {
    const Shape stone = Shape::Polygon({{-24, -32}, {24, -32}, {44, -8}, {0, 40}, {-44, -8}}, 4);
    p.Part(stone, colors.middle);
    // The facets overrun the stone by about a unit, as at y -33 against its top at y -32, and the
    // clip trims them, so no gap shows along the edge.
    p.Within(stone, [&] {
        p.Fill(Shape::Polygon({{-24, -33}, {0, -33}, {-18, -8}, {-45, -8}}), colors.light);
        p.Fill(Shape::Polygon({{0, -33}, {18, -8}, {-18, -8}}), kChalk.Faded(0.85f, 0.4f));
        p.Fill(Shape::Polygon({{24, -33}, {45, -8}, {18, -8}}), Paint(colors.light).Faded(0.5f));
        p.Fill(Shape::Polygon({{18, -8}, {45, -8}, {0, 41}}), colors.dark);
        p.Fill(Shape::Polygon({{-18, -8}, {18, -8}, {0, 41}}), Paint(colors.light).Faded(0.5f, 0));
    });
}

void CarProfile(Painter& p) {
    p.Part(Shape::Polygon({{-38, -14}, {-32, -14}, {-29, -2}, {-36, -2}}), kRubber);
    p.Part(Shape::Polygon({{-44, -20}, {-29, -17}, {-29, -12}, {-44, -14}}, 2), kGold);
    const Shape body =
        Shape::Polygon({{-42, -5}, {-26, -6}, {-18, -27}, {10, -27}, {22, -8}, {43, -3}, {44, 18}, {-42, 18}}, 7);
    p.Part(body, kRed);
    p.Within(body, [&] {
        p.Fill(Shape::Box({-50, 2}, {50, 7}), kChalk);
        p.Fill(Shape::Circle({43, 2}, 6), kGold);
    });
    p.Part(Shape::Polygon({{-13.5f, -21}, {-5, -21}, {-5, -8}, {-18.5f, -8}}, 2), kSky);
    p.Part(Shape::Polygon({{0, -21}, {6.5f, -21}, {14.5f, -8}, {0, -8}}, 2), kSky);
    for (const float x : {-23.0f, 24.0f}) {
        p.Part(Shape::Circle({x, 18}, 11.5f), kRubber);
        p.Fill(Shape::Circle({x, 18}, 6), kSteel);
        p.Fill(Shape::Circle({x, 18}, 2), kInk);
    }
}

void Glint(Painter& p, Vec2 centre, float radius) {
    p.Fill(Shape::Star(centre, radius, radius * 0.28f, 4, radius * 0.12f), kChalk);
}

}  // namespace vantrel::Motifs
