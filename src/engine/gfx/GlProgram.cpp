/*
 * Builds a linked program out of assembled shader stages and feeds it at each bind. The
 * constructor compiles, links, asks the driver which uniforms and blocks are active, and then
 * checks those lists against the limits; each step needs the one before it. Bind walks the same
 * lists: it looks a value up in the layers and then the globals, turns plain uniforms into 32-bit
 * words, and sends a uniform only when its words differ from the last ones sent. Bad shaders throw
 * ShaderSyntaxError, a missing buffer or image makes Bind answer false, and an unusable texture
 * gives way to a placeholder.
 */
#include "engine/gfx/GlProgram.h"

#include <bit>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/gfx/RenderTexture.h"

namespace vantrel {
namespace {

/// The least that the graphics standard lets a device offer a program. The software renderer offers more, so a program
/// that needs more would work here and fail on a phone.
constexpr size_t kGuaranteedStorageBlocks = 4;
/// Rows of four components of plain uniforms: for a kernel, and for a drawing program, whose fragment stage is the
/// smaller of its two.
constexpr size_t kGuaranteedComputeUniformRows = 128;
constexpr size_t kGuaranteedGraphicsUniformRows = 224;

using Value = PropertyBlock::Value;

enum class Scalar { Float, Int, Uint };

struct UniformShape {
    Scalar scalar;
    size_t components;
};

// The subtraction works because OpenGL numbers the vectors of two, three and four components
// consecutively: GL_FLOAT_VEC3 is one above GL_FLOAT_VEC2, which gives 1 + 2 = 3 components. A
// bool counts as an int, since OpenGL lets it be set through the integer calls.
UniformShape ShapeOf(GLenum type) {
    if (type == GL_FLOAT) return {Scalar::Float, 1};
    if (type == GL_FLOAT_MAT4) return {Scalar::Float, 16};
    if (type == GL_INT || type == GL_BOOL) return {Scalar::Int, 1};
    if (type == GL_UNSIGNED_INT) return {Scalar::Uint, 1};
    if (type >= GL_FLOAT_VEC2 && type <= GL_FLOAT_VEC4) return {Scalar::Float, type - GL_FLOAT_VEC2 + 2};
    if (type >= GL_INT_VEC2 && type <= GL_INT_VEC4) return {Scalar::Int, type - GL_INT_VEC2 + 2};
    if (type >= GL_UNSIGNED_INT_VEC2 && type <= GL_UNSIGNED_INT_VEC4) {
        return {Scalar::Uint, type - GL_UNSIGNED_INT_VEC2 + 2};
    }
    // ReflectUniforms asks for the shape of each plain uniform, so a type without one fails while
    // the program is built and not in the middle of a draw.
    throw ShaderSyntaxError(fmt::format("uniforms of the type {:#x} cannot be set", type));
}

// A view into the value's own storage, good for as long as that value lives. A null pointer, an
// int or a handle gives an empty span, from which WordOf makes zeros.
std::span<const float> FloatsOf(const Value* value) {
    if (const auto* number = std::get_if<float>(value)) return {number, 1};
    if (const auto* vector = std::get_if<Vec4>(value)) return {&vector->x, 4};
    if (const auto* matrix = std::get_if<Mat4>(value)) return {&(*matrix)[0].x, 16};
    if (const auto* array = std::get_if<std::vector<float>>(value)) return *array;
    return {};
}

/// One component of a value in the bits of the uniform's scalar type; zero beyond the value's end.
uint32_t WordOf(const Value* value, size_t component, Scalar scalar) {
    // An int fills the first component alone: 3 set on a vec2 becomes (3.0, 0.0), as the second
    // component finds no floats below. For an integer uniform the cast keeps the bits, so -1 goes
    // as 0xFFFFFFFF and glUniform1iv reads it as -1 again.
    if (const int* integer = std::get_if<int>(value); integer && component == 0) {
        return scalar == Scalar::Float ? std::bit_cast<uint32_t>(static_cast<float>(*integer))
                                       : static_cast<uint32_t>(*integer);
    }
    const std::span<const float> floats = FloatsOf(value);
    if (component >= floats.size()) return 0;
    return scalar == Scalar::Float ? std::bit_cast<uint32_t>(floats[component])
                                   : static_cast<uint32_t>(RoundToInt(floats[component]));
}

// The first layer that holds the id wins, whatever type its value has, and hides the values of
// later layers and of the globals. Null means that none of them has it.
const Value* Resolve(GlProgram::Layers layers, PropertyId id) {
    for (const PropertyBlock* layer : layers) {
        if (const Value* value = layer ? layer->Find(id) : nullptr) return value;
    }
    return ShaderGlobals().Find(id);
}

// Null when the id is unset, when the value found is not a Handle<T>, or when the handle itself
// gives null.
template <class T>
T* ResolveObject(GlProgram::Layers layers, PropertyId id) {
    const auto* handle = std::get_if<Handle<T>>(Resolve(layers, id));
    return handle ? handle->Get() : nullptr;
}

GLenum SamplerTypeOf(const Texture& texture) {
    if (texture.IsCube()) return GL_SAMPLER_CUBE;
    return texture.Format() == TextureFormat::Shadowmap ? GL_SAMPLER_2D_SHADOW : GL_SAMPLER_2D;
}

/// Sampling must not allocate a render texture: it would pass for one that has been drawn into.
bool HasContent(const Texture& texture) {
    const auto* rendered = dynamic_cast<const RenderTexture*>(&texture);
    return !rendered || rendered->IsCreated();
}

// The texture has to fit the slot's own sampler type, because a sampler that meets another kind
// reads undefined values. What falls through to the end is GL_SAMPLER_2D_SHADOW, as
// ReflectUniforms admits just these three types.
Texture& Placeholder(GLenum samplerType) {
    if (samplerType == GL_SAMPLER_2D) return *Texture2D::White();
    if (samplerType == GL_SAMPLER_CUBE) {
        return *Resources::Shared<Cubemap>("Texture/WhiteCube", [] {
            std::array<Bitmap, kCubeFaces> faces;
            faces.fill(Texture2D::White()->Pixels());
            return Create<Cubemap>(faces);
        });
    }
    return *Resources::Shared<RenderTexture>("Texture/NoShadow", [] {
        auto map = Create<RenderTexture>(RenderTextureDesc{1, 1, TextureFormat::Shadowmap, 16});
        glBindFramebuffer(GL_FRAMEBUFFER, map->Framebuffer());
        // glClear obeys the depth mask, so a mask left off by an earlier draw would leave the map
        // uncleared.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        return map;
    });
}

template <class GetLog>
std::string InfoLog(const GlName& object, GetLog getLog) {
    // Holds 4095 characters and a terminator; a longer log is cut.
    std::array<char, 4096> text{};
    getLog(object.Get(), text.size(), nullptr, text.data());
    return text.data();
}

GlName Compile(ShaderStage stage, const ShaderSource::Assembly& assembly) {
    // Indexed by the value of ShaderStage, so this order has to match that enum.
    constexpr std::array<GLenum, 3> kStages = {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER, GL_COMPUTE_SHADER};
    GlName shader(GlName::Kind::Shader, glCreateShader(kStages.at(static_cast<size_t>(stage))));
    const char* text = assembly.glsl.c_str();
    glShaderSource(shader.Get(), 1, &text, nullptr);
    glCompileShader(shader.Get());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw ShaderSyntaxError(assembly.Locate(InfoLog(shader, glGetShaderInfoLog)));
    return shader;
}

/// Reads the active resources of one interface of a program.
struct ProgramInterface {
    GLuint program;
    GLenum kind;

