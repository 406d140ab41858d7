#pragma once

#include <span>

#include "dorvan/cache/CachingComponent.h"
#include "dorvan/scatter/ScatterCaches.h"
#include "dorvan/scatter/VertexColorBake.h"

namespace vantrel::Dorvan {

/// Merges a list of static renderers into one, on a child of its own, and switches them off. Its generator runs it once
/// the terrain is finished, when props have come to rest.
class GPUTerrainRendererCombiner : public CachingComponent, public VertexColorSettings, public RendererCombinerEvents {
public:
    static constexpr size_t UInt16VertexLimit = 65535;

    std::vector<Handle<MeshRenderer>> inputRenderers;
    Handle<Material> outputMaterial;
    bool preserveSourceMaterials = false;  ///< one submesh for each of their materials, in place of `outputMaterial`
    bool bakeVertexColors = true;
    Color defaultVertexColor = kWhite;   ///< baked into meshes that lack the uv channel
    bool disableSourceRenderers = true;  ///< all that are listed, merged or not
    bool includeDisabledInputs = false;
    std::string combinedObjectName = "_CombinedRenderers";

    /// Replaces the merged renderer by one from the cache, or else by a fresh one. Ignored while it is running.
    void CombineNow();

    bool IsReady() const { return !progress.isCombining; }
    /// The last `CombineNow` ran to its end, whatever came of it.
    bool HasCombined() const { return progress.hasCombined; }
    Handle<MeshRenderer> CombinedRenderer() const;

    /// Whether the vertices that the instances use, counted for each anew, fit 16-bit indices.
    static bool CanCompactToUInt16(std::span<const CombineInstance> combines);

private:
    struct MaterialCombineGroup {
        Handle<Material> material;  ///< none when the sources' are not preserved
        std::vector<CombineInstance> combines;
    };
    using Groups = std::vector<MaterialCombineGroup>;

    struct Output {
        Handle<SceneObject> root;
        Handle<Mesh> mesh;
        std::vector<Handle<MeshRenderer>> disabledSources;
    };
    struct Progress {
        bool isCombining = false;
        bool hasCombined = false;
    };

    bool RunsOutsidePlayMode() const override { return true; }
    void OnWake() override { ForgetCopiedOutput(); }
    void OnDisable() override;
    void OnDestroy() override { ReleaseCombinedOutput(); }

    void Combine();
    bool TryAdoptFromCache();
    bool Admits(const Handle<MeshRenderer>& renderer) const;
    bool CanMerge(const Handle<MeshRenderer>& renderer) const;
    Groups CollectGroups();
    void AddToGroups(const MeshRenderer& renderer, Groups& groups);
    RendererCombinerEntry Build(const Groups& groups) const;
    void Present(const RendererCombinerEntry& merged, const Handle<MeshRenderer>& firstRenderer);
    void DisableSources();
    void ReleaseCombinedOutput();
    void ForgetCopiedOutput();

    Transient<Progress> progress;
    /// Copied with the component, so that a copy of a combined one finds what it has to undo: the merged child and
    /// the switched-off sources that were copied with it.
    Output output;
    Transient<DerivedMeshes> derivedMeshes;
};

}  // namespace vantrel::Dorvan
