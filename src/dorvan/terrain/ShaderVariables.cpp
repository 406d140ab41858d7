/*
 * Turns authored definitions into prefixed names and sets their values on the block. Entries
 * without a name are passed over, since the prefix alone would otherwise be set as a property.
 * Colour pairs in arrays are split into two lists that go through WriteVectors.
 */
#include "dorvan/terrain/ShaderVariables.h"

namespace vantrel::Dorvan {

void ShaderVariableWriter::Write(const ColorPairDefinition& pair) const {
    if (pair.propertyName.empty()) return;
    // With the prefix "_", a pair named "Fog" sets "_Fog1" and "_Fog2".
    block.SetColor(prefix + pair.propertyName + "1", pair.color1);
    block.SetColor(prefix + pair.propertyName + "2", pair.color2);
}

void ShaderVariableWriter::Write(const TextureDefinition& texture) const {
    if (!texture.propertyName.empty()) block.SetTexture(prefix + texture.propertyName, texture.texture);
}

void ShaderVariableWriter::Write(const FloatDefinition& number) const {
    if (!number.propertyName.empty()) block.SetFloat(prefix + number.propertyName, number.value);
}

void ShaderVariableWriter::Write(const FloatArrayDefinition& array) const {
    if (array.propertyName.empty() || array.values.empty()) return;
    block.SetFloatArray(prefix + array.propertyName, array.values);
}

void ShaderVariableWriter::Write(const ColorPairArrayDefinition& array) const {
    // Tested before the suffixes are added: WriteVectors would see "1Arr", not an empty name, and
    // let it through.
    if (array.propertyName.empty()) return;
    std::vector<Vec4> firsts;
    std::vector<Vec4> seconds;
    for (const ColorPairItem& pair : array.pairs) {
        firsts.push_back(pair.color1.Rgba());
        seconds.push_back(pair.color2.Rgba());
    }
    WriteVectors(array.propertyName + "1Arr", firsts);
    WriteVectors(array.propertyName + "2Arr", seconds);
}

void ShaderVariableWriter::WriteVectors(const std::string& name, std::span<const Vec4> vectors) const {
    if (!name.empty() && !vectors.empty()) block.SetVectorArray(prefix + name, vectors);
}

}  // namespace vantrel::Dorvan
