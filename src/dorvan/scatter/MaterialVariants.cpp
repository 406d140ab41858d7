/*
 * Decides whether a scatter material can be drawn as it is or needs a changed copy, and keeps
 * those copies for reuse. ResolveVisualMaterial picks the shader and a suffix that spells out the
 * change. The helpers then find or create the copy for that keeper, source and suffix, and refresh
 * it from the source. All copies live in one list shared by all callers, which nothing here locks.
 */
#include "dorvan/scatter/MaterialVariants.h"

#include <list>

#include "engine/core/Hooks.h"
#include "engine/core/Owned.h"
#include "engine/gfx/Material.h"

namespace vantrel::Dorvan::MaterialVariants {
namespace {

// The first three fields are the key, and no two entries have the same one. The list owns `copy`;
// callers only get a handle to it.
struct Variant {
    VariantKeeper keeper;
    Handle<Material> source;
    std::string suffix;
    Owned<Material> copy;
};

std::list<Variant> variants;
// Clears the list from the shutdown hook, as the order in which statics of different translation
// units are destroyed is not defined.
const ShutdownHook releaseVariants([] { variants.clear(); });

Handle<Material> FindOrCopy(VariantKeeper keeper, const Handle<Material>& source, const std::string& suffix) {
    // A variant goes with its source, which goes with its level; kept, they would add up over the campaign.
    std::erase_if(variants, [](const Variant& variant) { return !variant.source || !variant.copy; });
    for (const Variant& variant : variants) {
        if (variant.keeper == keeper && variant.source == source && variant.suffix == suffix) return variant.copy;
    }
    variants.push_back({keeper, source, suffix, CreateOwned<Material>(*source)});
    variants.back().copy->SetName(source->Name() + suffix);
    return variants.back().copy;
}

Handle<Material> GetOrCreateRuntimeMaterialVariant(VariantKeeper keeper, const Handle<Material>& source,
                                                   const Handle<Shader>& shader, const std::string& suffix,
                                                   bool secondary) {
    Handle<Material> variant = FindOrCopy(keeper, source, suffix);
    // Must come before the lines below, so that the variant's shader and keyword have the last
    // word over whatever the copying brings.
    variant->CopyPropertiesFrom(*source);
    variant->SetShader(shader);
    variant->renderQueue = source->renderQueue;
    // Set either way, so that a keyword state taken over from the source cannot contradict the
    // slot asked for.
    variant->SetKeyword(SecondaryStaticShadowReceiverKeyword, secondary);
    return variant;
}

}  // namespace

Handle<Material> ResolveVisualMaterial(VariantKeeper keeper, const Handle<Material>& source,
                                       bool contributeToDepthBuffer, StaticShadowReceiverSlot slot) {
    if (!source || !source->GetShader()) return source;
    const std::string& shaderName = source->GetShader()->Name();
    const bool casts = shaderName == StandardInstancedShaderName;
    if (!casts && shaderName != StandardInstancedNoShadowCasterShaderName) return source;

    // A source already on the shader without a caster has nothing to drop, so only the secondary
    // slot can make a variant of it.
    const bool dropsCaster = casts && !contributeToDepthBuffer;
    const bool secondary = slot == StaticShadowReceiverSlot::Secondary;
    const Handle<Shader> shader =
        dropsCaster ? Shader::Find(StandardInstancedNoShadowCasterShaderName) : source->GetShader();
    // Also the way out when the replacement shader is not found; a wish for the secondary slot is
    // then dropped too.
    if (!shader || (!dropsCaster && !secondary)) return source;
    // The suffix is part of the lookup key, so each combination needs its own: a caster kept out
    // of the depth buffer in the secondary slot gets
    // "_NoShadowCaster_SecondaryStaticShadowReceiver".
    const std::string suffix =
        std::string(dropsCaster ? "_NoShadowCaster" : "") + (secondary ? "_SecondaryStaticShadowReceiver" : "");
    return GetOrCreateRuntimeMaterialVariant(keeper, source, shader, suffix, secondary);
}

}  // namespace vantrel::Dorvan::MaterialVariants
