/*
 * Builds two lookup lists from the mappings, one by material and one by normalized name, and
 * answers each query from them. Both forms of Resolve try the list of materials first, then the
 * names, then the fallback. The results are references into the resolver, so it must outlive their
 * use.
 */
#include "dorvan/export/MaterialTagResolver.h"

#include "dorvan/export/ExportText.h"
#include "engine/core/Unicode.h"
#include "engine/gfx/Material.h"

namespace vantrel::Dorvan {
namespace {

using namespace ExportText;
using Resolver = TerrainGLBExporter::MaterialTagResolver;

std::string NormalizeName(std::string_view name) {
    constexpr std::string_view kCopySuffix = " (Instance)";
    std::string trimmed = Trimmed(name);
    // The suffix is matched before lowering, so its case counts: " Rock (Instance) " becomes
    // "rock".
    if (trimmed.ends_with(kCopySuffix)) trimmed.resize(trimmed.size() - kCopySuffix.size());
    return Unicode::ToLower(trimmed);
}

}  // namespace

Resolver::MaterialTagResolver(std::span<const MaterialTagMapping> mappings, std::string_view fallbackTag)
    : _fallback(NonBlankOr(Trimmed(fallbackTag), "default")) {
    for (const MaterialTagMapping& mapping : mappings) {
        const std::string tag = NonBlankOr(Trimmed(mapping.tag), _fallback);
        if (mapping.material) MapMaterial(mapping.material, tag);
        // A mapping with a material is also entered under that material's name, and its pattern is
        // ignored. Another material of the same name thus gets the tag too.
        const std::string name = NormalizeName(mapping.material ? mapping.material->Name() : mapping.namePattern);
        if (!name.empty()) _byName.emplace_back(name, tag);
    }
}

void Resolver::MapMaterial(const Handle<Material>& material, const std::string& tag) {
    for (auto& [mapped, mappedTag] : _byRef) {
        if (mapped != material) continue;
        mappedTag = tag;
        return;
    }
    _byRef.emplace_back(material, tag);
}

const std::string& Resolver::Resolve(const Handle<Material>& material) const {
    if (!material) return _fallback;
    for (const auto& [mapped, tag] : _byRef) {
        if (mapped == material) return tag;
    }
    return ResolveByName(NormalizeName(material->Name()));
}

const std::string& Resolver::Resolve(std::string_view materialName) const {
    if (IsBlank(materialName)) return _fallback;
    const std::string name = NormalizeName(materialName);
    // Searching the materials first keeps both lookups in agreement: for a material mapped to A
    // and then B, _byName finds A first, but _byRef holds B.
    for (const auto& [mapped, tag] : _byRef) {
        if (NormalizeName(mapped->Name()) == name) return tag;
    }
    return ResolveByName(name);
}

const std::string& Resolver::ResolveByName(const std::string& normalizedName) const {
    for (const auto& [name, tag] : _byName) {
        if (name == normalizedName) return tag;
    }
    return _fallback;
}

}  // namespace vantrel::Dorvan
