#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/gfx/PropertyBlock.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Renderer;
enum class ShadowCastingMode;

/// The renderers of a solid object that fades in and out by the alpha of their "_Color".
class FadingRenderers {
public:
    /// From the colour of a renderer's material, if that has one, to the colour to draw it in, if any.
    using Tint = std::function<std::optional<Color>(std::optional<Color>)>;

    /// Takes the renderers on and below `root`, and remembers how each casts its shadow.
    void Collect(const SceneObject& root, bool includeInactive);
    /// A shadow cannot fade, so it is cast only above half opacity.
    void CastShadowsFor(float opacity) const;
    void SetColors(const Tint& tint) const;
    void SetFloat(PropertyId id, float value) const;

private:
    struct Entry {
        Handle<Renderer> renderer;
        ShadowCastingMode shadowMode;
    };

    std::vector<Entry> entries;
};

}  // namespace vantrel
