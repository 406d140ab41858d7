/*
 * Wraps the GL calls that the graphics layer shares: owning names, describing formats, filling
 * buffers, applying render state, reading pixels and reporting errors. Initialize sets
 * context-wide state that the rest builds on, such as the row alignment that pixel transfers use
 * and the values of absent vertex inputs. It also settles whether errors are logged by a driver
 * callback or by PollErrors. The GraphicsDevice queries ask the driver directly and need a current
 * GL context.
 */
#include "engine/gfx/Gl.h"

#include <algorithm>
#include <bit>

#include <GLES2/gl2ext.h>
#include <SDL_video.h>

#include "engine/core/Log.h"
#include "engine/gfx/GraphicsDevice.h"

namespace vantrel {
namespace {

bool reportsErrors = false;

void GL_APIENTRY OnDebugMessage(GLenum source, GLenum type, GLuint, GLenum, GLsizei, const GLchar* text, const void*) {
    // A shader's errors are logged where its name and its files are known.
    if (type == GL_DEBUG_TYPE_ERROR_KHR && source == GL_DEBUG_SOURCE_API_KHR) Log::Error("[OpenGL] {}", text);
}

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

/// The modes that composite keep the target's alpha meaning coverage.
void ApplyBlend(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Off);
    glBlendEquation(mode == BlendMode::Min ? GL_MIN : mode == BlendMode::Max ? GL_MAX : GL_FUNC_ADD);
    switch (mode) {
        case BlendMode::Alpha:
            // Alpha gets its own factors so that coverage adds up. A source of 0.5 over a target
            // of 0.5 gives 0.5 + 0.5 * 0.5 = 0.75; with the colour factors it would stay at 0.5.
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The last two factors leave the target's alpha as it was, as they do for Multiply.
        case BlendMode::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
        // Off comes here with blending disabled, and Min and Max come here with equations that
        // ignore the factors.
        default: return glBlendFunc(GL_ONE, GL_ONE);
    }
}

}  // namespace

GlName::~GlName() {
    // An empty name owns nothing, so it can be destroyed without a GL call.
    if (name == 0) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Shader: glDeleteShader(name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

GlName GlName::Generate(Kind kind) {
    // Indexed by the kind, so the order must follow the enum's. Shaders and programs have no
    // generator here, since GL creates them by calls of another form.
    const std::array generators = {glGenBuffers, glGenTextures, glGenFramebuffers, glGenVertexArrays};
    GLuint generated = 0;
    generators.at(static_cast<size_t>(kind))(1, &generated);
    return {kind, generated};
}

Gl::PixelLayout Gl::LayoutOf(TextureFormat format) {
    // Indexed by the format's number, so the rows must stay in the enum's order.
    constexpr std::array<PixelLayout, 7> kLayouts = {{
        {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
        {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE},
        {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
        {GL_R32F, GL_RED, GL_FLOAT},
        {GL_RGBA32F, GL_RGBA, GL_FLOAT},
        {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT},
        {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT},
    }};
    return kLayouts.at(static_cast<size_t>(format));
}

bool Gl::IsDepth(TextureFormat format) {
    return format == TextureFormat::Depth || format == TextureFormat::Shadowmap;
}

bool Gl::IsFloat(TextureFormat format) {
    return LayoutOf(format).type == GL_FLOAT;
}

bool Gl::HasExtension(std::string_view name) {
    // SDL expects a terminated string, which a view need not be.
    return SDL_GL_ExtensionSupported(std::string(name).c_str()) == SDL_TRUE;
}

void Gl::Fill(const GlName& buffer, std::span<const std::byte> bytes, GLenum usage) {
    // This binding point plays no part in drawing and is not recorded by vertex arrays. Filling an
    // index buffer through it cannot change the array that happens to be bound.
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer.Get());
    glBufferData(GL_COPY_WRITE_BUFFER, std::ssize(bytes), bytes.data(), usage);
}

void Gl::Stream(const GlName& buffer, std::span<const std::byte> bytes) {
    constexpr size_t kSmallest = 256;
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer.Get());
    // Asking for new storage without data spares the driver from waiting for draws that still read
    // the old contents. Sizes are rounded up to a power of two, at least 256: 100 bytes take 256
    // and 300 take 512, so streams of varying length ask for few different sizes.
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(std::bit_ceil(std::max(bytes.size(), kSmallest))),
                 nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_COPY_WRITE_BUFFER, 0, std::ssize(bytes), bytes.data());
}

void Gl::PointAttribute(GLuint attribute, int floats, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), Offset(offset));
}

