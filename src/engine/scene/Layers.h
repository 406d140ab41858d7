/// The 32 layers by which cameras and physics queries choose objects.
#pragma once

#include <cstdint>
#include <string_view>

namespace vantrel {

/// One bit a layer.
using LayerMask = uint32_t;

constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << static_cast<unsigned>(layer);
}

namespace Layers {

/// Names a layer until the engine stops. Layer 0 is "Default".
void Define(int layer, std::string_view name);
/// The layer of that name, or -1.
int Find(std::string_view name);

}  // namespace Layers
}  // namespace vantrel
