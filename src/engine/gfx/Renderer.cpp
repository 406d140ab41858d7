/*
 * Keeps one list of enabled renderers for the whole program, which OnEnable joins, and sets shared
 * materials or hands out private copies.
 */
#include "engine/gfx/Renderer.h"

#include "engine/gfx/EnabledList.h"

namespace vantrel {
namespace {

EnabledList<Renderer> enabledRenderers;

}  // namespace

void Renderer::SetSharedMaterial(const Handle<Material>& material) {
    // front() needs an element, so an empty list first gains one; later submeshes keep their
    // materials.
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = material;
}

Handle<Material> Renderer::MaterialInstance(size_t index) {
    return index < sharedMaterials.size() ? materialInstances.MakePrivate(sharedMaterials[index], *this) : nullptr;
}

const std::vector<Handle<Renderer>>& Renderer::Enabled() {
    return enabledRenderers.Members();
}

void Renderer::OnEnable() {
    enabledRenderers.Add(*this);
}

}  // namespace vantrel
