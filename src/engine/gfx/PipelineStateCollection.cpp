#include "engine/gfx/PipelineStateCollection.h"

#include <iomanip>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Owned.h"
#include "engine/core/Resources.h"
#include "engine/gfx/DrawContext.h"
#include "engine/gfx/GlProgram.h"
#include "engine/platform/Files.h"
#include "engine/platform/Process.h"

namespace vantrel {
namespace {

constexpr int kStatesPerFrame = 2;
constexpr int kCameraDepthBits = 24;
/// In the order of `TextureFormat`.
constexpr std::array<std::string_view, 7> kFormatNames = {"R8",        "RGB8",  "RGBA8",    "RFloat",
                                                          "RGBAFloat", "Depth", "Shadowmap"};

Handle<PipelineStateCollection> tracing;
/// The collection that last released programs. A different one begins a new stretch of use: its level's build.
ObjectId releasedLast;
/// The stretch of use of that build, and whether it has ended.
unsigned buildStretch = 0;
bool buildEnded = false;
std::vector<Handle<PipelineStateCollection>> warming;

/// A triangle with no area, with the inputs that most models have. Drivers compile a program's vertex stage for each
/// layout of the vertices that it is drawn with.
Handle<Mesh> StandIn() {
    return Resources::Shared<Mesh>("Mesh/WarmUpTriangle", [] {
        MeshData data;
        data.positions.assign(3, kZero);
        data.normals.assign(3, kUp);
        data.colors.assign(3, kWhite);
        data.Triangles() = {0, 1, 2};
        return Create<Mesh>(std::move(data), "WarmUpTriangle");
    });
}

/// Drivers put off most of a program's compilation until it is first drawn with.
void Warm(const PipelineStateCollection::State& state) {
    const Handle<Shader> shader = Shader::Find(state.shader);
    if (!shader) return;
    const Owned<Material> material = CreateOwned<Material>(shader);
    for (const std::string& keyword : state.keywords) material->EnableKeyword(keyword);
    const GlProgram* program = shader->Program({state.pass, material->KeywordMask(), state.instanced});
    if (!program || program->NeedsBuffers()) return;

    const TemporaryTexture target({3, 3, state.targetFormat, state.depthBits});
    const ViewScope restoreView;
    Graphics::SetRenderTarget(target);
    if (!state.instanced && !program->ReadsShadowMaps()) {
        // With the vertices that the interface and the particles have, as no scene's warm-up covers those. The screen
        // is traced as a target of RGBA8 without depth, as such a texture is: those states are drawn on both. The
        // triangle has no area, and covers no pixel.
        const std::array<DynamicVertex, 3> corners{};
        const GeometryDraw draw{.vertices = corners, .material = material, .pass = state.pass};
        Graphics::DrawGeometry(draw);
        if (state.targetFormat != TextureFormat::RGBA8 || state.depthBits != 0) return;
        Graphics::SetRenderTarget(nullptr);
        return Graphics::DrawGeometry(draw);
    }
    for (const ShadowLookups shadows : kAllShadowLookups) {
        Graphics::Draw({.mesh = StandIn(),
                        .material = material,
                        .pass = state.pass,
                        .instanceMatrices = std::vector<Mat4>(state.instanced ? 1 : 0),
                        .shadows = shadows});
    }
}

/// The keywords of a state, as a shader's mask.
uint32_t MaskOf(const Shader& shader, const std::vector<std::string>& keywords) {
    const std::vector<std::string>& declared = shader.Source().keywords;
    uint32_t mask = 0;
    for (size_t i = 0; i < declared.size(); ++i) {
        if (std::ranges::find(keywords, declared[i]) != keywords.end()) mask |= 1U << i;
    }
    return mask;
}

}  // namespace

bool PipelineStateCollection::BeginTrace() {
    if (!tracing) tracing = this;
    return IsTracing();
}

void PipelineStateCollection::EndTrace() {
    if (IsTracing()) tracing = nullptr;
}

bool PipelineStateCollection::IsTracing() const {
    return tracing.Get() == this;
}

Handle<PipelineStateCollection> PipelineStateCollection::Tracing() {
    return tracing;
}

void PipelineStateCollection::Add(const State& state) {
    states.insert(state);
}

void PipelineStateCollection::Add(const Shader& shader, const Shader::Variant& variant, TextureFormat targetFormat,
                                  int depthBits) {
    Add({shader.Name(), variant.pass, shader.Source().Defines(variant.keywords, false), variant.instanced, targetFormat,
         depthBits});
}

void PipelineStateCollection::Add(const Material& material) {
    if (!material.GetShader()) return;
    Add(*material.GetShader(), {.keywords = material.KeywordMask()}, TextureFormat::RGBA8, kCameraDepthBits);
}

std::string PipelineStateCollection::Serialize() const {
    std::ostringstream text;
    for (const auto& [shader, pass, keywords, instanced, format, depthBits] : states) {
        text << std::quoted(shader) << ' ' << pass << ' ' << instanced << ' '
             << kFormatNames.at(static_cast<size_t>(format)) << ' ' << depthBits;
        for (const std::string& keyword : keywords) text << ' ' << keyword;
        text << '\n';
    }
    return text.str();
}

void PipelineStateCollection::Deserialize(std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        State state;
        std::string formatName;
        words >> std::quoted(state.shader) >> state.pass >> state.instanced >> formatName >> state.depthBits;
        const auto format = std::ranges::find(kFormatNames, formatName);
        if (!words || format == kFormatNames.end()) continue;
        state.targetFormat = static_cast<TextureFormat>(format - kFormatNames.begin());
        for (std::string keyword; words >> keyword;) state.keywords.push_back(keyword);
        Add(state);
    }
}