    GLuint Count() const {
        GLint count = 0;
        glGetProgramInterfaceiv(program, kind, GL_ACTIVE_RESOURCES, &count);
        return static_cast<GLuint>(count);
    }

    /// Without an array's "[0]".
    std::string Name(GLuint index) const {
        std::array<char, 256> text{};
        glGetProgramResourceName(program, kind, index, text.size(), nullptr, text.data());
        const std::string_view name = text.data();
        return std::string(name.substr(0, name.find('[')));
    }

    GLint Get(GLuint index, GLenum property) const {
        GLint value = 0;
        glGetProgramResourceiv(program, kind, index, 1, &property, 1, nullptr, &value);
        return value;
    }
};

/// The name without the suffix; none when it does not end in it.
PropertyId Stem(std::string_view name, std::string_view suffix) {
    // With the suffix "_TexelSize", "_Map_TexelSize" gives the id of "_Map". The empty PropertyId
    // tests false, which is how callers tell that the suffix was absent.
    return name.ends_with(suffix) ? PropertyId(name.substr(0, name.size() - suffix.size())) : PropertyId();
}

}  // namespace

GlProgram::GlProgram(const ShaderSource& source, int pass, std::span<const std::string> defines)
    : name(source.name), program(GlName::Kind::Program, glCreateProgram()) {
    std::vector<GlName> stages;
    for (const ShaderStage stage : source.Stages()) {
        stages.push_back(Compile(stage, source.Assemble(pass, stage, defines)));
        glAttachShader(program.Get(), stages.back().Get());
    }
    glLinkProgram(program.Get());
    // A linked program needs its stages no more, and the driver frees them once they are neither attached nor named.
    for (const GlName& stage : stages) glDetachShader(program.Get(), stage.Get());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Get(), GL_LINK_STATUS, &linked);
    // The members are complete by now, so throwing from here on still destroys the program object.
    if (!linked) throw ShaderSyntaxError(InfoLog(program, glGetProgramInfoLog));
    ReflectUniforms();
    ReflectStorageBlocks();
    CheckGuaranteedLimits(source.isCompute);
}

