/*
 * Writes lists of named colours, textures, floats and arrays to the global shader state, and on
 * request to a compute shader. Colour arrays pass through a vector cache that UpdateAll rebuilds
 * and PushToCompute reuses. Colour pair arrays are converted before the first publication, so the
 * rest of the code handles a single form.
 */
#include "dorvan/terrain/GlobalShaderVariables.h"

#include <algorithm>

#include "engine/gfx/ComputeShader.h"

namespace vantrel::Dorvan {
namespace {

using ColorArrayDefinition = GlobalShaderVariables::ColorArrayDefinition;

constexpr std::string_view kPrefix = "_Global";
constexpr size_t kFloatsPerSlot = 4;

void RefreshVectors(ColorArrayDefinition& array) {
    array.vectorCache.clear();
    for (const Color& color : array.colors) {
        // A signed alpha spreads 0..1 over -1..1: 0 becomes -1, 0.5 becomes 0 and 0.75 becomes
        // 0.5.
        array.vectorCache.emplace_back(color.Rgb(), array.alphaIsSignedMag ? 2 * color.a - 1 : color.a);
    }
}

// Only the counts are compared, which finds arrays that were never published or have been resized.
// Colours edited in place reach the cache at the next UpdateAll.
bool HasStaleVectors(const ColorArrayDefinition& array) {
    return !array.colors.empty() && array.vectorCache.size() != array.colors.size();
}

FloatArrayDefinition Slotted(const FloatArrayDefinition& array) {
    // The vector starts out zeroed, so the three floats after each value stay 0: {2, 5} becomes
    // {2, 0, 0, 0, 5, 0, 0, 0}.
    FloatArrayDefinition slotted{array.propertyName, std::vector<float>(array.values.size() * kFloatsPerSlot)};
    for (size_t i = 0; i < array.values.size(); ++i) slotted.values[i * kFloatsPerSlot] = array.values[i];
    return slotted;
}

// Red, green and blue are averaged, so 0.2 and 0.6 give 0.4, but alpha comes from the first colour
// alone.
ColorArrayDefinition Averaged(const ColorPairArrayDefinition& legacy) {
    ColorArrayDefinition array{.propertyName = legacy.propertyName};
    for (const auto& [first, second] : legacy.pairs)
        array.colors.push_back(((first + second) * 0.5f).WithAlpha(first.a));
    return array;
}

}  // namespace

bool GlobalShaderVariables::IsKnownSignedMagArray(std::string_view name) {
    return name == "MainColor" || name == "SideColor" || name == "DetailColor";
}

void GlobalShaderVariables::OnEnable() {
    MigrateColorPairArrays();
    UpdateAll();
}

void GlobalShaderVariables::OnFrame() {
    if (!Time::IsPlaying()) UpdateAll();
}

void GlobalShaderVariables::UpdateAll() {
    const ShaderVariableWriter writer(ShaderGlobals(), kPrefix);
    writer.WriteAll(globalColors);
    writer.WriteAll(globalTextures);
    writer.WriteAll(globalFloats);
    for (ColorArrayDefinition& array : globalColorArrays) {
        RefreshVectors(array);
        writer.WriteVectors(array.propertyName, array.vectorCache);
    }
    writer.WriteAll(globalFloatArrays);
}

void GlobalShaderVariables::PushToCompute(const Handle<ComputeShader>& shader) {
    if (!shader) return;
    // A push can come before these arrays were published, when their caches are still empty. The
    // full update that fills them also writes the shader globals.
    if (std::ranges::any_of(globalColorArrays, HasStaleVectors)) UpdateAll();

    const ShaderVariableWriter writer(*shader, kPrefix);
    writer.WriteAll(globalColors);
    writer.WriteAll(globalFloats);
    for (const auto& array : globalColorArrays) writer.WriteVectors(array.propertyName, array.vectorCache);
    for (const auto& array : globalFloatArrays) writer.Write(Slotted(array));
}

void GlobalShaderVariables::MigrateColorPairArrays() {
    // Walking backwards lets the last of several pair arrays with the same name win, because it is
    // added first and the earlier ones then find the name taken. A colour array that already has
    // the name beats them all.
    for (auto legacy = globalColorPairArrays.rbegin(); legacy != globalColorPairArrays.rend(); ++legacy) {
        const bool taken =
            std::ranges::count(globalColorArrays, legacy->propertyName, &ColorArrayDefinition::propertyName) > 0;
        if (!taken && !legacy->propertyName.empty() && !legacy->pairs.empty()) {
            globalColorArrays.push_back(Averaged(*legacy));
        }
    }
    // Emptying the list makes a repeated call convert nothing.
    globalColorPairArrays.clear();
    // This runs after the conversion so that converted arrays are covered too. It can only switch
    // the flag on, so an array with another name keeps its own setting.
    for (auto& array : globalColorArrays) array.alphaIsSignedMag |= IsKnownSignedMagArray(array.propertyName);
}

}  // namespace vantrel::Dorvan
