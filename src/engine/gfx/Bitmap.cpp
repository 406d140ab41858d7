#include "engine/gfx/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <stb_image_write.h>

namespace vantrel {
namespace {

int Channels(TextureFormat format) {
    if (format == TextureFormat::R8 || format == TextureFormat::RFloat) return 1;
    return format == TextureFormat::RGB8 ? 3 : 4;
}

bool IsFloat(TextureFormat format) {
    return format == TextureFormat::RFloat || format == TextureFormat::RGBAFloat;
}

size_t PixelSize(TextureFormat format) {
    return static_cast<size_t>(Channels(format)) * (IsFloat(format) ? sizeof(float) : 1);
}

int Wrap(int64_t index, int64_t size, WrapMode wrap) {
    const auto modulo = [index](int64_t period) { return (index % period + period) % period; };
    if (wrap == WrapMode::Repeat) return static_cast<int>(modulo(size));
    if (wrap == WrapMode::Mirror) return static_cast<int>(std::min(modulo(2 * size), 2 * size - 1 - modulo(2 * size)));
    if (wrap == WrapMode::MirrorOnce && index < 0) index = -1 - index;
    return static_cast<int>(Clamp(index, 0, size - 1));
}

}  // namespace

Bitmap::Bitmap(int width, int height, TextureFormat format, const Color& fill)
    : width(width), height(height), format(format) {
    if (width < 0 || height < 0 || format == TextureFormat::Depth || format == TextureFormat::Shadowmap) {
        throw std::invalid_argument("A bitmap needs a colour format and a size that is not negative.");
    }
    bytes = std::make_shared<std::vector<std::byte>>(Offset(0, height));
    if (fill == kClear) return;
    SetPixel(0, 0, fill);
    std::vector<std::byte>& all = *bytes;
    const size_t pixelSize = PixelSize(format);
    for (size_t i = pixelSize; i < all.size(); ++i) all[i] = all[i - pixelSize];
}

std::span<std::byte> Bitmap::Bytes() {
    Unshare();
    return bytes ? std::span<std::byte>(*bytes) : std::span<std::byte>();
}

std::span<const std::byte> Bitmap::Bytes() const {
    return bytes ? std::span<const std::byte>(*bytes) : std::span<const std::byte>();
}

void Bitmap::Unshare() {
    if (bytes && bytes.use_count() > 1) bytes = std::make_shared<std::vector<std::byte>>(*bytes);
}

bool Bitmap::operator==(const Bitmap& other) const {
    return width == other.width && height == other.height && format == other.format &&
           std::ranges::equal(Bytes(), other.Bytes());
}

size_t Bitmap::Offset(int x, int y) const {
    return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * PixelSize(format);
}

Color Bitmap::GetPixel(int x, int y, WrapMode wrap) const {
    if (Bytes().empty()) return kClear;
    const std::byte* pixel = &Bytes()[Offset(Wrap(x, width, wrap), Wrap(y, height, wrap))];
    std::array<float, 4> value = {0, 0, 0, 1};
    if (IsFloat(format)) {
        std::memcpy(value.data(), pixel, PixelSize(format));
    } else {
        for (size_t i = 0; i < PixelSize(format); ++i) value[i] = static_cast<float>(pixel[i]) / 255;
    }
    return {value[0], value[1], value[2], value[3]};
}

Color Bitmap::GetPixelBilinear(float u, float v, WrapMode wrap) const {
    if (Bytes().empty()) return kClear;
    const float x = u * static_cast<float>(width) - 0.5f;
    const float y = v * static_cast<float>(height) - 0.5f;
    const int64_t left = FloorToInt(x);
    const int64_t bottom = FloorToInt(y);
    const auto row = [&](int64_t index) {
        const int wrapped = Wrap(index, height, wrap);
        return Lerp(GetPixel(Wrap(left, width, wrap), wrapped), GetPixel(Wrap(left + 1, width, wrap), wrapped),
                    x - std::floor(x));
    };
    return Lerp(row(bottom), row(bottom + 1), y - std::floor(y));
}

void Bitmap::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::byte* pixel = &Bytes()[Offset(x, y)];
    if (IsFloat(format)) {
        std::memcpy(pixel, &color, PixelSize(format));
    } else {
        const Color32 rounded(color);
        std::memcpy(pixel, &rounded, PixelSize(format));
    }
}

Bitmap Bitmap::Converted(TextureFormat newFormat) const {
    if (newFormat == format) return *this;
    Bitmap result(width, height, newFormat);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) result.SetPixel(x, y, GetPixel(x, y));
    }
    return result;
}

std::string Bitmap::EncodePng() const {
    if (Bytes().empty()) throw std::invalid_argument("An empty bitmap cannot be encoded.");
    if (IsFloat(format)) return Converted(Channels(format) == 1 ? TextureFormat::R8 : TextureFormat::RGBA8).EncodePng();
    const auto append = [](void* file, void* data, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    std::string png;
    const int upwards = -width * Channels(format);
    if (!stbi_write_png_to_func(append, &png, width, height, Channels(format), &Bytes()[Offset(0, height - 1)],
                                upwards)) {
        throw std::runtime_error("The bitmap could not be encoded.");
    }
    return png;
}

}  // namespace vantrel
