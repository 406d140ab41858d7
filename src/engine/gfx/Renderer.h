#pragma once

#include "engine/gfx/Material.h"
#include "engine/gfx/PrivateCopies.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace vantrel {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

/// Base of the components that cameras draw. A subclass gives its bounds and draws itself, once for each material.
class Renderer : public EngineComponent {
public:
    std::vector<Handle<Material>> sharedMaterials;  ///< one a submesh
    PropertyBlock properties;                       ///< this renderer's own values, over those of its materials
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;  ///< within a render queue, higher orders are drawn later

    /// The first material, or none.
    Handle<Material> SharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }
    void SetSharedMaterial(const Handle<Material>& material);

    /// A material to change without touching other renderers: the first call replaces the shared one by a copy, named
    /// with " (Instance)", that dies with this renderer. None where there is no material.
    Handle<Material> MaterialInstance(size_t index = 0);

    virtual Bounds WorldBounds() const = 0;
    /// Draws at once, under the current view (`Camera::Current()` while a camera renders).
    virtual void Draw(int subMesh, const Handle<Material>& material, int pass) = 0;

    /// The renderers that are active and enabled, in the order in which they became so.
    static const std::vector<Handle<Renderer>>& Enabled();

protected:
    /// An override calls this one.
    void OnEnable() override;

private:
    PrivateCopies<Material> materialInstances;
};

}  // namespace vantrel
