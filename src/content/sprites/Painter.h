#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "content/sprites/Shape.h"
#include "engine/gfx/Bitmap.h"

namespace vantrel {

/// A flat colour, or a blend from the top of a shape to its bottom. Colours are 0xRRGGBB.
struct Paint {
    constexpr Paint(uint32_t flat) : Paint(flat, flat) {}
    constexpr Paint(uint32_t topColor, uint32_t bottomColor) : top(topColor), bottom(bottomColor) {}

    constexpr Paint Faded(float alpha) const { return Faded(alpha, alpha); }
    constexpr Paint Faded(float atTop, float atBottom) const {
        Paint faded = *this;
        faded.topAlpha = atTop;
        faded.bottomAlpha = atBottom;
        return faded;
    }

    uint32_t top, bottom;
    float topAlpha = 1, bottomAlpha = 1;
};

/// The dark blue of every outline in the interface.
inline constexpr uint32_t kInk = 0x1b1f4b;

/// Paints a picture from vector shapes, in units that do not depend on its resolution: x to the right, y down.
class Painter {
public:
    using Strokes = std::function<void()>;

    Painter(Vec2 size, float pixelsPerUnit);
    ~Painter();

    void Fill(const Shape& shape, Paint paint);
    void Stroke(const Shape& shape, float width, Paint paint);
    /// A filled shape with a thin line of ink around it, which sets it off from the parts behind.
    void Part(const Shape& shape, Paint paint);
    /// A stroke with a thin line of ink around it.
    void Rod(const Shape& shape, float width, Paint paint);
    /// A round light that fades to nothing at `radius`.
    void Glow(Vec2 centre, float radius, uint32_t color, float alpha = 1);

    /// Paints with the origin at `origin`, scaled and turned clockwise. Ink lines keep their width.
    void At(Vec2 origin, float scale, float degrees, const Strokes& strokes);
    /// Paints only inside `shape`.
    void Within(const Shape& shape, const Strokes& strokes);
    /// Paints so that it fades out towards `radius` from `centre`.
    void Vignetted(Vec2 centre, float radius, const Strokes& strokes);
    /// Takes what `strokes` paints out of the picture.
    void Erase(const Strokes& strokes);
    /// Paints over a bold ink silhouette of the same strokes, which hangs a little lower, like a shadow.
    void Sticker(const Strokes& strokes);

    /// Empty pixels take the colour of the picture's edge, so that filtering leaves no fringe.
    Bitmap Pixels() const;

private:
    struct Surface;

    void Trace(const Shape& shape);
    void Use(Paint paint);

    std::unique_ptr<Surface> surface;
    float inkScale = 1;         ///< undoes the scale of `At`
    bool inSilhouette = false;  ///< the first of a sticker's two passes
    uint32_t edgeColor = 0xffffff;
};

}  // namespace vantrel
