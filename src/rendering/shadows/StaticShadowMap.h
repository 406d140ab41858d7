#pragma once

#include "dorvan/cache/CachingComponent.h"
#include "rendering/shadows/ShadowPass.h"
#include "rendering/shadows/StaticShadowCaster.h"
#include "rendering/shadows/StaticShadowMapCache.h"

namespace vantrel {

/// The sun's shadow of a level's scenery, rendered once into square tiles along the level's path. Every frame the tile
/// nearest the camera is bound to one of two slots of shader globals. The casters are the renderers of the scene's
/// `StaticShadowCaster`s and those that the environment kit merges while the map is enabled.
class StaticShadowMap : public Dorvan::CachingComponent {
public:
    enum class StaticShadowSlot { Primary, Secondary };
    using Tile = StaticShadowTile;

    int mapResolution = 2048;                  ///< side of a tile, texels; a bake lowers it to the device's limit
    float worldSize = 200;                     ///< side of a tile, m
    std::vector<Handle<Transform>> keyframes;  ///< along the path, in order; without any, one tile lies about the map
    float tileOverlap = 0.25f;                 ///< of neighbouring tiles, 0..0.95
    int maxTileCount = 0;                      ///< 0 is no cap
    float tileSwitchHysteresis = 8;            ///< how much nearer another tile must be to take over, m
    float bias = 0.005f;                       ///< as a share of the tile's depth, which is 1.5 x `worldSize`
    float shadowStrength = 0.5f;               ///< share of the sunlight that a shadow takes away
    int debugMode = 0;                         ///< 1 shows the shadow alone, 2 tile coordinates, 3 the fade
    float fadeRange = 20;                      ///< m; shadows end `worldSize` / 2 from the camera
    StaticShadowSlot staticShadowSlot = StaticShadowSlot::Primary;
    bool disableStaticRendererRealtimeContribution = true;  ///< keeps baked renderers out of the dynamic map
    Handle<Shader> depthShader = Shader::Find("Hidden/StaticShadowDepth");
    bool autoBakeOnStart = true;  ///< clear it on a map that a controller bakes

    /// Adopts the cached tiles, or renders one tile a frame. Asked for during a bake, it waits for that one. Failures
    /// are logged and leave the map unbaked.
    Routine BakeRoutine();
    /// The same, within the call.
    void Bake();

    bool IsBaked() const { return state.baked; }
    const std::vector<Tile>& Tiles() const { return state.tiles; }
    /// -1 while no tile is bound.
    int ActiveTileIndex() const { return state.activeTileIndex; }

    void RegisterExternalCaster(const Handle<MeshRenderer>& renderer);
    void UnregisterExternalCaster(const Handle<MeshRenderer>& renderer);

    /// Every keyframe, and enough points between them for the overlap; then at most `maxTileCount`.
    std::vector<Vec3> ComputeTileCenters() const;
    /// `count` points at equal distances along the polyline, both ends included.
    static std::vector<Vec3> RedistributeTileCentersEvenly(const std::vector<Vec3>& source, int count);
    int ComputeRuntimeCacheSettingsHash(const std::vector<Vec3>& tileCenters, const Vec3& lightForward) const;

    /// Leaves the receivers of both slots, or of one, unshadowed.
    static void EnsureSafeDefaults();
    static void PushSafeDefaults(StaticShadowSlot slot);

private:
    /// A bake under way. It lives in the map, not in a routine, so that whoever asks next can finish it.
    struct PendingBake {
        std::vector<Vec3> centers;
        int settingsHash;
        ShadowPass pass;
    };

    struct State {
        std::vector<Tile> tiles;
        int activeTileIndex = -1;
        Vec3 lightForward = kDown;
        bool baked = false;
        std::unique_ptr<PendingBake> bake;
        std::vector<Handle<MeshRenderer>> staticRenderers;  ///< the casters of the last bake
        std::vector<Handle<MeshRenderer>> overriddenRenderers;
        std::vector<Handle<MeshRenderer>> externalCasters;
        std::vector<Handle<StaticShadowCaster>> sceneCasters;
    };

    bool RunsOutsidePlayMode() const override { return true; }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDrawAids(bool selected) override;

    void OnSceneCasterEnabled(StaticShadowCaster& caster);
    void OnSceneCasterDisabled(StaticShadowCaster& caster);
    void RefreshStaticRenderers();
    void ApplyStaticRendererRealtimeShadowOverride();
    void RestoreStaticRendererRealtimeShadowOverride();
    /// The mode that a renderer has of its own, which holds while the maps have switched its realtime shadow off.
    static ShadowCastingMode OwnShadowCastingMode(const MeshRenderer& renderer);

    Routine AutoBake();
    /// Takes a handle because the routine's host may outlive the map.
    static Routine DriveBake(Handle<StaticShadowMap> map);
    void BeginBake();
    bool PrepareToRender();
    void RenderNextTile();
    void AppendStaticRendererShadowDraws(ShadowPass& pass) const;
    void FinishBake();
    bool TryAdoptFromCache(int settingsHash);
    void StoreInRuntimeCache(int settingsHash) const;
    float TileMegabytes() const;
    void ReleaseResources();

    void SelectActiveTile();
    void PushGlobals() const;

    Transient<State> state;
};

}  // namespace vantrel
