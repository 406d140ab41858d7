/*
 * Picks the baked tile nearest the camera each frame and hands it to the shaders through one of
 * two sets of globals, named by slot. `OnEnable` subscribes to caster events and may start a bake;
 * `OnFrame` does nothing until the bake has set `state.baked`, then selects a tile and pushes its
 * values, in that order. The globals belong to the whole program and not to a map, so disabling or
 * destroying a map has to put its slot back to values without a shadow. Two maps can work side by
 * side as long as they use different slots.
 */
#include "rendering/shadows/StaticShadowMap.h"

#include "dorvan/scatter/MergedRendererEvents.h"
#include "engine/gfx/DebugDraw.h"

namespace vantrel {
namespace {

struct SlotGlobals : ShadowGlobals {
    explicit SlotGlobals(const std::string& suffix)
        : ShadowGlobals("_StaticShadow", suffix, ShadowLookups::Baked), debugMode("_StaticShadowDebugMode" + suffix) {}

    const PropertyId debugMode;
};

// Both sets are built on first use, so the startup hook below, itself a namespace-level object,
// cannot run ahead of them.
const SlotGlobals& GlobalsOf(StaticShadowMap::StaticShadowSlot slot) {
    static const SlotGlobals primary("");
    static const SlotGlobals secondary("2");
    return slot == StaticShadowMap::StaticShadowSlot::Primary ? primary : secondary;
}

void PushDebugMode(StaticShadowMap::StaticShadowSlot slot, int mode) {
    using enum StaticShadowMap::StaticShadowSlot;
    PropertyBlock& globals = ShaderGlobals();
    globals.SetFloat(GlobalsOf(slot).debugMode, static_cast<float>(mode));
    // The switch is shared by both slots, so it is worked out from both. If the primary map pushes
    // 0 while the secondary holds 2, the views stay enabled.
    Graphics::SetDebugViewsEnabled(globals.GetFloat(GlobalsOf(Primary).debugMode) != 0 ||
                                   globals.GetFloat(GlobalsOf(Secondary).debugMode) != 0);
}

const StartupHook safeDefaults(StaticShadowMap::EnsureSafeDefaults);

struct MergeAnnouncements {
    Dorvan::MergedRendererEvent& created;
    Dorvan::MergedRendererEvent& destroyed;
};

// `OnEnable` and `OnDisable` both walk this table, so a pair added here is subscribed and
// unsubscribed alike.
const std::array<MergeAnnouncements, 4> kMergeAnnouncements = {{
    {Dorvan::HybridScattererEvents::OnMegaMergedRendererCreated,
     Dorvan::HybridScattererEvents::OnMegaMergedRendererDestroyed},
    {Dorvan::PathScattererEvents::OnPathCombinedRendererCreated,
     Dorvan::PathScattererEvents::OnPathCombinedRendererDestroyed},
    {Dorvan::RendererCombinerEvents::OnCombinedRendererCreated,
     Dorvan::RendererCombinerEvents::OnCombinedRendererDestroyed},
    {Dorvan::GeneratorMergeEvents::OnGeneratorMergedRendererCreated,
     Dorvan::GeneratorMergeEvents::OnGeneratorMergedRendererDestroyed},
}};

}  // namespace

void StaticShadowMap::EnsureSafeDefaults() {
    PushSafeDefaults(StaticShadowSlot::Primary);
    PushSafeDefaults(StaticShadowSlot::Secondary);
}

void StaticShadowMap::PushSafeDefaults(StaticShadowSlot slot) {
    const SlotGlobals& globals = GlobalsOf(slot);
    globals.PushIdle();
    // The slot's own fade direction goes back to straight down; the dynamic map sets it again whenever it renders.
    ShaderGlobals().SetVector(globals.lightDir, kDown);
    PushDebugMode(slot, 0);
}

// The events report only what happens from now on. Scene casters that were enabled earlier are
// found by the search in `RefreshStaticRenderers`.
void StaticShadowMap::OnEnable() {
    StaticShadowCaster::OnEnabledAny.Add(this, &StaticShadowMap::OnSceneCasterEnabled);
    StaticShadowCaster::OnDisabledAny.Add(this, &StaticShadowMap::OnSceneCasterDisabled);
    for (const auto& [created, destroyed] : kMergeAnnouncements) {
        created.Add(this, &StaticShadowMap::RegisterExternalCaster);
        destroyed.Add(this, &StaticShadowMap::UnregisterExternalCaster);
    }
    // The map also runs outside play mode, where it must not start a bake by itself.
    if (Time::IsPlaying() && autoBakeOnStart) StartRoutine(AutoBake());
}

void StaticShadowMap::OnFrame() {
    // While a bake is under way this is still false, so a half-finished set of tiles is never
    // bound.
    if (!state.baked) return;
    SelectActiveTile();
    PushGlobals();
}

// The tiles are kept, so a map that is enabled again carries on with them in `OnFrame` without a
// new bake.
void StaticShadowMap::OnDisable() {
    StaticShadowCaster::OnEnabledAny.RemoveAll(this);
    StaticShadowCaster::OnDisabledAny.RemoveAll(this);
    for (const auto& [created, destroyed] : kMergeAnnouncements) {
        created.RemoveAll(this);
        destroyed.RemoveAll(this);
    }
    if (Time::IsPlaying()) PushSafeDefaults(staticShadowSlot);
}

void StaticShadowMap::OnDestroy() {
    // The globals are reset before the textures go, so the slot does not keep naming a destroyed
    // tile.
    if (state.baked) PushSafeDefaults(staticShadowSlot);
    ReleaseResources();
}

void StaticShadowMap::OnDrawAids(bool selected) {
    if (!selected) return;
    constexpr Color kAmber{1, 0.8f, 0};
    const Bounds square = Bounds::CenterSize(kZero, {worldSize, worldSize, 0});
    const Quat facingSun = LookRotation(SunForward());
    for (const Vec3& center : ComputeTileCenters()) {
        DebugDraw::Box(square, kAmber.WithAlpha(0.12f), TRS(center, facingSun));
        DebugDraw::WireBox(square, kAmber, TRS(center, facingSun));
    }
    if (!Time::IsPlaying() || state.activeTileIndex < 0) return;
    const Tile& active = state.tiles[static_cast<size_t>(state.activeTileIndex)];
    DebugDraw::WireBox(square, {0, 1, 0, 0.9f}, TRS(active.center, facingSun));
}

// Needs at least one tile, since the nearest is dereferenced unchecked. A finished bake guarantees
// this, because the layout yields one centre or more.
void StaticShadowMap::SelectActiveTile() {
    const Handle<Camera> camera = Camera::Main();
    const Vec3 eye = (camera ? camera->transform() : transform()).Position();
    const auto squaredDistance = [&](const Tile& tile) { return LengthSquared(tile.center - eye); };
    const auto nearest = std::ranges::min_element(state.tiles, {}, squaredDistance);
    if (state.activeTileIndex >= 0) {
        const Tile& active = state.tiles[static_cast<size_t>(state.activeTileIndex)];
        // With the active tile 100 m away and a hysteresis of 8, another must be nearer than 92 m
        // to take over. Within 8 m of the active centre the threshold is 0, which no distance can
        // beat, so the active tile stays.
        const float threshold = std::max(Distance(active.center, eye) - tileSwitchHysteresis, 0.0f);
        if (squaredDistance(*nearest) >= Square(threshold)) return;
    }
    state.activeTileIndex = static_cast<int>(nearest - state.tiles.begin());
}

// `SelectActiveTile` must have run since the tiles last changed, because an index of -1 would read
// outside the list.
void StaticShadowMap::PushGlobals() const {
    const SlotGlobals& slot = GlobalsOf(staticShadowSlot);
    const Tile& tile = state.tiles[static_cast<size_t>(state.activeTileIndex)];
    ShaderGlobals().SetTexture(slot.map, tile.rt);
    PushDebugMode(staticShadowSlot, debugMode);
    // Pushed anew every frame, so edits to bias, strength or fade show without a bake. The light
    // direction is the one kept from the bake, which still fits the tiles if the sun has turned
    // since.
    slot.Push(
        {tile.vp, bias, shadowStrength, worldSize / 2, fadeRange, state.lightForward, Frustum::FromMatrix(tile.vp)});
}

}  // namespace vantrel
