/// Rendering a static shadow map's tiles, or taking them from the cache.
#include "dorvan/cache/SettingsHash.h"
#include "engine/gfx/GraphicsDevice.h"
#include "rendering/shadows/StaticShadowMap.h"

namespace vantrel {
namespace {

constexpr std::string_view kDepthPassName = "STATIC_SHADOW_DEPTH";
// Going over it only logs a warning. The text in `FinishBake` spells the number out, so the two
// have to change together.
constexpr float kBudgetMegabytes = 256;

}  // namespace

Routine StaticShadowMap::BakeRoutine() {
    return DriveBake(this);
}

// If a routine has already begun a bake, this call renders the remaining tiles of that same bake,
// because the progress is in `state`.
void StaticShadowMap::Bake() {
    BakeRoutine().RunToEnd();
}

// Waits at least one frame, then until there is a main camera, which tile selection prefers to the
// map's own position. Disabling the map ends the wait.
Routine StaticShadowMap::AutoBake() {
    do {
        co_await NextFrame();
    } while (IsActiveAndEnabled() && !Camera::Main());
    // Another caller may have baked the map during the wait, and a map enabled again may still
    // have its tiles.
    if (IsActiveAndEnabled() && !state.baked) co_await BakeRoutine();
}

// The first tile is rendered at once and each later one after a frame's wait. After a cache hit or
// a failure `BeginBake` leaves no pending bake, so the loop is skipped.
Routine StaticShadowMap::DriveBake(Handle<StaticShadowMap> map) {
    if (map && !map->state.bake) {
        map->BeginBake();
        if (map->state.bake) map->RenderNextTile();
    }
    while (map && map->state.bake) {
        // Noted before the wait, to show whether somebody else rendered meanwhile. If two routines
        // both note 3, the first renders the fourth tile, and the second finds 4 and leaves the
        // frame alone.
        const size_t tilesBefore = map->state.tiles.size();
        co_await NextFrame();
        // Of several routines that wait for one bake, the first to run in a frame renders that frame's tile.
        if (map && map->state.bake && map->state.tiles.size() == tilesBefore) map->RenderNextTile();
    }
}

// Ends in one of three ways: tiles adopted and bound, a pending bake for `RenderNextTile`, or
// neither after a logged failure. Old tiles go first, because the tile count serves as the index
// of the next one to render.
void StaticShadowMap::BeginBake() {
    ReleaseResources();
    // Needed even when the cache supplies the tiles, since the realtime shadow override works on
    // this list.
    RefreshStaticRenderers();
    if (state.staticRenderers.empty()) return Log::Warning("[StaticShadow] No active shadow casters found.");

    state.lightForward = SunForward();
    std::vector<Vec3> centers = ComputeTileCenters();
    const int settingsHash = ComputeRuntimeCacheSettingsHash(centers, state.lightForward);
    if (TryAdoptFromCache(settingsHash)) {
        ApplyStaticRendererRealtimeShadowOverride();
        SelectActiveTile();
        PushGlobals();
    } else if (PrepareToRender()) {
        ApplyStaticRendererRealtimeShadowOverride();
        state.bake = std::make_unique<PendingBake>(PendingBake{
            std::move(centers), settingsHash, ShadowPass(depthShader, "_StaticShadowCam", "StaticShadowBake")});
    }
}

bool StaticShadowMap::PrepareToRender() {
    if (!depthShader) {
        Log::Error("[StaticShadow] Depth shader is null.");
        return false;
    }
    if (!GraphicsDevice::SupportsRenderTextureFormat(TextureFormat::Shadowmap)) {
        Log::Error(
            "[StaticShadow] RenderTextureFormat.Shadowmap is not supported on this device. Disabling StaticShadowMap; "
            "receivers will fall through to no shadow (strength=0).");
        SetEnabled(false);
        return false;
    }
    if (const int limit = GraphicsDevice::MaxTextureSize(); mapResolution > limit) {
        Log::Warning("[StaticShadow] mapResolution {} > maxTextureSize {}, clamping.", mapResolution, limit);
        // The lowered value stays in the field, so the tiles and the memory estimate agree on it.
        mapResolution = limit;
    }
    return true;
}

// May be called only while a bake is pending. It renders one tile and finishes the bake when there
// are as many tiles as centres.
void StaticShadowMap::RenderNextTile() {
    // These refer into the pending bake, which `FinishBake` and `ReleaseResources` delete, so they
    // must not be used after either call.
    auto& [centers, settingsHash, pass] = *state.bake;
    const size_t index = state.tiles.size();
    Owned<RenderTexture> texture = CreateShadowTexture(mapResolution, fmt::format("StaticShadowTile_{}", index));
    if (!texture->Create()) {
        Log::Error(
            "[StaticShadow] Failed to allocate tile {0}/{1} ({2}x{2} hardware shadow map). ~{3:.0f} MB already "
            "allocated for previous tiles. Likely out of VRAM -- reduce mapResolution and/or fewer keyframes.",
            index, centers.size(), mapResolution, TileMegabytes());
        // Drops the finished tiles and the pending bake as well, which also ends the loops of the
        // routines waiting for it.
        return ReleaseResources();
    }

    // A `worldSize` of 200 gives a half width of 100 m and a half depth of 150 m, hence the 300 m
    // that `bias` is a share of. The centre returned, and not the one asked for, is what the tile
    // keeps for distance checks.
    const Vec3 center = pass.Aim(centers[index], state.lightForward, worldSize / 2, 0.75f * worldSize, mapResolution);
    pass.Begin(texture);
    AppendStaticRendererShadowDraws(pass);
    pass.commands.Execute();
    // Ownership passes from the local to the tile here. Until then an early return frees the
    // texture by itself.
    state.tiles.push_back({center, texture.Release(), pass.WorldToClip()});
    if (state.tiles.size() == centers.size()) FinishBake();
}

void StaticShadowMap::AppendStaticRendererShadowDraws(ShadowPass& pass) const {
    const Frustum frustum = pass.WorldFrustum();
    for (const Handle<MeshRenderer>& renderer : state.staticRenderers) {
        // A bake spans many frames, so a renderer collected at its start may have been destroyed
        // or disabled by now.
        if (!renderer || !renderer->IsActiveAndEnabled() || !frustum.Intersects(renderer->WorldBounds())) continue;
        // The override was applied before the first tile, so the renderer's current mode may be
        // Off and say nothing about how it casts.
        const ShadowCastingMode mode = OwnShadowCastingMode(*renderer);
        for (int subMesh = 0; subMesh < CastingSubMeshCount(*renderer); ++subMesh) {
            const Handle<Material>& own = renderer->sharedMaterials[static_cast<size_t>(subMesh)];
            // A submesh with an empty material slot is passed on with pass -1 and still drawn, not
            // skipped.
            const MaterialPass drawn = pass.OrDepthMaterial({own, own ? own->FindPass(kDepthPassName) : -1}, mode);
            pass.commands.DrawRenderer(renderer, drawn.material, subMesh, drawn.pass);
        }
    }
}

void StaticShadowMap::FinishBake() {
    // Copied out because the reset below deletes the bake that holds it.
    const int settingsHash = state.bake->settingsHash;
    // The bake's camera, commands and depth material go with it: a level bakes once, and they would only hold memory.
    state.bake.reset();
    state.baked = true;
    if (TileMegabytes() > kBudgetMegabytes) {
        Log::Warning(
            "[StaticShadow] Tile VRAM total {:.0f} MB > 256 MB budget warning. Consider reducing mapResolution or "
            "worldSize, or fewer / sparser keyframes.",
            TileMegabytes());
    }
    StoreInRuntimeCache(settingsHash);
}

// Counts 2 bytes a texel: a 2048 tile takes 2048 x 2048 x 2 / 1048576 = 8 MB, so 32 tiles just
// meet the budget and the 33rd exceeds it.
float StaticShadowMap::TileMegabytes() const {
    return Square(static_cast<float>(mapResolution)) * 2 / 1048576 * static_cast<float>(state.tiles.size());
}

// Covers what shapes the tiles. Bias, strength, fade and debug mode stay out, because
// `PushGlobals` sends them every frame and they need no new render.
int StaticShadowMap::ComputeRuntimeCacheSettingsHash(const std::vector<Vec3>& tileCenters,
                                                     const Vec3& lightForward) const {
    Dorvan::SettingsHash hash;
    hash.Add(staticShadowSlot).Add(mapResolution).Add(worldSize).Add(tileOverlap);
    hash.Add(tileCenters.size()).Add(lightForward);
    for (const Vec3& center : tileCenters) hash.Add(center);
    return hash.Value();
}

// On a miss the state is left untouched, so the caller can go on to render. On a hit the map and
// the cache hold handles to the same textures.
bool StaticShadowMap::TryAdoptFromCache(int settingsHash) {
    const auto entry = StaticShadowMapCache::TryGet(ActiveCacheKey(), settingsHash);
    if (!entry) return false;
    state.tiles = entry->tiles;
    state.lightForward = entry->lightForward;
    state.baked = true;
    return true;
}

void StaticShadowMap::StoreInRuntimeCache(int settingsHash) const {
    StaticShadowMapCache::Store(ActiveCacheKey(), {settingsHash, state.tiles, state.lightForward});
}

// Also undoes the realtime shadow override and abandons a pending bake. Textures that the cache
// manages are left alone, since a later bake with the same settings may adopt them.
void StaticShadowMap::ReleaseResources() {
    RestoreStaticRendererRealtimeShadowOverride();
    for (Tile& tile : state.tiles) StaticShadowMapCache::DestroyImmediateUnlessManaged(tile.rt);
    state.tiles.clear();
    state.bake.reset();
    state.baked = false;
    state.activeTileIndex = -1;
}

}  // namespace vantrel
