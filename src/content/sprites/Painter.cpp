/*
 * Turns Shape outlines into pixels with cairo. A drawing call traces its outline as the current
 * path, sets a gradient measured from that path, then fills or strokes it, which uses the path up;
 * the order matters, since Use reads what Trace left. Two fields steer the calls: inkScale keeps
 * ink equally wide under At, and inSilhouette turns fills and strokes into widened ink while
 * Sticker lays its silhouette. Pixels then converts cairo's image into a Bitmap.
 */
#include "content/sprites/Painter.h"

#include <cmath>
#include <cstring>

#include <cairo.h>

namespace vantrel {

namespace {

constexpr float kPartInkWidth = 2;
constexpr float kStickerInkWidth = 4.2f;
constexpr float kStickerDrop = 2.2f;

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

void AddStop(const Pattern& pattern, double offset, uint32_t color, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern.get(), offset, (color >> 16 & 255) / 255.0, (color >> 8 & 255) / 255.0,
                                      (color & 255) / 255.0, alpha);
}

Pattern RoundFade(Vec2 centre, float radius, uint32_t color, float alpha) {
    constexpr int kStops = 12;
    Pattern pattern(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius),
                    cairo_pattern_destroy);
    // Cairo blends linearly between stops, so 13 of them follow the smooth curve, which is flat at
    // both ends and shows no rim. Halfway out, at i = 6, the opacity is alpha * 0.5.
    for (int i = 0; i <= kStops; ++i) {
        const float t = static_cast<float>(i) / kStops;
        AddStop(pattern, t, color, alpha * (1 - glm::smoothstep(0.0f, 1.0f, t)));
    }
    return pattern;
}

}  // namespace

struct Painter::Surface {
    Surface(int width, int height)
        : image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), context(cairo_create(image)) {}
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() {
        cairo_destroy(context);
        cairo_surface_destroy(image);
    }

    cairo_surface_t* const image;
    cairo_t* const context;
};

