#pragma once

#include "engine/gfx/MeshRenderer.h"

namespace vantrel {

/// What the two kinds of caster share: each announces itself to its kind of map and names the renderers to draw.
template <class Caster, bool kIncludesInactive>
class ShadowCaster : public Component {
public:
    static inline Event<Caster&> OnEnabledAny;
    static inline Event<Caster&> OnDisabledAny;

    bool includeChildren = false;

    /// Appends the mesh renderers that have a filter, in hierarchy order.
    void CollectRenderers(std::vector<Handle<MeshRenderer>>& output) const {
        for (const SceneObject* part : includeChildren ? object().Subtree(kIncludesInactive) : std::vector{&object()}) {
            const Handle<MeshRenderer> renderer = part->GetComponent<MeshRenderer>();
            if (renderer && part->GetComponent<MeshFilter>()) output.push_back(renderer);
        }
    }

private:
    void OnEnable() override { OnEnabledAny.Raise(static_cast<Caster&>(*this)); }
    void OnDisable() override { OnDisabledAny.Raise(static_cast<Caster&>(*this)); }
};

}  // namespace vantrel