void Gl::PointWords(GLuint attribute, int words, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // The integer form hands the words over unchanged, where glVertexAttribPointer would turn them
    // into floats. As with PointAttribute, the source is the buffer bound to GL_ARRAY_BUFFER at
    // this moment.
    glVertexAttribIPointer(attribute, words, GL_UNSIGNED_INT, static_cast<GLsizei>(stride), Offset(offset));
}

void Gl::Apply(const RenderState& state) {
    constexpr std::array<GLenum, 6> kDepthTests = {GL_LEQUAL, GL_LESS, GL_EQUAL, GL_GEQUAL, GL_GREATER, GL_ALWAYS};
    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // GL writes no depth while the depth test is disabled. A state that writes depth but passes
    // always therefore still needs the test on.
    Switch(GL_DEPTH_TEST, state.depthWrite || state.depthTest != DepthTest::Always);
    glDepthFunc(kDepthTests.at(static_cast<size_t>(state.depthTest)));
    // The depth and colour masks also limit glClear, so a clear that follows a draw is subject to
    // what was set here.
    glDepthMask(state.depthWrite);
    glColorMask(state.colorMask[0], state.colorMask[1], state.colorMask[2], state.colorMask[3]);
    Switch(GL_POLYGON_OFFSET_FILL, state.offsetFactor != 0 || state.offsetUnits != 0);
    glPolygonOffset(state.offsetFactor, state.offsetUnits);
    ApplyBlend(state.blend);
}

Bitmap Gl::ReadPixels(int width, int height, TextureFormat format) {
    // Four channels can always be read, and one layout of the driver's choice.
    GLint preferredFormat = 0;
    GLint preferredType = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &preferredFormat);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &preferredType);
    // Reads directly only if the driver's chosen layout matches both the channels and the type.
    // Otherwise an R8 target, for example, is read as RGBA8 and converted afterwards.
    const bool direct = std::cmp_equal(preferredFormat, LayoutOf(format).format) &&
                        std::cmp_equal(preferredType, LayoutOf(format).type);
    const TextureFormat readFormat = direct            ? format
                                     : IsFloat(format) ? TextureFormat::RGBAFloat
                                                       : TextureFormat::RGBA8;
    Bitmap pixels(width, height, readFormat);
    // Reads from the framebuffer that the caller has bound. No pixel pack buffer may be bound, or
    // GL would take the pointer as an offset into it.
    glReadPixels(0, 0, width, height, LayoutOf(readFormat).format, LayoutOf(readFormat).type, pixels.Bytes().data());
    if (readFormat != format) return pixels.Converted(format);
    return pixels;
}

void Gl::Initialize() {
    // Rows are packed without padding. With GL's default alignment of 4, a row of three RGB8
    // pixels would take 12 bytes instead of 9.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    // These constants stand in wherever a draw has no array for the input: normals point up and
    // colours are white.
    glVertexAttrib3f(kNormal, 0, 1, 0);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    // Records are read as words: a draw without them, such as a warm-up, then reads zeros of the right type.
    for (GLuint attribute = kInstanceRecord; attribute < kInstanceRecord + kInstanceRecordInputs; ++attribute) {
        glVertexAttribI4ui(attribute, 0, 0, 0, 0);
    }

    reportsErrors = HasExtension("GL_KHR_debug");
    if (!reportsErrors) return;
    // The function belongs to an extension, so its address has to be asked for at run time.
    const auto setCallback =
        reinterpret_cast<PFNGLDEBUGMESSAGECALLBACKKHRPROC>(SDL_GL_GetProcAddress("glDebugMessageCallbackKHR"));
    setCallback(OnDebugMessage, nullptr);
    glEnable(GL_DEBUG_OUTPUT_KHR);
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS_KHR);  // the log belongs to the main thread
}

void Gl::PollErrors() {
    // GL can hold several error flags and returns one per call, hence the loop. With the callback
    // installed the flags are still cleared, but not logged a second time.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        if (!reportsErrors) Log::Error("[OpenGL] Error {:#x}.", error);
    }
}

std::string GraphicsDevice::TypeName() {
    return "OpenGLES3";
}

std::string GraphicsDevice::Name() {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

bool GraphicsDevice::IsSoftware() {
    // llvmpipe is Mesa's software rasteriser. A renderer of another name counts as hardware, and
    // EndDraw then does no flushing of its own.
    return Name().starts_with("llvmpipe");
}

int GraphicsDevice::MaxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

bool GraphicsDevice::SupportsRenderTextureFormat(TextureFormat format) {
    // OpenGL ES 3 does not by itself allow rendering to float colour formats; this extension adds
    // that.
    return !Gl::IsFloat(format) || Gl::HasExtension("GL_EXT_color_buffer_float");
}

}  // namespace vantrel
