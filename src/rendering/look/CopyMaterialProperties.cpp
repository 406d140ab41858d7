/*
 * Copies named properties between two materials, at start or whenever CopyProperties is called.
 * Each name is checked on both materials first, and textures bring their scale and offset along.
 */
#include "rendering/look/CopyMaterialProperties.h"

#include "engine/gfx/MeshRenderer.h"

namespace vantrel {
namespace {

Handle<Material> SharedMaterialAt(const Renderer& renderer, size_t index) {
    // An index past the end gives null, which makes CopyProperties return without a message.
    return index < renderer.sharedMaterials.size() ? renderer.sharedMaterials[index] : nullptr;
}

bool CopyIfBothHave(PropertyId id, const Material& from, Material& to) {
    const bool bothHave = from.HasProperty(id) && to.HasProperty(id);
    // Find's result is dereferenced, so the check for the property on `from` has to come first.
    if (bothHave) to.Set(id, *from.Find(id));
    return bothHave;
}

}  // namespace

void CopyMaterialProperties::OnStart() {
    if (copyOnStart) CopyProperties();
}

void CopyMaterialProperties::CopyProperties() {
    if (!sourceRenderer) return Log::Error("Source Renderer missing");
    // The renderer found here is stored in the public field, so later calls use it without another
    // search.
    if (!destinationRenderer) destinationRenderer = GetComponent<MeshRenderer>();
    if (!destinationRenderer) return Log::Error("Destination Renderer missing");

    const Handle<Material> from = SharedMaterialAt(*sourceRenderer, sourceMaterialIndex);
    // Outside play the shared material itself is written, so the change shows on every renderer
    // that uses it.
    const Handle<Material> to = Time::IsPlaying() ? destinationRenderer->MaterialInstance(destinationMaterialIndex)
                                                  : SharedMaterialAt(*destinationRenderer, destinationMaterialIndex);
    if (!from || !to) return;
    for (const std::vector<std::string>* names : {&colorsToCopy, &vectorsToCopy, &floatsToCopy}) {
        for (const std::string& name : *names) CopyIfBothHave(name, *from, *to);
    }
    for (const std::string& name : texturesToCopy) {
        // Scale and offset are set only if the texture itself was copied; otherwise the
        // destination would keep its own texture with foreign tiling.
        if (!CopyIfBothHave(name, *from, *to)) continue;
        to->SetTextureScale(name, from->GetTextureScale(name));
        to->SetTextureOffset(name, from->GetTextureOffset(name));
    }
}

}  // namespace vantrel
