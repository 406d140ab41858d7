/// Pixels in main memory.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace vantrel {

/// The two depth formats are for render textures only; `Shadowmap` is read through `sampler2DShadow`.
enum class TextureFormat { R8, RGB8, RGBA8, RFloat, RGBAFloat, Depth, Shadowmap };
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp, Mirror, MirrorOnce };

/// A grid of pixels, row 0 at the bottom. Channels that the format lacks read as 0, alpha as 1.
class Bitmap {
public:
    Bitmap() = default;
    /// Throws std::invalid_argument for a negative size or a depth format.
    Bitmap(int width, int height, TextureFormat format = TextureFormat::RGBA8, const Color& fill = kClear);

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }

    /// Coordinates outside the bitmap are wrapped. An empty bitmap is clear.
    Color GetPixel(int x, int y, WrapMode wrap = WrapMode::Clamp) const;
    /// Samples as the GPU does: texel centres lie at (i + 0.5) / size.
    Color GetPixelBilinear(float u, float v, WrapMode wrap = WrapMode::Clamp) const;
    /// Ignored outside the bitmap. 8-bit formats clamp and round.
    void SetPixel(int x, int y, const Color& color);

    /// The rows from the bottom up, tightly packed. Copies share their bytes until one of them changes its own.
    std::span<std::byte> Bytes();
    std::span<const std::byte> Bytes() const;

    Bitmap Converted(TextureFormat newFormat) const;
    /// The bytes of an 8-bit PNG file with the format's channels; the top row comes first in it.
    std::string EncodePng() const;

    bool operator==(const Bitmap& other) const;

private:
    size_t Offset(int x, int y) const;
    /// Gives this copy bytes of its own before they change.
    void Unshare();

    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA8;
    std::shared_ptr<std::vector<std::byte>> bytes;
};

}  // namespace vantrel