void GlProgram::CheckGuaranteedLimits(bool isCompute) const {
    // Devices need offer storage blocks and images to kernels only: a draw's instances read their records as vertex
    // inputs instead.
    const auto refuseInDrawing = [&](const std::vector<Slot>& slots, std::string_view kind) {
        if (isCompute || slots.empty()) return;
        throw ShaderSyntaxError(
            fmt::format("a drawing program reads the {} \"{}\", where devices need only offer {}s to kernels", kind,
                        slots.front().id.Name(), kind));
    };
    refuseInDrawing(buffers, "storage block");
    refuseInDrawing(images, "image");
    // Only kernels come this far with buffers. A counter is a block of its own, so three buffers
    // of which two are counted make 3 + 2 = 5 and are refused.
    if (buffers.size() > kGuaranteedStorageBlocks) {
        throw ShaderSyntaxError(fmt::format("{} storage blocks, counters included, where devices need only offer {}",
                                            buffers.size(), kGuaranteedStorageBlocks));
    }
    // Each uniform, and each element of an array, counted as whole rows: more than the tightest packing needs.
    size_t rows = 0;
    for (const Uniform& uniform : uniforms) {
        // Rounds up to rows of four: a float or a vec3 takes 1, a mat4 (16 + 3) / 4 = 4. An array
        // of 60 matrices thus counts 240 rows, too many for a drawing program's 224.
        rows += (ShapeOf(uniform.type).components + 3) / 4 * static_cast<size_t>(uniform.count);
    }
    const size_t guaranteed = isCompute ? kGuaranteedComputeUniformRows : kGuaranteedGraphicsUniformRows;
    if (rows > guaranteed) {
        throw ShaderSyntaxError(
            fmt::format("uniforms of up to {} rows of four, where devices need only offer {}", rows, guaranteed));
    }
}

void GlProgram::ReflectUniforms() {
    const ProgramInterface all{program.Get(), GL_UNIFORM};
    for (GLuint i = 0; i < all.Count(); ++i) {
        const std::string uniformName = all.Name(i);
        const GLint location = all.Get(i, GL_LOCATION);
        const auto type = static_cast<GLenum>(all.Get(i, GL_TYPE));
        // Members of uniform blocks have no location and cannot be set through the glUniform
        // calls.
        if (location < 0) continue;
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE || type == GL_SAMPLER_2D_SHADOW) {
            // Units are handed out in the order of discovery, so a slot's unit equals its index in
            // the list. The sampler keeps it from here on, and Bind only has to put a texture on
            // that unit.
            glProgramUniform1i(program.Get(), location, static_cast<GLint>(samplers.size()));
            samplers.push_back({uniformName, static_cast<GLuint>(samplers.size()), type});
        } else if (type == GL_IMAGE_2D) {
            // OpenGL ES does not let image units be assigned from outside the shader, so the
            // declared one is read back.
            GLint unit = 0;
            glGetUniformiv(program.Get(), location, &unit);
            images.push_back({uniformName, static_cast<GLuint>(unit)});
        } else {
            const int count = all.Get(i, GL_ARRAY_SIZE);
            // OpenGL sets uniforms to zero when it links, so these words match what the program
            // already holds, and a uniform that has no value yet costs no call.
            std::vector<uint32_t> zeros(ShapeOf(type).components * static_cast<size_t>(count));
            uniforms.push_back({uniformName, location, type, count, std::move(zeros), Stem(uniformName, "_TexelSize")});
        }
    }
}

void GlProgram::ReflectStorageBlocks() {
    const ProgramInterface all{program.Get(), GL_SHADER_STORAGE_BLOCK};
    for (GLuint i = 0; i < all.Count(); ++i) {
        const std::string blockName = all.Name(i);
        // A block "Items_Counter" takes the id of "Items", so both find the same ComputeBuffer,
        // and isCounter picks which of its two buffers Bind attaches.
        const PropertyId counted = Stem(blockName, "_Counter");
        buffers.push_back({.id = counted ? counted : PropertyId(blockName),
                           .unit = static_cast<GLuint>(all.Get(i, GL_BUFFER_BINDING)),
                           .isCounter = static_cast<bool>(counted)});
    }
}

