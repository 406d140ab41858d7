/// Images that shaders sample.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Object.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/GlName.h"

namespace vantrel {

constexpr int kCubeFaces = 6;  ///< in the order +x, -x, +y, -y, +z, -z

class Texture : public Object {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual TextureFormat Format() const = 0;
    virtual bool IsCube() const { return false; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    /// Brings the GPU's copy up to date and binds it to the active texture unit. For the graphics layer only.
    unsigned Bind();

protected:
    /// Gives the texture fresh storage of its size, and leaves it bound.
    void Allocate(unsigned internalFormat, bool withMipmaps);
    /// Fills the bound texture, or one face of it.
    void Upload(const Bitmap& pixels, int face);

    GlName gpu;

private:
    /// Called before every use, to allocate and upload whatever is missing.
    virtual void Prepare() = 0;
    void ApplySampling();

    bool hasMipmaps = false;
    std::pair<FilterMode, WrapMode> appliedSampling;
};

/// A texture whose pixels live in main memory. Changes reach the GPU when it is next sampled. One that is not
/// `readable` lets go of its pixels once they are on the GPU, and keeps their size and format.
class Texture2D : public Texture {
public:
    explicit Texture2D(Bitmap initialPixels, std::string name = {}, bool withMipmaps = false);
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA8);

    /// Shared one-pixel textures.
    static Handle<Texture2D> White();
    static Handle<Texture2D> Black();
    static Handle<Texture2D> Grey();

    int Width() const override { return uploaded ? uploaded->width : pixels.Width(); }
    int Height() const override { return uploaded ? uploaded->height : pixels.Height(); }
    TextureFormat Format() const override { return uploaded ? uploaded->format : pixels.Format(); }

    /// Empty once an unreadable texture is on the GPU.
    const Bitmap& Pixels() const { return pixels; }
    /// The pixels, to be changed or replaced now. Do not keep the reference.
    Bitmap& EditPixels();

    /// These follow the wrap mode.
    Color GetPixel(int x, int y) const { return pixels.GetPixel(x, y, wrapMode); }
    Color GetPixelBilinear(float u, float v) const { return pixels.GetPixelBilinear(u, v, wrapMode); }

    bool readable = true;  ///< false tells tools that bake from textures to leave this one alone

private:
    /// What is left of pixels that have been let go of.
    struct Shape {
        int width;
        int height;
        TextureFormat format;
    };

    void Prepare() override;

    Bitmap pixels;
    std::optional<Shape> uploaded;
    bool mipmaps;
    bool stale = true;
};

/// Six square faces of one size and format.
class Cubemap : public Texture {
public:
    /// Throws std::invalid_argument when the faces do not match.
    explicit Cubemap(std::array<Bitmap, kCubeFaces> facePixels);

    int Width() const override { return faces[0].Width(); }
    int Height() const override { return Width(); }
    TextureFormat Format() const override { return faces[0].Format(); }
    bool IsCube() const override { return true; }

private:
    void Prepare() override;

    std::array<Bitmap, kCubeFaces> faces;
};

}  // namespace vantrel
