/*
 * Keeps a list of renderers with their original shadow modes and applies opacity, colour and float
 * values to them. Collect has to run first, as the other methods only walk its list, skipping
 * renderers that have since gone.
 */
#include "rendering/look/FadingRenderers.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"

namespace vantrel {
namespace {

const PropertyId ColorID("_Color");
constexpr float kMinShadowOpacity = 0.5f;

std::optional<Color> MaterialColor(const Renderer& renderer) {
    const Handle<Material> material = renderer.SharedMaterial();
    if (!material || !material->HasProperty(ColorID)) return std::nullopt;
    return material->GetColor(ColorID);
}

}  // namespace

// Call this while shadows are in their normal state: a renderer whose shadow CastShadowsFor has
// switched off would be remembered as Off and never cast again.
void FadingRenderers::Collect(const SceneObject& root, bool includeInactive) {
    entries.clear();
    for (const Handle<Renderer>& renderer : root.GetComponentsInChildren<Renderer>(includeInactive)) {
        entries.push_back({renderer, renderer->shadowCastingMode});
    }
}

void FadingRenderers::CastShadowsFor(float opacity) const {
    for (const auto& [renderer, shadowMode] : entries) {
        if (renderer) renderer->shadowCastingMode = opacity > kMinShadowOpacity ? shadowMode : ShadowCastingMode::Off;
    }
}

void FadingRenderers::SetColors(const Tint& tint) const {
    for (const Entry& entry : entries) {
        if (!entry.renderer) continue;
        // The tint starts from the material's colour, not from the block written below, so
        // repeated calls do not add up: halving an alpha of 1 gives 0.5 every time. An empty
        // result leaves the block as it is.
        const std::optional<Color> color = tint(MaterialColor(*entry.renderer));
        if (color) entry.renderer->properties.SetColor(ColorID, *color);
    }
}

void FadingRenderers::SetFloat(PropertyId id, float value) const {
    for (const Entry& entry : entries) {
        if (entry.renderer) entry.renderer->properties.SetFloat(id, value);
    }
}

}  // namespace vantrel
