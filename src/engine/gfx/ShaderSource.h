/// Reads the shader file format (docs/shaders.md) and assembles plain GLSL from it. Needs no graphics context.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/RenderState.h"

namespace vantrel {

/// Shader text by its path below shaders/.
using ShaderFiles = std::map<std::string, std::string_view, std::less<>>;

/// The files that were embedded at build time.
const ShaderFiles& EmbeddedShaderFiles();

/// Its text starts with the file and the line.
class ShaderSyntaxError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class ShaderStage { Vertex, Fragment, Compute };

/// One .shader or .compute file.
class ShaderSource {
public:
    static constexpr std::string_view kDebugViewsDefine = "DEBUG_VIEWS";
    static constexpr std::string_view kNoMovingShadowsDefine = "NO_MOVING_SHADOWS";
    static constexpr std::string_view kNoBakedShadowsDefine = "NO_BAKED_SHADOWS";

    /// A line of GLSL and where it came from.
    struct Line {
        std::string text;
        std::string file;
        int number = 0;
    };
    using Lines = std::vector<Line>;

    struct Property {
        enum class Kind { Float, Vector, Texture };

        std::string name;
        Kind kind = Kind::Float;
        std::array<float, 4> value{};
        std::string texture;  ///< "white", "black" or "grey"
    };

    /// A render pass or a compute kernel.
    struct Pass {
        std::string name;
        RenderState state;
        Lines common, vertex, fragment;
    };

    /// One stage, ready for the compiler.
    struct Assembly {
        std::string glsl;
        std::vector<std::string> origins;  ///< "file:line" of each line of `glsl`

        /// Rewrites the positions in a compiler's messages to the files and lines that the author sees.
        std::string Locate(std::string_view messages) const;
    };

    /// Imports and includes are looked up in `library`, which must outlive the source. Throws ShaderSyntaxError.
    ShaderSource(const std::string& path, std::string_view text, const ShaderFiles& library = EmbeddedShaderFiles());

    /// Parses every embedded .shader and .compute file; `onError` hears of those that cannot be parsed.
    static std::vector<ShaderSource> ParseEmbedded(const std::function<void(const ShaderSyntaxError&)>& onError);

    /// The embedded file that declares this name; null when there is none.
    static const ShaderSource* FindEmbedded(std::string_view name);

    /// The index of a pass or kernel, -1 when there is none of that name.
    int FindPass(std::string_view passName) const;

    std::vector<ShaderStage> Stages() const;
    /// What a variant defines; `keywordMask` has one bit for each of `keywords`.
    std::vector<std::string> Defines(uint32_t keywordMask, bool instanced) const;

    /// Throws ShaderSyntaxError for an include that does not exist.
    Assembly Assemble(int pass, ShaderStage stage, std::span<const std::string> defines) const;
    /// One bit for each of `keywords` that the code of a pass, includes and all, mentions. Throws as `Assemble`.
    uint32_t KeywordsReadBy(int pass) const;

    std::string name;
    bool isCompute = false;
    int queue = RenderQueue::kOpaque;
    std::vector<Property> properties;
    std::vector<std::string> keywords;
    std::vector<Pass> passes;

private:
    class Parser;

    void Append(const Lines& lines, Assembly& assembly, std::set<std::string>& included) const;

    const ShaderFiles* library;
    Pass shared;  ///< what precedes the first pass
};

}  // namespace vantrel
