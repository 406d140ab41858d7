/*
 * Creates textures on the GPU as late as possible: Bind calls the Prepare of the concrete class,
 * which allocates storage and uploads pixels if needed, then binds the result. Allocate, Upload
 * and ApplySampling act on whichever texture is bound, so a binding has to come before them. The
 * filter and wrap modes last applied are remembered, which lets Bind notice changes to the public
 * fields.
 */
#include "engine/gfx/Texture.h"

#include <bit>
#include <utility>

#include "engine/core/Resources.h"
#include "engine/gfx/Gl.h"

namespace vantrel {
namespace {

GLenum TargetOf(const Texture& texture) {
    return texture.IsCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
}

bool CanFilter(TextureFormat format) {
    // OpenGL ES filters 32-bit float textures only with this extension, and plain depth not at
    // all; those fall back to nearest.
    return Gl::IsFloat(format) ? Gl::HasExtension("GL_OES_texture_float_linear") : format != TextureFormat::Depth;
}

Handle<Texture2D> Plain(const char* name, const Color& color) {
    return Resources::Shared<Texture2D>(
        name, [&] { return Create<Texture2D>(Bitmap(1, 1, TextureFormat::RGBA8, color), name); });
}

}  // namespace

unsigned Texture::Bind() {
    // This has to come first, since it may replace the GL name that is bound next.
    Prepare();
    glBindTexture(TargetOf(*this), gpu.Get());
    if (gpu && appliedSampling != std::pair(filterMode, wrapMode)) ApplySampling();
    return gpu.Get();
}

void Texture::Allocate(unsigned internalFormat, bool withMipmaps) {
    hasMipmaps = withMipmaps;
    // One level for each halving down to a single pixel: 300 by 200 gives 9, with longer sides
    // 300, 150, 75, 37, 18, 9, 4, 2, 1.
    const auto levels = hasMipmaps ? std::bit_width(static_cast<unsigned>(std::max(Width(), Height()))) : 1;
    // Storage from glTexStorage2D cannot be resized or respecified, so fresh storage takes a fresh
    // name.
    gpu = GlName::Generate(GlName::Kind::Texture);
    glBindTexture(TargetOf(*this), gpu.Get());
    glTexStorage2D(TargetOf(*this), static_cast<GLsizei>(levels), internalFormat, Width(), Height());
    if (Format() == TextureFormat::Shadowmap) {
        glTexParameteri(TargetOf(*this), GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    ApplySampling();
}

void Texture::Upload(const Bitmap& pixels, int face) {
    // The face targets are consecutive, so face 2 is +y.
    const GLenum target = IsCube() ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face) : GL_TEXTURE_2D;
    const Gl::PixelLayout layout = Gl::LayoutOf(Format());
    glTexSubImage2D(target, 0, 0, 0, Width(), Height(), layout.format, layout.type, pixels.Bytes().data());
    if (hasMipmaps) glGenerateMipmap(TargetOf(*this));
}

void Texture::ApplySampling() {
    appliedSampling = {filterMode, wrapMode};
    const bool smooth = filterMode == FilterMode::Bilinear && CanFilter(Format());
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // OpenGL ES cannot mirror once; within -1..1 the endless mirror is the same.
    const GLint wrap = wrapMode == WrapMode::Repeat  ? GL_REPEAT
                       : wrapMode == WrapMode::Clamp ? GL_CLAMP_TO_EDGE
                                                     : GL_MIRRORED_REPEAT;
    // A mipmap filter needs the smaller levels, so it depends on their having been allocated.
    glTexParameteri(TargetOf(*this), GL_TEXTURE_MIN_FILTER, smooth && hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(TargetOf(*this), GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(TargetOf(*this), GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(TargetOf(*this), GL_TEXTURE_WRAP_T, wrap);
}

Texture2D::Texture2D(Bitmap initialPixels, std::string name, bool withMipmaps)
    : pixels(std::move(initialPixels)), mipmaps(withMipmaps) {
    SetName(std::move(name));
}

Texture2D::Texture2D(int width, int height, TextureFormat format) : Texture2D(Bitmap(width, height, format)) {}

Handle<Texture2D> Texture2D::White() {
    return Plain("Texture/White", kWhite);
}

Handle<Texture2D> Texture2D::Black() {
    return Plain("Texture/Black", kBlack);
}

Handle<Texture2D> Texture2D::Grey() {
    return Plain("Texture/Grey", {0.5f, 0.5f, 0.5f});
}

Bitmap& Texture2D::EditPixels() {
    // Forgetting the recorded shape makes the size and format come from the bitmap again. If the
    // pixels had been let go of, the bitmap is empty here and needs replacing.
    stale = true;
    uploaded.reset();
    return pixels;
}

void Texture2D::Prepare() {
    // The flag is cleared in passing, so several edits between two binds cost one upload.
    if (!std::exchange(stale, false) || std::as_const(pixels).Bytes().empty()) return;
    Allocate(Gl::LayoutOf(Format()).internalFormat, mipmaps);
    Upload(pixels, 0);
    if (readable) return;
    // The shape must be saved before the pixels are emptied, as Width, Height and Format read from
    // one or the other.
    uploaded = Shape{pixels.Width(), pixels.Height(), pixels.Format()};
    pixels = {};
}

Cubemap::Cubemap(std::array<Bitmap, kCubeFaces> facePixels) : faces(std::move(facePixels)) {
    for (const Bitmap& face : faces) {
        // Width() is that of the first face, which is thus checked for being square and not empty,
        // while the others are checked against it.
        if (Width() == 0 || face.Width() != Width() || face.Height() != Width() || face.Format() != Format()) {
            throw std::invalid_argument("The faces of a cube map must be squares of one size and format.");
        }
    }
}

void Cubemap::Prepare() {
    // The faces cannot change after construction, so one upload is enough.
    if (gpu) return;
    Allocate(Gl::LayoutOf(Format()).internalFormat, false);
    for (int face = 0; face < kCubeFaces; ++face) Upload(faces[static_cast<size_t>(face)], face);
}

}  // namespace vantrel
