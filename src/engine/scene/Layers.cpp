/*
 * Keeps one name for each layer in a fixed table and looks layers up by name.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Hooks.h"

namespace vantrel::Layers {
namespace {

std::array<std::string, kLayerCount> names = {"Default"};

const ShutdownHook forgetNames([] { names = {"Default"}; });

}  // namespace

void Define(int layer, std::string_view name) {
    names.at(layer) = name;
}

int Find(std::string_view name) {
    const auto* found = std::ranges::find(names, name);
    // Unnamed layers hold empty strings, so an empty name could match one of them; it gives -1
    // instead.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace vantrel::Layers
