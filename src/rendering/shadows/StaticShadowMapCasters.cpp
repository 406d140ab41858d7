/// Which renderers a static shadow map bakes, and keeping them out of the dynamic map meanwhile.
#include <unordered_set>

#include "engine/scene/SceneManager.h"
#include "rendering/shadows/StaticShadowMap.h"

namespace vantrel {
namespace {

/// The first mode stays with the count, so that maps may let go of a renderer in any order.
struct RealtimeShadowOverride {
    ShadowCastingMode firstMode;
    int maps = 0;
};

// Shared by all maps, since two may bake the same renderer. The first finds On and stores it with
// a count of 1; the second finds Off, but the entry keeps On and counts 2. Only when both have let
// go does the renderer get On back.
std::unordered_map<ObjectId, RealtimeShadowOverride> realtimeShadowOverrides;
const ShutdownHook forgetOverrides([] { realtimeShadowOverrides.clear(); });

// Compares ids, ignores empty handles and keeps the order of arrival.
template <class T>
void AddOnce(std::vector<Handle<T>>& set, const Handle<T>& member) {
    if (member && std::ranges::find(set, member.Id(), &Handle<T>::Id) == set.end()) set.push_back(member);
}

template <class T>
void Remove(std::vector<Handle<T>>& set, ObjectId member) {
    std::erase_if(set, [member](const Handle<T>& handle) { return handle.Id() == member; });
}

}  // namespace

// Affects the next bake only; tiles already rendered stay as they are.
void StaticShadowMap::RegisterExternalCaster(const Handle<MeshRenderer>& renderer) {
    AddOnce(state.externalCasters, renderer);
}

void StaticShadowMap::UnregisterExternalCaster(const Handle<MeshRenderer>& renderer) {
    Remove(state.externalCasters, renderer.Id());
}

void StaticShadowMap::OnSceneCasterEnabled(StaticShadowCaster& caster) {
    // A caster can arrive both by event and by the search in `RefreshStaticRenderers`, so
    // duplicates have to be refused.
    AddOnce(state.sceneCasters, Handle(&caster));
}

void StaticShadowMap::OnSceneCasterDisabled(StaticShadowCaster& caster) {
    Remove(state.sceneCasters, caster.Id());
}

void StaticShadowMap::RefreshStaticRenderers() {
    for (const Handle<StaticShadowCaster>& caster : SceneManager::FindAll<StaticShadowCaster>()) {
        if (caster->IsActiveAndEnabled()) OnSceneCasterEnabled(*caster);
    }
    std::vector<Handle<MeshRenderer>> renderers;
    for (const Handle<StaticShadowCaster>& caster : state.sceneCasters) {
        if (caster && caster->IsActiveAndEnabled()) caster->CollectRenderers(renderers);
    }
    // A renderer whose shadow is off by its own setting is left out, but one that a map has
    // switched off still counts as a caster. The external casters are appended afterwards and so
    // skip this test.
    std::erase_if(renderers, [](const Handle<MeshRenderer>& renderer) {
        return renderer->shadowCastingMode == ShadowCastingMode::Off &&
               !realtimeShadowOverrides.contains(renderer.Id());
    });
    renderers.insert(renderers.end(), state.externalCasters.begin(), state.externalCasters.end());

    // Subtrees of several casters can overlap, and a merged renderer may lie in one of them. Each
    // renderer is taken once, or it would be drawn twice and counted twice in the override.
    std::unordered_set<ObjectId> taken;
    state.staticRenderers.clear();
    for (const Handle<MeshRenderer>& renderer : renderers) {
        const bool casts = renderer && renderer->IsActiveAndEnabled() && renderer->GetComponent<MeshFilter>();
        if (casts && taken.insert(renderer.Id()).second) state.staticRenderers.push_back(renderer);
    }
}

void StaticShadowMap::ApplyStaticRendererRealtimeShadowOverride() {
    // Lets go of the earlier set first, so that this map never counts twice for one renderer.
    RestoreStaticRendererRealtimeShadowOverride();
    if (!disableStaticRendererRealtimeContribution) return;
    for (const Handle<MeshRenderer>& renderer : state.staticRenderers) {
        // Switching off a renderer that is there for its shadow alone would show it.
        if (!renderer || renderer->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        const ShadowCastingMode mode = std::exchange(renderer->shadowCastingMode, ShadowCastingMode::Off);
        // `try_emplace` leaves an existing entry alone, so the Off just read from a renderer that
        // another map holds does not replace its first mode.
        ++realtimeShadowOverrides.try_emplace(renderer.Id(), RealtimeShadowOverride{mode}).first->second.maps;
        state.overriddenRenderers.push_back(renderer);
    }
}

void StaticShadowMap::RestoreStaticRendererRealtimeShadowOverride() {
    // The list is emptied before the loop, so a second call finds nothing and lowers no count
    // again.
    for (const Handle<MeshRenderer>& renderer : std::exchange(state.overriddenRenderers, {})) {
        RealtimeShadowOverride& held = realtimeShadowOverrides.at(renderer.Id());
        if (--held.maps > 0) continue;
        // A renderer that has been destroyed has no mode to restore, but its entry is still
        // erased.
        if (renderer) renderer->shadowCastingMode = held.firstMode;
        realtimeShadowOverrides.erase(renderer.Id());
    }
}

ShadowCastingMode StaticShadowMap::OwnShadowCastingMode(const MeshRenderer& renderer) {
    const auto held = realtimeShadowOverrides.find(renderer.Id());
    return held == realtimeShadowOverrides.end() ? renderer.shadowCastingMode : held->second.firstMode;
}

}  // namespace vantrel
