/// Rendering a static shadow map's tiles, or taking them from the cache.
#include "dorvan/cache/SettingsHash.h"
#include "engine/gfx/GraphicsDevice.h"
#include "rendering/shadows/StaticShadowMap.h"

namespace vantrel {
namespace {

constexpr std::string_view kDepthPassName = "STATIC_SHADOW_DEPTH";
constexpr float kBudgetMegabytes = 256;
/// The textures of a map: enough for the tile about the camera and the next. The path is flown from its first tile to
/// its last, so the one behind is seldom wanted again.
constexpr size_t kResidentTiles = 2;

}  // namespace

Routine StaticShadowMap::BakeRoutine() {
    return DriveBake(this);
}

void StaticShadowMap::Bake() {
    BakeRoutine().RunToEnd();
}

Routine StaticShadowMap::AutoBake() {
    do {
        co_await NextFrame();
    } while (IsActiveAndEnabled() && !Camera::Main());
    if (IsActiveAndEnabled() && !state.baked) co_await BakeRoutine();
}

Routine StaticShadowMap::DriveBake(Handle<StaticShadowMap> map) {
    if (map && !map->state.bake) {
        map->BeginBake();
        if (map->state.bake) map->RenderNextTile();
    }
    while (map && map->state.bake) {
        const int renderedBefore = map->state.tilesRendered;
        co_await NextFrame();
        // Of several routines that wait for one bake, the first to run in a frame renders that frame's tile.
        if (map && map->state.bake && map->state.tilesRendered == renderedBefore) map->RenderNextTile();
    }
}

void StaticShadowMap::BeginBake() {
    ReleaseResources();
    RefreshStaticRenderers();
    if (state.staticRenderers.empty()) return Log::Warning("[StaticShadow] No active shadow casters found.");

    state.lightForward = SunForward();
    const std::vector<Vec3> centers = ComputeTileCenters();
    const int settingsHash = ComputeRuntimeCacheSettingsHash(centers, state.lightForward);
    if (TryAdoptFromCache(settingsHash)) {
        ApplyStaticRendererRealtimeShadowOverride();
        if (depthShader) state.pass = std::make_unique<ShadowPass>(depthShader, "_StaticShadowCam", "StaticShadowBake");
        SelectActiveTile();
        RenderMissingTile(true);
        PushGlobals();
    } else if (PrepareToRender() && LayOutTiles(centers)) {
        ApplyStaticRendererRealtimeShadowOverride();
        state.bake = PendingBake{settingsHash};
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
        mapResolution = limit;
    }
    return true;
}

bool StaticShadowMap::LayOutTiles(const std::vector<Vec3>& centers) {
    state.pass = std::make_unique<ShadowPass>(depthShader, "_StaticShadowCam", "StaticShadowBake");
    state.tileSet = std::make_shared<StaticShadowTileSet>();
    StaticShadowTileSet& set = *state.tileSet;
    for (const Vec3& center : centers) {
        const Vec3 snapped =
            state.pass->Aim(center, state.lightForward, worldSize / 2, 0.75f * worldSize, mapResolution);
        set.tiles.push_back({snapped, nullptr, state.pass->WorldToClip()});
    }
    const size_t textures = std::min(centers.size(), kResidentTiles);
    for (size_t index = 0; index < textures; ++index) {
        Owned<RenderTexture> texture = CreateShadowTexture(mapResolution, fmt::format("StaticShadowTile_{}", index));
        if (!texture->Create()) {
            Log::Error(
                "[StaticShadow] Failed to allocate tile {0}/{1} ({2}x{2} hardware shadow map). ~{3:.0f} MB already "
                "allocated for previous tiles. Likely out of VRAM -- reduce mapResolution and/or fewer keyframes.",
                index, centers.size(), mapResolution, TileMegabytes());
            ReleaseResources();
            return false;
        }
        set.textures.push_back(texture.Release());
    }
    return true;
}

void StaticShadowMap::RenderNextTile() {
    SelectActiveTile();
    RenderMissingTile(true);
    const std::vector<size_t> wanted = WantedTiles();
    if (std::ranges::all_of(wanted, [&](size_t tile) { return state.tileSet->IsResident(tile); })) FinishBake();
}

bool StaticShadowMap::RenderMissingTile(bool atOnce) {
    if (!state.tileSet || !state.pass ||
        !std::ranges::all_of(state.tileSet->textures, &Handle<RenderTexture>::operator bool)) {
        return false;
    }
    const std::vector<size_t> wanted = WantedTiles();
    const auto missing = std::ranges::find_if(wanted, [&](size_t tile) { return !state.tileSet->IsResident(tile); });
    if (missing == wanted.end()) return false;
    if (!state.tileUnderWay || state.tileUnderWay->tile != *missing) state.tileUnderWay = TileUnderWay{*missing, 0};
    const int part = state.tileUnderWay->part;
    if (part == 0 && state.baked) {
        // The scenery may have changed since the bake.
        RefreshStaticRenderers();
        ApplyStaticRendererRealtimeShadowOverride();
    }
    RenderTileParts(*missing, part, atOnce ? kTileParts : part + 1);
    return true;
}

void StaticShadowMap::RenderTileParts(size_t index, int from, int to) {
    StaticShadowTileSet& set = *state.tileSet;
    const size_t holder = index % set.textures.size();
    if (from == 0) {
        for (size_t sharer = holder; sharer < set.tiles.size(); sharer += set.textures.size()) {
            set.tiles[sharer].rt = nullptr;
        }
    }
    Tile& tile = set.tiles[index];
    const Handle<RenderTexture>& texture = set.textures[holder];
    ShadowPass& pass = *state.pass;
    tile.center = pass.Aim(tile.center, state.lightForward, worldSize / 2, 0.75f * worldSize, texture->Width());
    pass.Begin(texture, from == 0);
    AppendStaticRendererShadowDraws(pass, from, to);
    pass.commands.Execute();
    ++state.tilesRendered;
    state.tileUnderWay->part = to;
    if (to < kTileParts) return;
    state.tileUnderWay.reset();
    tile.vp = pass.WorldToClip();
    tile.rt = texture;
}

void StaticShadowMap::AppendStaticRendererShadowDraws(ShadowPass& pass, int fromPart, int toPart) const {
    struct Caster {
        Handle<MeshRenderer> renderer;
        int subMesh;
        MaterialPass drawn;
        int64_t indices;
    };
    std::vector<Caster> casters;
    int64_t allIndices = 0;
    const Frustum frustum = pass.WorldFrustum();
    for (const Handle<MeshRenderer>& renderer : state.staticRenderers) {
        if (!renderer || !renderer->IsActiveAndEnabled() || !frustum.Intersects(renderer->WorldBounds())) continue;
        for (int subMesh = 0; subMesh < CastingSubMeshCount(*renderer); ++subMesh) {
            const Handle<Material>& own = renderer->sharedMaterials[static_cast<size_t>(subMesh)];
            const MaterialPass drawn = pass.OrDepthMaterial({own, own ? own->FindPass(kDepthPassName) : -1});
            const int64_t indices = renderer->SharedMesh()->IndexCount(subMesh);
            casters.push_back({renderer, subMesh, drawn, indices});
            allIndices += indices;
        }
    }
    // The parts share the casters by their indices, in the order of the list.
    int64_t before = 0;
    for (const auto& [renderer, subMesh, drawn, indices] : casters) {
        const int64_t part = allIndices > 0 ? before * kTileParts / allIndices : 0;
        before += indices;
        if (part >= fromPart && part < toPart)
            pass.commands.DrawRenderer(renderer, drawn.material, subMesh, drawn.pass);
    }
}

void StaticShadowMap::FinishBake() {
    const int settingsHash = state.bake->settingsHash;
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

float StaticShadowMap::TileMegabytes() const {
    const size_t textures = state.tileSet ? state.tileSet->textures.size() : 0;
    return Square(static_cast<float>(mapResolution)) * 2 / 1048576 * static_cast<float>(textures);
}

int StaticShadowMap::ComputeRuntimeCacheSettingsHash(const std::vector<Vec3>& tileCenters,
                                                     const Vec3& lightForward) const {
    Dorvan::SettingsHash hash;
    hash.Add(staticShadowSlot).Add(mapResolution).Add(worldSize).Add(tileOverlap);
    hash.Add(tileCenters.size()).Add(lightForward);
    for (const Vec3& center : tileCenters) hash.Add(center);
    return hash.Value();
}

bool StaticShadowMap::TryAdoptFromCache(int settingsHash) {
    const auto entry = StaticShadowMapCache::TryGet(ActiveCacheKey(), settingsHash);
    if (!entry) return false;
    state.tileSet = entry->tileSet;
    state.lightForward = entry->lightForward;
    state.baked = true;
    return true;
}

void StaticShadowMap::StoreInRuntimeCache(int settingsHash) const {
    StaticShadowMapCache::Store(ActiveCacheKey(), {settingsHash, state.tileSet, state.lightForward});
}

void StaticShadowMap::ReleaseResources() {
    RestoreStaticRendererRealtimeShadowOverride();
    if (state.tileSet) {
        // Copies, since the cache may share the set.
        for (Handle<RenderTexture> texture : state.tileSet->textures) {
            StaticShadowMapCache::DestroyImmediateUnlessManaged(texture);
        }
    }
    state.tileSet.reset();
    state.pass.reset();
    state.bake.reset();
    state.tileUnderWay.reset();
    state.baked = false;
    state.activeTileIndex = -1;
}

const std::vector<StaticShadowMap::Tile>& StaticShadowMap::Tiles() const {
    static const std::vector<Tile> none;
    return state.tileSet ? state.tileSet->tiles : none;
}

}  // namespace vantrel
