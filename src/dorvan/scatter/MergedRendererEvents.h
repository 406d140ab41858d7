/// How the kit announces the renderers that it merges, so that a static shadow map can bake them. Each of the four
/// classes that merge derives from its own set. "Destroyed" is raised just before the renderer is.
#pragma once

#include "engine/core/Event.h"

namespace vantrel {
class MeshRenderer;
}

namespace vantrel::Dorvan {

using MergedRendererEvent = Event<const Handle<MeshRenderer>&>;

struct HybridScattererEvents {
    static inline MergedRendererEvent OnMegaMergedRendererCreated;
    static inline MergedRendererEvent OnMegaMergedRendererDestroyed;
};

struct PathScattererEvents {
    static inline MergedRendererEvent OnPathCombinedRendererCreated;
    static inline MergedRendererEvent OnPathCombinedRendererDestroyed;
};

struct RendererCombinerEvents {
    static inline MergedRendererEvent OnCombinedRendererCreated;
    static inline MergedRendererEvent OnCombinedRendererDestroyed;
};

struct GeneratorMergeEvents {
    static inline MergedRendererEvent OnGeneratorMergedRendererCreated;
    static inline MergedRendererEvent OnGeneratorMergedRendererDestroyed;
};

}  // namespace vantrel::Dorvan
