#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/gfx/ShadowLookups.h"

namespace vantrel {

class GlProgram;
class ShaderSource;

/// Render passes from a file of shaders/ (see docs/shaders.md). Each variant is compiled when it is first drawn.
class Shader : public Object {
public:
    /// Which program of a shader a draw needs.
    struct Variant {
        int pass = 0;
        uint32_t keywords = 0;  ///< one bit for each keyword that the shader declares, in their order
        bool instanced = false;
        bool debugViews = false;
        ShadowLookups shadows = ShadowLookups::All;

        auto operator<=>(const Variant&) const = default;  // NOLINT(modernize-use-nullptr): it misreads the 0 in <=>
    };

    explicit Shader(const ShaderSource& parsed);
    ~Shader() override;

    /// The shared shader of that name, or none.
    static Handle<Shader> Find(std::string_view name);
    /// A new shader from text in the file format; `path` names it in errors. Throws ShaderSyntaxError.
    static Handle<Shader> FromText(const std::string& path, std::string_view text);

    int PassCount() const;
    /// The index of a pass, -1 when there is none of that name.
    int FindPass(std::string_view name) const;
    /// Whether every pass compiles on this device. The first call compiles each pass; the answer is kept, so that a
    /// later call compiles nothing again once those programs have been freed.
    bool IsSupported();

    const ShaderSource& Source() const { return *source; }
    /// Null when it does not compile, which is logged once. Variants that differ only in keywords that the pass never
    /// mentions share one program. For the graphics layer only.
    GlProgram* Program(const Variant& variant);
    /// Frees the programs of the variants that `keep` refuses; the next draw that needs one compiles it again.
    void ReleasePrograms(const std::function<bool(const Variant&, const GlProgram&)>& keep);
    size_t CompiledProgramCount() const { return programs.size(); }
    /// The keywords that a pass mentions, as a mask; all for a pass that cannot be assembled.
    uint32_t KeywordsReadBy(int pass);

private:
    std::unique_ptr<const ShaderSource> source;
    std::map<Variant, std::unique_ptr<GlProgram>> programs;
    std::vector<uint32_t> keywordsRead;  ///< by pass, once known
    std::optional<bool> supported;       ///< once known
};

}  // namespace vantrel
