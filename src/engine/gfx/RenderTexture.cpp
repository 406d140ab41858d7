/*
 * Allocates render textures on demand and recycles temporary ones through a pool. Framebuffer and
 * ReadPixels both go through ColourFramebuffer, which allocates on first use and attaches the
 * wanted cube face. The depth buffer can come and go separately: Framebuffer makes a new one after
 * ReleaseDepthBuffer, while ReadPixels does without. Several of these steps bind GL_FRAMEBUFFER
 * and do not restore the earlier binding.
 */
#include "engine/gfx/RenderTexture.h"

#include <fmt/core.h>

#include "engine/core/Hooks.h"
#include "engine/core/Owned.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/GraphicsDevice.h"

namespace vantrel {
namespace {

constexpr int kIdleFramesBeforeFreeing = 8;

struct PooledTexture {
    Owned<RenderTexture> texture;
    bool borrowed = false;
    int idleFrames = 0;
};
static_assert(KeepsOwned<PooledTexture>);

std::vector<PooledTexture> pool;
const ShutdownHook emptyPool([] { pool.clear(); });

// Any count but 16 gives 24 bits, so a depth format whose depthBits is left at 0 gets 24.
GLenum DepthFormat(int bits) {
    return bits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
}

}  // namespace

RenderTexture::RenderTexture(const RenderTextureDesc& description, std::string name) : desc(description) {
    SetName(std::move(name));
}

Handle<RenderTexture> RenderTexture::GetTemporary(RenderTextureDesc description) {
    description.width = std::max(description.width, 1);
    description.height = std::max(description.height, 1);
    // Only a texture with an equal description is reused, and nothing clears it: it still holds
    // what its last borrower drew.
    const auto found = std::ranges::find_if(pool, [&](const PooledTexture& entry) {
        return !entry.borrowed && entry.texture && entry.texture->desc == description;
    });
    PooledTexture& entry = found != pool.end()
                               ? *found
                               : pool.emplace_back(PooledTexture{CreateOwned<RenderTexture>(description, "Temporary")});
    entry.borrowed = true;
    entry.idleFrames = 0;
    entry.texture->filterMode = FilterMode::Bilinear;
    entry.texture->wrapMode = WrapMode::Clamp;
    return entry.texture;
}

void RenderTexture::ReleaseTemporary(const Handle<RenderTexture>& texture, bool done) {
    for (PooledTexture& entry : pool) entry.borrowed &= entry.texture.Id() != texture.Id();
    if (done) std::erase_if(pool, [&](const PooledTexture& entry) { return entry.texture.Id() == texture.Id(); });
}

void RenderTexture::TrimTemporaries() {
    for (PooledTexture& entry : pool) entry.idleFrames += entry.borrowed ? 0 : 1;
    // A texture goes at the ninth trim in a row without a borrower, when idleFrames reaches 9;
    // borrowing sets the count back to 0.
    std::erase_if(pool, [](const PooledTexture& entry) { return entry.idleFrames > kIdleFramesBeforeFreeing; });
}

bool RenderTexture::Create() {
    if (IsCreated()) return true;
    const auto [shorter, longer] = std::minmax(desc.width, desc.height);
    if (shorter < 1 || longer > GraphicsDevice::MaxTextureSize()) return false;

    const bool isDepth = Gl::IsDepth(desc.format);
    Allocate(isDepth ? DepthFormat(desc.depthBits) : Gl::LayoutOf(desc.format).internalFormat, false);
    framebuffer = GlName::Generate(GlName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    AttachTexture(0);
    if (!isDepth && desc.depthBits > 0) AttachDepthBuffer();
    // Release empties framebuffer, which IsCreated tests, so an incomplete framebuffer makes this
    // return false and a later call starts from nothing.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Release();
    return IsCreated();
}

void RenderTexture::Release() {
    framebuffer = {};
    depthBuffer = {};
    gpu = {};
}

void RenderTexture::ReleaseDepthBuffer() {
    if (!depthBuffer) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    // Detaching comes before the name is dropped, so that the framebuffer no longer refers to that
    // texture and can still be read through its colour attachment.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    depthBuffer = {};
}

Bitmap RenderTexture::ReadPixels(int face) {
    if (Gl::IsDepth(desc.format)) throw std::invalid_argument("A depth texture can only be read by a shader.");
    glBindFramebuffer(GL_FRAMEBUFFER, ColourFramebuffer(face));
    return Gl::ReadPixels(desc.width, desc.height, desc.format);
}

unsigned RenderTexture::Framebuffer(int face) {
    const unsigned colour = ColourFramebuffer(face);
    // Create attaches a depth buffer itself, so this branch runs only after ReleaseDepthBuffer.
    // New storage has undefined contents, hence the clear, and glClear writes no depth while the
    // depth mask is off.
    if (!Gl::IsDepth(desc.format) && desc.depthBits > 0 && !depthBuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, colour);
        AttachDepthBuffer();
        glDepthMask(GL_TRUE);  // the next draw applies its own state
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    return colour;
}

unsigned RenderTexture::ColourFramebuffer(int face) {
    Prepare();
    // Create leaves face 0 attached, and a face stays attached until another is asked for. The
    // bind must come first because AttachTexture acts on whichever framebuffer is bound.
    if (desc.cube && face != attachedFace) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
        AttachTexture(face);
    }
    return framebuffer.Get();
}

void RenderTexture::Prepare() {
    if (Create()) return;
    throw std::runtime_error(fmt::format("Cannot allocate the {}x{} render texture '{}'.", Width(), Height(), Name()));
}

void RenderTexture::AttachTexture(int face) {
    attachedFace = face;
    const GLenum attachment = Gl::IsDepth(desc.format) ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    // The six cube face targets are consecutive numbers in the order +X, -X, +Y, -Y, +Z, -Z, so
    // face 3 is -Y.
    const GLenum target = desc.cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face) : GL_TEXTURE_2D;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, target, gpu.Get(), 0);
}

void RenderTexture::AttachDepthBuffer() {
    depthBuffer = GlName::Generate(GlName::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, depthBuffer.Get());
    glTexStorage2D(GL_TEXTURE_2D, 1, DepthFormat(desc.depthBits), desc.width, desc.height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthBuffer.Get(), 0);
}

}  // namespace vantrel
