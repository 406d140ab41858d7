/// The stroke lettering of a `ModelBuilder`, for signs and car numbers.

#include <algorithm>

#include "content/models/ModelBuilder.h"

namespace vantrel {
namespace {

// Letters are drawn on a grid of 0..4 across and 0..6 up.
constexpr Vec2 kGlyphSize{4, 6};
constexpr float kStrokeWidth = 1.3f;
constexpr float kAdvance = 6.2f;

/// Strokes are separated by spaces; each is a run of points, and each point is two digits, x and y.
struct Glyph {
    char letter;
    std::string_view strokes;
};

constexpr Glyph kGlyphs[] = {
    {'0', "100105163645413010"},
    {'1', "152620 1030"},
    {'2', "0516364544010040"},
    {'3', "05163645443323 334241301001"},
    {'4', "060242 3530"},
    {'5', "460603334241301001"},
    {'6', "36160501103041423303"},
    {'7', "06464510"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605041343"},
    {'A', "000516364540 0242"},
    {'B', "00063645443303 3342413000"},
    {'C', "4536160501103041"},
    {'D', "00063645413000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "4641301001"},
    {'K', "0006 46231303 2340"},
    {'L', "060040"},
    {'M', "0006234640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645443303"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0600234046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'m', "0004344340 2420"},
    {'!', "2623 20"},
    {'-', "1333"},
};

/// A bar with cut corners that reaches half a stroke beyond both points, so that bars join without notches.
Outline Bar(Vec2 from, Vec2 to) {
    const float length = Distance(from, to);
    const Vec2 along = length > 0 ? (to - from) / length : Vec2(1, 0);
    Outline bar = Outlines::Rectangle({length + kStrokeWidth, kStrokeWidth}, kStrokeWidth * 0.29f);
    for (Vec2& corner : bar) corner = (from + to) / 2.0f + along * corner.x + Vec2(-along.y, along.x) * corner.y;
    return bar;
}

/// A stroke is a run of digit pairs, each a point on the glyph's grid.
void DrawStroke(const ModelBuilder& pen, std::string_view stroke) {
    const auto point = [&](std::size_t i) { return Vec2(stroke[2 * i] - '0', stroke[2 * i + 1] - '0'); };
    const std::size_t count = stroke.size() / 2;
    if (count == 1) pen.Decal(Bar(point(0), point(0)));
    for (std::size_t i = 1; i < count; ++i) pen.Decal(Bar(point(i - 1), point(i)));
}

void DrawGlyph(const ModelBuilder& pen, const Glyph& glyph) {
    for (std::size_t start = 0; start <= glyph.strokes.size();) {
        const std::size_t end = std::min(glyph.strokes.find(' ', start), glyph.strokes.size());
        DrawStroke(pen, glyph.strokes.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

void ModelBuilder::Text(std::string_view text, float height) const {
    const float width = kAdvance * (static_cast<float>(text.size()) - 1) + kGlyphSize.x;
    ModelBuilder pen = Scaled(height / (kGlyphSize.y + kStrokeWidth)).At({-width / 2, -kGlyphSize.y / 2, 0});
    for (char letter : text) {
        const auto* glyph = std::ranges::find(kGlyphs, letter, &Glyph::letter);
        if (glyph != std::end(kGlyphs)) DrawGlyph(pen, *glyph);
        pen = pen.At({kAdvance, 0, 0});
    }
}

}  // namespace vantrel
