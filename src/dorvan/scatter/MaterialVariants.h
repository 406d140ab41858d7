/// The copies of a scatter material that stay out of the depth buffer or receive the secondary static shadow map.
#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace vantrel {
class Material;
}

namespace vantrel::Dorvan {

/// Which of the two static shadow maps a merged material samples.
enum class StaticShadowReceiverSlot : int32_t { Primary, Secondary };

namespace MaterialVariants {

constexpr std::string_view StandardInstancedShaderName = "Dorvan/InstancedIndirect_VertFrag";
constexpr std::string_view StandardInstancedNoShadowCasterShaderName =
    "Dorvan/InstancedIndirect_VertFrag_NoShadowCaster";
constexpr std::string_view SecondaryStaticShadowReceiverKeyword = "_STATIC_SHADOW_RECEIVER_SECONDARY";

/// Each kind of scatterer keeps variants of its own, so that the output of two kinds never shares a material.
enum class VariantKeeper { HybridScatterer, PathScatterer };

/// The material that merged renderers draw with: `source` itself when it needs no change or is on a shader other than
/// the two above. A variant is shared by all of a kind who ask for it, and takes the source's values anew at each call.
Handle<Material> ResolveVisualMaterial(VariantKeeper keeper, const Handle<Material>& source,
                                       bool contributeToDepthBuffer,
                                       StaticShadowReceiverSlot slot = StaticShadowReceiverSlot::Primary);

}  // namespace MaterialVariants
}  // namespace vantrel::Dorvan