Painter::Painter(Vec2 size, float pixelsPerUnit)
    : surface(std::make_unique<Surface>(std::lround(size.x * pixelsPerUnit), std::lround(size.y * pixelsPerUnit))) {
    cairo_scale(surface->context, pixelsPerUnit, pixelsPerUnit);
    cairo_set_line_cap(surface->context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(surface->context, CAIRO_LINE_JOIN_ROUND);
}

// Defined here, where Surface is complete, because unique_ptr needs the full type to delete it.
Painter::~Painter() = default;

void Painter::Fill(const Shape& shape, Paint paint) {
    Trace(shape);
    Use(inSilhouette ? kInk : paint);
    cairo_fill(surface->context);
    if (inSilhouette) {
        // Filling used up the path, so Stroke traces it again. Its width of 0 grows to 2 * 4.2 =
        // 8.4 when inkScale is 1, and half of that lies outside the shape.
        Stroke(shape, 0, kInk);
    }
}

void Painter::Stroke(const Shape& shape, float width, Paint paint) {
    Trace(shape);
    Use(inSilhouette ? kInk : paint);
    cairo_set_line_width(surface->context, inSilhouette ? width + 2 * kStickerInkWidth * inkScale : width);
    cairo_stroke(surface->context);
}

void Painter::Part(const Shape& shape, Paint paint) {
    if (!inSilhouette) {
        // The line straddles the outline and is 4 wide at inkScale 1; an opaque fill then covers
        // the inner half and leaves 2 units showing.
        Stroke(shape, 2 * kPartInkWidth * inkScale, kInk);
    }
    Fill(shape, paint);
}

void Painter::Rod(const Shape& shape, float width, Paint paint) {
    if (!inSilhouette) {
        Stroke(shape, width + 2 * kPartInkWidth * inkScale, kInk);
    }
    Stroke(shape, width, paint);
}

void Painter::Glow(Vec2 centre, float radius, uint32_t color, float alpha) {
    if (inSilhouette) {
        return;
    }
    Trace(Shape::Circle(centre, radius));
    cairo_set_source(surface->context, RoundFade(centre, radius, color, alpha).get());
    cairo_fill(surface->context);
}

void Painter::At(Vec2 origin, float scale, float degrees, const Strokes& strokes) {
    cairo_t* context = surface->context;
    const float outerInkScale = inkScale;
    cairo_save(context);
    cairo_translate(context, origin.x, origin.y);
    cairo_rotate(context, glm::radians(degrees));
    cairo_scale(context, scale, scale);
    // At scale 0.5 an ink line of 4 becomes 8 here, which the scaled context draws as 4 again. The
    // scale must not be 0, as it is the divisor.
    inkScale /= scale;
    strokes();
    inkScale = outerInkScale;
    cairo_restore(context);
}

void Painter::Within(const Shape& shape, const Strokes& strokes) {
    // Clipped strokes could add nothing outside the shape, so the silhouette does without them;
    // the shape itself has to be painted separately to be part of it.
    if (inSilhouette) {
        return;
    }
    cairo_save(surface->context);
    Trace(shape);
    cairo_clip(surface->context);
    strokes();
    cairo_restore(surface->context);
}

void Painter::Vignetted(Vec2 centre, float radius, const Strokes& strokes) {
    cairo_push_group(surface->context);
    strokes();
    cairo_pop_group_to_source(surface->context);
    // The mask takes only opacity from the fade, so its colour of 0 does not matter. Past the
    // radius the last stop, fully clear, carries on.
    cairo_mask(surface->context, RoundFade(centre, radius, 0, 1).get());
}

void Painter::Erase(const Strokes& strokes) {
    cairo_set_operator(surface->context, CAIRO_OPERATOR_DEST_OUT);
    strokes();
    cairo_set_operator(surface->context, CAIRO_OPERATOR_OVER);
}

void Painter::Sticker(const Strokes& strokes) {
    edgeColor = kInk;
    inSilhouette = true;
    // The strokes run three times, twice in ink and once in colour, so they must draw the same
    // thing each time.
    strokes();
    At({0, kStickerDrop * inkScale}, 1, 0, strokes);
    inSilhouette = false;
    strokes();
}

Bitmap Painter::Pixels() const {
    cairo_surface_t* image = surface->image;
    cairo_surface_flush(image);
    Bitmap bitmap(cairo_image_surface_get_width(image), cairo_image_surface_get_height(image));
    std::byte* out = bitmap.Bytes().data();
    // Rows go out from the bottom of the picture to the top.
    for (int y = bitmap.Height() - 1; y >= 0; --y) {
        const unsigned char* row = cairo_image_surface_get_data(image) +
                                   static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(image);
        for (int x = 0, width = bitmap.Width(); x < width; ++x) {
            uint32_t premultiplied = 0;
            std::memcpy(&premultiplied, row + x * sizeof premultiplied, sizeof premultiplied);
            const uint32_t alpha = premultiplied >> 24;
            for (const int shift : {16, 8, 0}) {
                // Cairo stores colour multiplied by opacity, so it is divided back with rounding:
                // a channel of 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 would
                // divide by zero and takes edgeColor instead.
                const uint32_t channel = (alpha == 0 ? edgeColor : premultiplied) >> shift & 255;
                *out++ = static_cast<std::byte>(alpha == 0 ? channel : (channel * 255 + alpha / 2) / alpha);
            }
            *out++ = static_cast<std::byte>(alpha);
        }
    }
    return bitmap;
}

void Painter::Trace(const Shape& shape) {
    cairo_t* context = surface->context;
    cairo_new_path(context);
    for (const auto& [kind, control1, control2, end] : shape.Segments()) {
        switch (kind) {
            case Shape::Segment::Kind::Move: cairo_move_to(context, end.x, end.y); break;
            case Shape::Segment::Kind::Curve:
                cairo_curve_to(context, control1.x, control1.y, control2.x, control2.y, end.x, end.y);
                break;
            case Shape::Segment::Kind::Close: cairo_close_path(context); break;
        }
    }
}

void Painter::Use(Paint paint) {
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(surface->context, &left, &top, &right, &bottom);
    // A level line has no height, so the gradient gets at least 1 unit to run over. The context
    // holds its own reference to the pattern, so this one can be released on return.
    const Pattern pattern(cairo_pattern_create_linear(0, top, 0, std::max(bottom, top + 1)), cairo_pattern_destroy);
    AddStop(pattern, 0, paint.top, paint.topAlpha);
    AddStop(pattern, 1, paint.bottom, paint.bottomAlpha);
    cairo_set_source(surface->context, pattern.get());
}

}  // namespace vantrel