bool PipelineStateCollection::SaveToFile(const std::filesystem::path& file) const {
    try {
        Files::WriteAtomically(file, Serialize());
        return true;
    } catch (const std::system_error& error) {
        Log::Exception(*this, error);
        return false;
    }
}

void PipelineStateCollection::WarmUp() {
    warmUpStarted = true;
    cold.assign(states.begin(), states.end());
    warming.emplace_back(this);
}

void PipelineStateCollection::WarmUpNow() const {
    for (const State& state : states) Warm(state);
}

void PipelineStateCollection::ReleaseOtherPrograms() const {
    // What stays: a shader's pass with the keywords that it reads, and whether it is instanced.
    using Key = std::tuple<const Shader*, int, uint32_t, bool>;
    std::set<Key> recorded;
    std::set<Key> drawnByLiveMaterials;
    std::vector<Shader*> shaders;
    for (Object* object : ObjectTable::LiveObjects()) {
        if (auto* shader = dynamic_cast<Shader*>(object)) {
            shaders.push_back(shader);
            continue;
        }
        // A live material keeps what it draws with now; should it change its keywords, its next draw compiles again.
        const auto* material = dynamic_cast<const Material*>(object);
        if (!material || !material->GetShader()) continue;
        Shader& shader = *material->GetShader();
        for (int pass = 0; pass < shader.PassCount(); ++pass) {
            const uint32_t mask = material->KeywordMask() & shader.KeywordsReadBy(pass);
            for (const bool instanced : {false, true}) drawnByLiveMaterials.emplace(&shader, pass, mask, instanced);
        }
    }
    for (const State& state : states) {
        const Handle<Shader> shader = Shader::Find(state.shader);
        if (!shader || state.pass < 0 || state.pass >= shader->PassCount()) continue;
        const uint32_t read = shader->KeywordsReadBy(state.pass);
        recorded.emplace(shader.Get(), state.pass, MaskOf(*shader, state.keywords) & read, state.instanced);
    }
    // Beyond the recorded states, what a live material or a kernel uses stays. A new collection, though, judges by the
    // stay that is ending, so that a shared material or kernel that outlived the level that needed it lets go of its
    // programs once a whole stay has passed without them. Once the build has ended, what it alone used goes too.
    const bool endsStretch = releasedLast != Id();
    const auto judged = [&](const GlProgram& program) {
        if (endsStretch) return program.UsedInThisStretch();
        return !buildEnded || program.LastUsedStretch() != buildStretch;
    };
    for (Shader* shader : shaders) {
        shader->ReleasePrograms([&](const Shader::Variant& variant, const GlProgram& program) {
            const Key key{shader, variant.pass, variant.keywords, variant.instanced};
            if (recorded.contains(key)) return true;
            const bool inUse = shader->Source().isCompute || drawnByLiveMaterials.contains(key);
            return inUse && judged(program);
        });
    }
    if (endsStretch) {
        releasedLast = Id();
        buildStretch = GlProgram::BeginUseStretch();
        buildEnded = false;
    }
    Process::ReturnFreeMemory();
}

void PipelineStateCollection::EndBuild() const {
    if (releasedLast != Id() || buildEnded) return;
    buildEnded = true;
    GlProgram::BeginUseStretch();
}

void PipelineStateCollection::AdvanceWarmUps() {
    std::erase_if(warming, [](const auto& collection) { return !collection || collection->cold.empty(); });
    if (warming.empty()) return;
    std::vector<State>& queue = warming.front()->cold;
    for (int i = 0; i < kStatesPerFrame && !queue.empty(); ++i) {
        const State state = std::move(queue.back());
        queue.pop_back();
        Warm(state);
    }
}

}  // namespace vantrel
