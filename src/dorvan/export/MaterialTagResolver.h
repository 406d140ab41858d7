#pragma once

#include <span>

#include "dorvan/export/TerrainGLBExporter.h"

namespace vantrel::Dorvan {

/// Finds a material's runtime tag: by the material itself, else by its name, else the fallback. Names are compared
/// trimmed, in lower case and without the suffix of a renderer's private copy.
class TerrainGLBExporter::MaterialTagResolver {
public:
    MaterialTagResolver(std::span<const MaterialTagMapping> mappings, std::string_view fallbackTag);

    const std::string& Resolve(const Handle<Material>& material) const;
    const std::string& Resolve(std::string_view materialName) const;
    const std::string& FallbackTag() const { return _fallback; }

private:
    void MapMaterial(const Handle<Material>& material, const std::string& tag);
    const std::string& ResolveByName(const std::string& normalizedName) const;

    std::vector<std::pair<Handle<Material>, std::string>> _byRef;  ///< a material mapped twice has the later tag
    std::vector<std::pair<std::string, std::string>> _byName;      ///< the first match wins
    std::string _fallback;
};

}  // namespace vantrel::Dorvan
