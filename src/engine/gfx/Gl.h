/// OpenGL ES and what the graphics layer's files share of it. Never included from a public header.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include <GLES3/gl31.h>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/GlName.h"
#include "engine/gfx/RenderState.h"

namespace vantrel::Gl {

/// The locations of shaders/include/Transforms.glsl. A draw's instances read either matrices or records, both from
/// the same location up.
enum Attribute : GLuint {
    kPosition,
    kNormal,
    kTangent,
    kColor,
    kUv0,
    kUv1,
    kCustom = 8,
    kInstanceMatrix,
    kInstanceRecord = kInstanceMatrix
};
/// The `uvec4` inputs that hold a record, from `kInstanceRecord` up.
constexpr GLuint kInstanceRecordInputs = 4;

struct PixelLayout {
    GLenum internalFormat;
    GLenum format;
    GLenum type;
};

PixelLayout LayoutOf(TextureFormat format);
bool IsDepth(TextureFormat format);
bool IsFloat(TextureFormat format);
bool HasExtension(std::string_view name);

/// OpenGL takes offsets into buffers as pointers.
inline const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the form that GL asks for
}

/// Gives a buffer new storage with this content.
void Fill(const GlName& buffer, std::span<const std::byte> bytes, GLenum usage);
/// Fills a buffer that is filled anew for each draw. Each fill takes new storage, which the driver allocates; taking it
/// in powers of two lets those allocations reuse each other's memory instead of scattering sizes across the heap.
void Stream(const GlName& buffer, std::span<const std::byte> bytes);
/// Feeds an attribute of the bound vertex array with floats from the bound array buffer.
void PointAttribute(GLuint attribute, int floats, size_t stride, size_t offset);
/// Feeds an attribute of the bound vertex array with unsigned 32-bit words, unconverted, from the bound array buffer.
void PointWords(GLuint attribute, int words, size_t stride, size_t offset);

void Apply(const RenderState& state);

/// The pixels of the framebuffer that is bound for reading.
Bitmap ReadPixels(int width, int height, TextureFormat format);

/// Sets up a fresh context: conventions, attribute defaults, and errors to the log.
void Initialize();
/// Logs the pending errors on a device that cannot report them as they happen.
void PollErrors();

}  // namespace vantrel::Gl
