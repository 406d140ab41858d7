#pragma once

#include <initializer_list>

#include "engine/gfx/Gl.h"
#include "engine/gfx/PropertyBlock.h"
#include "engine/gfx/ShaderSource.h"

namespace vantrel {

/// A linked pass or kernel, which feeds its uniforms, textures and buffers from property blocks by name.
class GlProgram {
public:
    /// The blocks to look in, first to last, before the globals. Null ones are skipped.
    using Layers = std::initializer_list<const PropertyBlock*>;

    /// Throws ShaderSyntaxError with the compiler's messages.
    GlProgram(const ShaderSource& source, int pass, std::span<const std::string> defines);

    /// Makes it current with these values. Logs and answers false when a buffer or an image is missing. `target` is
    /// what will be drawn into, and is never sampled.
    bool Bind(Layers layers, const Texture* target);
    bool NeedsBuffers() const { return !buffers.empty(); }
    bool ReadsShadowMaps() const;

    /// Begins a new stretch of use, such as a level's stay: which programs it binds tells those that it needs. Answers
    /// its number.
    static unsigned BeginUseStretch() { return ++currentStretch; }
    /// Whether it has been bound, or compiled, since the current stretch of use began.
    bool UsedInThisStretch() const { return lastUsedStretch == currentStretch; }
    /// The stretch of use in which it was last bound, or compiled.
    unsigned LastUsedStretch() const { return lastUsedStretch; }

private:
    struct Uniform {
        PropertyId id;
        GLint location;
        GLenum type;
        int count;
        std::vector<uint32_t> words;  ///< as last uploaded
        PropertyId sizeOf;            ///< for "N_TexelSize", the texture N
    };

    /// A sampler, an image or a storage block.
    struct Slot {
        PropertyId id;
        GLuint unit;
        GLenum type = 0;
        bool isCounter = false;
    };

    void ReflectUniforms();
    void ReflectStorageBlocks();
    /// Throws ShaderSyntaxError for a program that some devices could not run.
    void CheckGuaranteedLimits(bool isCompute) const;
    static void Upload(Uniform& uniform, const PropertyBlock::Value* value);
    bool ReportMissing(const Slot& slot) const;

    static inline unsigned currentStretch = 0;

    std::string name;
    GlName program;
    unsigned lastUsedStretch = currentStretch;
    std::vector<Uniform> uniforms;
    std::vector<Slot> samplers;
    std::vector<Slot> images;
    std::vector<Slot> buffers;
};

}  // namespace vantrel
