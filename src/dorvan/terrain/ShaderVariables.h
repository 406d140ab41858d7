/// Authored shader values, as `GlobalShaderVariables` and `LocalShaderVariables` hold them. An entry without a name,
/// and an array without elements, publishes nothing.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/gfx/PropertyBlock.h"

namespace vantrel::Dorvan {

/// Published as the name followed by "1" and by "2".
struct ColorPairDefinition {
    std::string propertyName;
    Color color1;
    Color color2;
};

struct TextureDefinition {
    std::string propertyName;
    Handle<Texture> texture;
};

struct FloatDefinition {
    std::string propertyName;
    float value = 0;
};

struct FloatArrayDefinition {
    std::string propertyName;
    std::vector<float> values;
};

struct ColorPairItem {
    Color color1;
    Color color2;
};

struct ColorPairArrayDefinition {
    std::string propertyName;
    std::vector<ColorPairItem> pairs;
};

/// Writes definitions into a block, under their names with a prefix.
class ShaderVariableWriter {
public:
    ShaderVariableWriter(PropertyBlock& target, std::string_view namePrefix) : block(target), prefix(namePrefix) {}

    void Write(const ColorPairDefinition& pair) const;
    void Write(const TextureDefinition& texture) const;
    void Write(const FloatDefinition& number) const;
    void Write(const FloatArrayDefinition& array) const;
    /// As two arrays: the name followed by "1Arr" and by "2Arr".
    void Write(const ColorPairArrayDefinition& array) const;
    void WriteVectors(const std::string& name, std::span<const Vec4> vectors) const;

    template <class Definition>
    void WriteAll(const std::vector<Definition>& definitions) const {
        for (const Definition& definition : definitions) Write(definition);
    }

private:
    PropertyBlock& block;
    std::string prefix;
};

}  // namespace vantrel::Dorvan
