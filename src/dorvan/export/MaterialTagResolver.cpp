#include "dorvan/export/MaterialTagResolver.h"

#include <utf8proc.h>

#include "dorvan/export/ExportText.h"
#include "engine/gfx/Material.h"

namespace vantrel::Dorvan {
namespace {

using namespace ExportText;
using Resolver = TerrainGLBExporter::MaterialTagResolver;

/// Bytes that are not UTF-8 stay as they are.
std::string LowerCase(std::string_view text) {
    std::string lower;
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
        if (length < 0) {
            lower += text.front();
        } else {
            std::array<utf8proc_uint8_t, 4> bytes{};
            lower.append(bytes.data(), bytes.data() + utf8proc_encode_char(utf8proc_tolower(codePoint), bytes.data()));
        }
        text.remove_prefix(length < 0 ? 1 : static_cast<size_t>(length));
    }
    return lower;
}

std::string NormalizeName(std::string_view name) {
    constexpr std::string_view kCopySuffix = " (Instance)";
    std::string trimmed = Trimmed(name);
    if (trimmed.ends_with(kCopySuffix)) trimmed.resize(trimmed.size() - kCopySuffix.size());
    return LowerCase(trimmed);
}

}  // namespace

Resolver::MaterialTagResolver(std::span<const MaterialTagMapping> mappings, std::string_view fallbackTag)
    : _fallback(NonBlankOr(Trimmed(fallbackTag), "default")) {
    for (const MaterialTagMapping& mapping : mappings) {
        const std::string tag = NonBlankOr(Trimmed(mapping.tag), _fallback);
        if (mapping.material) MapMaterial(mapping.material, tag);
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
