#include "engine/gfx/PipelineStateCollection.h"

#include <iomanip>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Owned.h"
#include "engine/gfx/DrawContext.h"
#include "engine/gfx/GlProgram.h"
#include "engine/platform/Files.h"

namespace vantrel {
namespace {

constexpr int kStatesPerFrame = 2;

Handle<PipelineStateCollection> tracing;
std::vector<Handle<PipelineStateCollection>> warming;

/// Drivers put off most of a program's compilation until it is first drawn with.
void Warm(const PipelineStateCollection::State& state) {
    const Handle<Shader> shader = Shader::Find(state.shader);
    const GlProgram* program = shader ? shader->Program(state.variant) : nullptr;
    if (!program || program->NeedsBuffers()) return;

    const Owned<Material> material = CreateOwned<Material>(shader);
    for (const std::string& keyword : shader->Source().Defines(state.variant.keywords, false)) {
        material->EnableKeyword(keyword);
    }
    const TemporaryTexture target({3, 3, state.targetFormat, state.depthBits});
    const ViewScope restoreView;
    Graphics::SetRenderTarget(target);
    Graphics::Draw({.material = material,
                    .pass = state.variant.pass,
                    .vertexCount = 3,
                    .instanceMatrices = std::vector<Mat4>(state.variant.instanced ? 1 : 0)});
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

void PipelineStateCollection::Add(const Material& material) {
    if (material.GetShader()) Add({material.GetShader()->Name(), {.keywords = material.KeywordMask()}});
}

std::string PipelineStateCollection::Serialize() const {
    std::ostringstream text;
    for (const auto& [shader, variant, format, depthBits] : states) {
        text << std::quoted(shader) << ' ' << variant.pass << ' ' << variant.keywords << ' ' << variant.instanced << ' '
             << static_cast<int>(format) << ' ' << depthBits << '\n';
    }
    return text.str();
}

void PipelineStateCollection::Deserialize(std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        State state;
        int format = 0;
        words >> std::quoted(state.shader) >> state.variant.pass >> state.variant.keywords >> state.variant.instanced >>
            format >> state.depthBits;
        if (!words || format < 0 || format > static_cast<int>(TextureFormat::Shadowmap)) continue;
        state.targetFormat = static_cast<TextureFormat>(format);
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
