#pragma once

#include "engine/gfx/Texture.h"

namespace vantrel {

struct RenderTextureDesc {
    int width = 1;
    int height = 1;
    TextureFormat format = TextureFormat::RGBA8;
    int depthBits = 0;  ///< 0, 16 or 24: a depth buffer beside a colour format, or the precision of a depth format
    bool cube = false;

    bool operator==(const RenderTextureDesc&) const = default;
};

/// A texture that lives on the GPU, to draw into or, in the formats RGBA8, RFloat and RGBAFloat, to write from a
/// kernel. Its memory is allocated when it is first written or read back; until then shaders see white.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(const RenderTextureDesc& description, std::string name = {});

    /// Borrows a bilinear, clamped texture from a pool. Sizes below 1 count as 1.
    static Handle<RenderTexture> GetTemporary(RenderTextureDesc description);
    /// Gives a borrowed texture back; one that is `done` with is freed at once rather than kept for the next borrower.
    static void ReleaseTemporary(const Handle<RenderTexture>& texture, bool done = false);
    /// Frees the pooled textures that have not been borrowed for some frames.
    static void TrimTemporaries();

    const RenderTextureDesc& Desc() const { return desc; }
    int Width() const override { return desc.width; }
    int Height() const override { return desc.height; }
    TextureFormat Format() const override { return desc.format; }
    bool IsCube() const override { return desc.cube; }

    /// Allocates now; false when the device cannot.
    bool Create();
    bool IsCreated() const { return static_cast<bool>(framebuffer); }
    /// Frees the GPU memory. The next use allocates again.
    void Release();
    /// Frees the depth buffer beside the colour, which only drawing needs; the next draw into it clears a new one.
    void ReleaseDepthBuffer();
    bool HasDepthBuffer() const { return static_cast<bool>(depthBuffer); }

    /// Waits for the GPU and returns the pixels of a colour format, or of one face of a cube. Needs no depth buffer.
    Bitmap ReadPixels(int face = 0);

    /// The framebuffer that draws into `face`. For the graphics layer only; throws when it cannot be allocated.
    unsigned Framebuffer(int face = 0);

private:
    void Prepare() override;
    void AttachTexture(int face);
    void AttachDepthBuffer();
    /// The framebuffer with `face` attached, and a depth buffer only if it still has one: enough to read from.
    unsigned ColourFramebuffer(int face);

    RenderTextureDesc desc;
    GlName depthBuffer;
    GlName framebuffer;
    int attachedFace = 0;
};

/// A temporary render texture that goes back to the pool at the end of the scope.
class TemporaryTexture : public Handle<RenderTexture> {
public:
    explicit TemporaryTexture(const RenderTextureDesc& description)
        : Handle(RenderTexture::GetTemporary(description)) {}
    TemporaryTexture(const TemporaryTexture&) = delete;
    TemporaryTexture& operator=(const TemporaryTexture&) = delete;
    ~TemporaryTexture() { RenderTexture::ReleaseTemporary(*this); }
};

}  // namespace vantrel
