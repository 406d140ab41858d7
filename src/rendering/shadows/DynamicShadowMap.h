#pragma once

#include <map>
#include <unordered_map>

#include "engine/gfx/ShadowDraws.h"
#include "rendering/shadows/DepthStandIns.h"
#include "rendering/shadows/DynamicShadowCaster.h"
#include "rendering/shadows/ShadowPass.h"

namespace vantrel {

/// The sun's shadow of whatever carries a `DynamicShadowCaster` or is offered through `ShadowDraws`, rendered every
/// frame into one small map about the main camera. A scene needs one.
class DynamicShadowMap : public Component {
public:
    static constexpr std::string_view DynamicShadowDepthPassName = "DynamicShadowDepth";
    static constexpr size_t InstancedDrawMaxCount = 1023;

    int mapResolution = 256;                 ///< texels
    float shadowDistance = 12.5f;            ///< half the side of the covered square, and where shadows end, m
    float lightDepthCoverageMultiplier = 6;  ///< depth along the sun, in `shadowDistance`s
    float cameraForwardCenterOffset = 0;     ///< moves the square ahead of the camera, m
    float bias = 0.005f;                     ///< as a share of the depth
    float shadowStrength = 0.7f;             ///< share of the sunlight that a shadow takes away; 0 renders nothing
    float fadeRange = 5;                     ///< m
    bool useInstancedDraws = true;
    int minInstancedBatchSize = 2;
    Handle<Shader> depthShader = Shader::Find("Hidden/StaticShadowDepth");

    /// The first of the live maps to have woken, or none.
    static Handle<DynamicShadowMap> Instance();
    /// Leaves the receivers without a dynamic shadow.
    static void EnsureSafeDefaults();

    /// After the components that move casters in their frame update.
    int ExecutionOrder() const override { return 100; }

private:
    struct CasterEntry {
        Handle<MeshRenderer> renderer;
        std::vector<MaterialPass> depthPasses;  ///< one a submesh, as they were at registration
    };

    /// The instance numbers of the mesh and the material, the submesh and the pass.
    using InstancedDrawKey = std::array<int, 4>;

    struct InstancedDrawBatch {
        Handle<Mesh> mesh;
        int subMesh = 0;
        MaterialPass drawn;
        std::vector<MeshRenderer*> casters;
    };

    struct ShadowCenter {
        Vec3 position;
        float fadeExtension = 0;  ///< m
    };

    // Everything that a frame fills is kept and cleared, so that a frame in flight allocates nothing here.
    struct State {
        Owned<RenderTexture> rt;
        std::unique_ptr<ShadowPass> pass;  ///< none while the map is not initialised
        bool awaitsCamera = false;         ///< aimed, and to be drawn when the next camera renders
        float fadeExtension = 0;           ///< of the aimed map, m
        Vec3 lightForward = kDown;
        std::vector<CasterEntry> casters;
        std::unordered_map<ObjectId, size_t> casterIndices;
        std::vector<size_t> visibleCasters;  ///< into `casters`
        std::vector<Bounds> visibleBounds;   ///< of those and of offered draws, world space
        std::vector<ShadowDraws::Offer> offers;
        std::map<InstancedDrawKey, InstancedDrawBatch> batches;
        DepthStandIns standIns;
        std::vector<InstancedDrawBatch*> activeBatches;  ///< in the order of their first use this frame
        DrawCall instancedDraw;                          ///< the one that draws each batch
    };

    bool RunsOutsidePlayMode() const override { return true; }
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDrawAids(bool selected) override;

    void OnCameraPreRender(Camera& camera);
    void Initialize();
    void RenderMap();
    void ReleaseResources();
    ShadowCenter GetShadowCenterPosition(const Vec3& lightForward) const;
    float CoveredDepth() const { return shadowDistance * std::max(lightDepthCoverageMultiplier, 0.1f); }
    /// Half a texel, m: as far as a caster's stand-in may stray from its mesh unseen.
    float StandInTolerance() const { return shadowDistance / static_cast<float>(std::max(mapResolution, 1)); }

    void OnSceneCasterEnabled(DynamicShadowCaster& caster);
    void OnSceneCasterDisabled(DynamicShadowCaster& caster);
    void Register(const Handle<MeshRenderer>& renderer);
    void Unregister(const Handle<MeshRenderer>& renderer);
    void RemoveCasterAt(size_t index);
    void CullCasters();
    void DrawVisibleCasters();
    void AddInstancedCaster(MeshRenderer& renderer, const Handle<Mesh>& mesh, int subMesh, const MaterialPass& drawn);
    void FlushInstancedBatches();

    Transient<State> state;
};

}  // namespace vantrel