bool GlProgram::ReadsShadowMaps() const {
    return std::ranges::any_of(samplers, [](const Slot& slot) { return slot.type == GL_SAMPLER_2D_SHADOW; });
}

bool GlProgram::Bind(Layers layers, const Texture* target) {
    lastUsedStretch = currentStretch;
    // Comes before the uploads, whose glUniform calls act on the current program.
    glUseProgram(program.Get());
    for (Uniform& uniform : uniforms) {
        // A texel size follows the texture that is set now: 256 by 128 gives (1/256, 1/128, 256,
        // 128). Without such a texture, the uniform is looked up under its own name like the rest.
        if (const Texture* texture = uniform.sizeOf ? ResolveObject<Texture>(layers, uniform.sizeOf) : nullptr) {
            const Vec2 size(texture->Width(), texture->Height());
            const Value texelSize = Vec4(1.0f / size, size);
            Upload(uniform, &texelSize);
        } else {
            Upload(uniform, Resolve(layers, uniform.id));
        }
    }
    for (const Slot& slot : buffers) {
        const auto* buffer = ResolveObject<ComputeBuffer>(layers, slot.id);
        // Leaves the program current with its resources only partly bound, so the caller has to
        // give up the draw or dispatch.
        if (!buffer) return ReportMissing(slot);
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, slot.unit,
                         slot.isCounter ? buffer->GlCounter() : buffer->GlBuffer());
    }
    // Preparing a texture disturbs the active unit, so the images come before the samplers.
    for (const Slot& slot : images) {
        auto* texture = ResolveObject<Texture>(layers, slot.id);
        if (!texture) return ReportMissing(slot);
        const GLenum format = Gl::LayoutOf(texture->Format()).internalFormat;
        glBindImageTexture(slot.unit, texture->Bind(), 0, GL_FALSE, 0, GL_READ_WRITE, format);
    }
    for (const Slot& slot : samplers) {
        glActiveTexture(GL_TEXTURE0 + slot.unit);
        auto* texture = ResolveObject<Texture>(layers, slot.id);
        // Sampling the texture that is being drawn into is undefined in OpenGL, as is a sampler
        // whose type does not match its texture. The placeholder keeps the read defined in both
        // cases.
        const bool usable =
            texture && texture != target && HasContent(*texture) && SamplerTypeOf(*texture) == slot.type;
        (usable ? *texture : Placeholder(slot.type)).Bind();
    }
    // Leaves a unit active that no sampler uses, so that a texture bound later does not push out
    // one of these: with three samplers on units 0 to 2, that is unit 3.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLuint>(samplers.size()));
    return true;
}

// Uniform values belong to the program object, so the words kept here stay true while other
// programs are bound in between. Setting these uniforms by another route would break that.
void GlProgram::Upload(Uniform& uniform, const Value* value) {
    const auto [scalar, components] = ShapeOf(uniform.type);
    bool changed = false;
    for (size_t i = 0; i < uniform.words.size(); ++i) {
        const uint32_t word = WordOf(value, i, scalar);
        // Stores each word even after a difference has been found, since |= does not
        // short-circuit. Comparing bits and not floats lets a NaN equal itself, so it is not sent
        // again on each bind.
        changed |= std::exchange(uniform.words[i], word) != word;
    }
    if (!changed) return;

    const void* words = uniform.words.data();
    const auto send = [&, width = components]<class T>(std::array<void (*)(GLint, GLsizei, const T*), 4> byWidth) {
        byWidth.at(width - 1)(uniform.location, uniform.count, static_cast<const T*>(words));
    };
    // Matrices come first because their width of 16 lies outside the tables of four, where widths
    // 1 to 4 pick entries 0 to 3.
    if (uniform.type == GL_FLOAT_MAT4) {
        glUniformMatrix4fv(uniform.location, uniform.count, GL_FALSE, static_cast<const GLfloat*>(words));
    } else if (scalar == Scalar::Float) {
        send(std::array{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv});
    } else if (scalar == Scalar::Int) {
        send(std::array{glUniform1iv, glUniform2iv, glUniform3iv, glUniform4iv});
    } else {
        send(std::array{glUniform1uiv, glUniform2uiv, glUniform3uiv, glUniform4uiv});
    }
}

bool GlProgram::ReportMissing(const Slot& slot) const {
    Log::Error("[Shader] \"{}\" cannot run: \"{}\" is not set.", name, slot.id.Name());
    return false;
}

}  // namespace vantrel
