/*
 * Gathers the authored lists into one block through a ShaderVariableWriter, then assigns that
 * block to each target that is set.
 */
#include "dorvan/terrain/LocalShaderVariables.h"

#include "engine/gfx/Renderer.h"

namespace vantrel::Dorvan {

void LocalShaderVariables::OnFrame() {
    if (!Time::IsPlaying()) UpdateAll();
}

void LocalShaderVariables::UpdateAll() const {
    PropertyBlock block;
    const ShaderVariableWriter writer(block, "_");
    writer.WriteAll(localColors);
    for (const TextureDefinition& definition : localTextures) {
        // The writer tests only the name, so without this check an empty handle would be passed on
        // to the block.
        if (definition.texture) writer.Write(definition);
    }
    writer.WriteAll(localFloats);
    for (const ColorArrayDefinition& array : localColorArrays) {
        // WriteVectors takes Vec4, so the colours are converted first.
        std::vector<Vec4> vectors;
        std::ranges::transform(array.colors, std::back_inserter(vectors), &Color::Rgba);
        writer.WriteVectors(array.propertyName, vectors);
    }
    writer.WriteAll(localFloatArrays);
    writer.WriteAll(localColorPairArrays);

    for (const Handle<Renderer>& target : targets) {
        if (target) target->properties = block;
    }
}

}  // namespace vantrel::Dorvan
