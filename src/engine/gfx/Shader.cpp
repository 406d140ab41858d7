/*
 * Compiles the programs of a shader when they are asked for and keeps them by variant. Program
 * first reduces a request to what the pass can tell apart, using KeywordsReadBy and the full
 * shadow variant, so that equal programs are not compiled twice. ReleasePrograms empties the store
 * again, while the keyword masks and the answer of IsSupported stay.
 */
#include "engine/gfx/Shader.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/gfx/GlProgram.h"

namespace vantrel {

Shader::Shader(const ShaderSource& parsed) : source(std::make_unique<ShaderSource>(parsed)) {
    SetName(parsed.name);
}

// Defined here, where GlProgram and ShaderSource are complete types, as the unique_ptr members
// need to delete them.
Shader::~Shader() = default;

Handle<Shader> Shader::Find(std::string_view name) {
    return Resources::Shared<Shader>(fmt::format("Shader/{}", name), [&] {
        const ShaderSource* found = ShaderSource::FindEmbedded(name);
        return found && !found->isCompute ? Create<Shader>(*found) : nullptr;
    });
}

Handle<Shader> Shader::FromText(const std::string& path, std::string_view text) {
    return Create<Shader>(ShaderSource(path, text));
}

int Shader::PassCount() const {
    return static_cast<int>(source->passes.size());
}

int Shader::FindPass(std::string_view name) const {
    return source->FindPass(name);
}

bool Shader::IsSupported() {
    if (!supported) {
        supported = true;
        // Only the plain variant of each pass is tried, without keywords or instancing, and the
        // loop stops at the first failure.
        for (int pass = 0; pass < PassCount() && *supported; ++pass) supported = Program({.pass = pass}) != nullptr;
    }
    return *supported;
}

uint32_t Shader::KeywordsReadBy(int pass) {
    if (keywordsRead.empty()) {
        for (int each = 0; each < PassCount(); ++each) {
            try {
                keywordsRead.push_back(source->KeywordsReadBy(each));
            } catch (const ShaderSyntaxError&) {
                keywordsRead.push_back(~0U);  // compiling reports the fault
            }
        }
    }
    return keywordsRead[static_cast<size_t>(pass)];
}

GlProgram* Shader::Program(const Variant& requested) {
    if (requested.pass < 0 || requested.pass >= PassCount()) return nullptr;
    Variant variant = requested;
    // Keywords that the pass never mentions are dropped from the key: a request of binary 101
    // against a mask of 001 becomes 001.
    variant.keywords &= KeywordsReadBy(variant.pass);
    // A program that reads no shadow maps serves every kind of look-up, so the full variant is
    // compiled first and asked. The inner call leaves shadows at its default, All, and so goes no
    // deeper.
    if (variant.shadows != ShadowLookups::All) {
        GlProgram* full = Program({variant.pass, variant.keywords, variant.instanced, variant.debugViews});
        if (!full || !full->ReadsShadowMaps()) return full;
    }
    const auto [entry, isNew] = programs.try_emplace(variant);
    if (!isNew) return entry->second.get();
    try {
        std::vector<std::string> defines = source->Defines(variant.keywords, variant.instanced);
        if (variant.debugViews) defines.emplace_back(ShaderSource::kDebugViewsDefine);
        // These two comparisons rely on the order of the ShadowLookups values.
        if (variant.shadows < ShadowLookups::All) defines.emplace_back(ShaderSource::kNoMovingShadowsDefine);
        if (variant.shadows < ShadowLookups::Baked) defines.emplace_back(ShaderSource::kNoBakedShadowsDefine);
        entry->second = std::make_unique<GlProgram>(*source, variant.pass, defines);
    } catch (const ShaderSyntaxError& error) {
        Log::Error("[Shader] \"{}\", pass {}, does not compile: {}", Name(), variant.pass, error.what());
    }
    return entry->second.get();
}

// Pointers that Program returned for the erased variants dangle after this call.
void Shader::ReleasePrograms(const std::function<bool(const Variant&, const GlProgram&)>& keep) {
    // A variant that does not compile keeps its empty entry, so that it is not reported again.
    std::erase_if(programs, [&](const auto& entry) { return entry.second && !keep(entry.first, *entry.second); });
}

}  // namespace vantrel
