#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/gfx/Material.h"

namespace vantrel {

/// A list of shader variants and the targets that they draw into. Compiling one stalls the frame that first needs it,
/// so the list is recorded during play and warmed up behind a loading screen.
class PipelineStateCollection : public Object {
public:
    struct State {
        std::string shader;
        int pass = 0;
        std::vector<std::string> keywords;  ///< by name, so that a recording outlives edits of the shader
        bool instanced = false;
        TextureFormat targetFormat = TextureFormat::RGBA8;
        int depthBits = 24;

        auto operator<=>(const State&) const = default;  // NOLINT(modernize-use-nullptr): it misreads the 0 in <=>
    };

    /// Records every state that is drawn with from now on. False while another collection is tracing.
    bool BeginTrace();
    void EndTrace();
    bool IsTracing() const;
    /// The collection that is tracing, or none.
    static Handle<PipelineStateCollection> Tracing();

    void Add(const State& state);
    void Add(const Shader& shader, const Shader::Variant& variant, TextureFormat targetFormat, int depthBits);
    /// Adds the state in which a camera draws this material.
    void Add(const Material& material);
    const std::set<State>& States() const { return states; }

    /// One line a state: shader, pass, instancing, target format, depth bits, keywords.
    std::string Serialize() const;
    /// Adds the states of such a text, skipping the lines that it cannot read.
    void Deserialize(std::string_view text);
    /// Logs the cause and answers false when the file cannot be written.
    bool SaveToFile(const std::filesystem::path& file) const;

    /// Starts warming the states up, a few in each of the following frames. Unknown shaders are skipped.
    void WarmUp();
    /// Warms every state up at once, as while a level is built behind a loading screen.
    void WarmUpNow() const;
    /// Frees the programs that neither these states, nor a live material with its keywords of now, nor a kernel uses,
    /// such as the programs of a level left behind, and hands the memory that they held back to the system. The first
    /// call from a collection also frees what the stretch of use that it ends did not use, as the programs of a shared
    /// material that outlived the level that needed it, and begins the level's build. A call after EndBuild frees what
    /// only the build used, such as the programs that generated the terrain, though the generator's materials and
    /// kernels live on for the next level.
    void ReleaseOtherPrograms() const;
    /// Ends the build that this collection's first ReleaseOtherPrograms began, and begins the stretch of play.
    void EndBuild() const;
    /// Whether a warm-up has been started and has finished.
    bool IsWarmedUp() const { return warmUpStarted && cold.empty(); }
    /// One frame's share of the running warm-ups. The frame loop does this.
    static void AdvanceWarmUps();

private:
    std::set<State> states;
    std::vector<State> cold;
    bool warmUpStarted = false;
};

}  // namespace vantrel
