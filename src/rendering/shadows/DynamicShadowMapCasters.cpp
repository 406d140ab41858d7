/// The dynamic shadow map's casters: registering, culling and drawing them.
#include "rendering/shadows/DynamicShadowMap.h"

namespace vantrel {
namespace {

std::vector<Handle<MeshRenderer>> RenderersOf(const DynamicShadowCaster& caster) {
    std::vector<Handle<MeshRenderer>> renderers;
    caster.CollectRenderers(renderers);
    return renderers;
}

}  // namespace

void DynamicShadowMap::OnSceneCasterEnabled(DynamicShadowCaster& caster) {
    for (const Handle<MeshRenderer>& renderer : RenderersOf(caster)) Register(renderer);
}

void DynamicShadowMap::OnSceneCasterDisabled(DynamicShadowCaster& caster) {
    for (const Handle<MeshRenderer>& renderer : RenderersOf(caster)) Unregister(renderer);
}

// A renderer that is already listed keeps its entry and the passes found then; to have them read
// again it must be unregistered first, as RefreshRegistration does.
void DynamicShadowMap::Register(const Handle<MeshRenderer>& renderer) {
    const int subMeshCount = CastingSubMeshCount(*renderer);
    if (subMeshCount == 0) return;
    // The size before the append is the index the new entry will get: with three casters listed,
    // the fourth is stored under 3.
    const auto [found, added] = state.casterIndices.emplace(renderer.Id(), state.casters.size());
    if (added) {
        CasterEntry& entry = state.casters.emplace_back(CasterEntry{renderer});
        for (const Handle<Material>& own :
             std::span(renderer->sharedMaterials).first(static_cast<size_t>(subMeshCount))) {
            // A missing material is recorded as pass -1, which OrDepthMaterial answers with the
            // plain depth material.
            entry.depthPasses.push_back({own, own ? own->FindPass(DynamicShadowDepthPassName) : -1});
        }
    }
    // Made here, ahead of the frames that draw the caster, and made anew when a caster whose mesh has changed
    // registers again.
    const std::vector<MaterialPass>& depthPasses = state.casters[found->second].depthPasses;
    const bool drawnPlain = std::ranges::any_of(depthPasses, [](const MaterialPass& own) { return own.pass < 0; });
    if (drawnPlain && !renderer->IsPartOfStaticBatch()) {
        state.standIns.Prepare(renderer->SharedMesh(), StandInTolerance());
    }
}

void DynamicShadowMap::Unregister(const Handle<MeshRenderer>& renderer) {
    const auto found = state.casterIndices.find(renderer.Id());
    if (found != state.casterIndices.end()) RemoveCasterAt(found->second);
}

// Fills the gap with the last entry, so removal needs no shifting but changes the order: taking B
// from A, B, C, D leaves A, D, C with D now under 1. The index is written before the erase
// because, when the entry is itself the last, both touch the same key and the erase must win.
// Positions in visibleCasters do not survive this.
void DynamicShadowMap::RemoveCasterAt(size_t index) {
    std::swap(state.casters[index], state.casters.back());
    state.casterIndices[state.casters[index].renderer.Id()] = index;
    state.casterIndices.erase(state.casters.back().renderer.Id());
    state.casters.pop_back();
}

void DynamicShadowMap::CullCasters() {
    // Walking backwards, the entry swapped into a gap has already been checked. Renderers
    // destroyed without unregistering are dropped here, before the loop below dereferences them.
    for (size_t i = state.casters.size(); i-- > 0;) {
        if (!state.casters[i].renderer) RemoveCasterAt(i);
    }
    const Frustum frustum = state.pass->WorldFrustum();
    state.visibleCasters.clear();
    state.visibleBounds.clear();
    for (size_t i = 0; i < state.casters.size(); ++i) {
        const MeshRenderer& renderer = *state.casters[i].renderer;
        const bool casts = renderer.IsActiveAndEnabled() && renderer.shadowCastingMode != ShadowCastingMode::Off;
        if (!casts || !renderer.SharedMesh()) continue;
        const Bounds bounds = renderer.WorldBounds();
        if (!frustum.Intersects(bounds)) continue;
        state.visibleCasters.push_back(i);
        state.visibleBounds.push_back(bounds);
    }
}

void DynamicShadowMap::DrawVisibleCasters() {
    for (const size_t index : state.visibleCasters) {
        const CasterEntry& entry = state.casters[index];
        MeshRenderer& renderer = *entry.renderer;
        // The map draws one side of a caster, and an instanced draw winds all its copies alike: a mirrored one would
        // show its far side.
        const bool mirrored = glm::determinant(Mat3(renderer.transform().LocalToWorld())) < 0;
        const bool mayInstance =
            useInstancedDraws && renderer.shadowCastingMode != ShadowCastingMode::TwoSided && !mirrored;
        for (int subMesh = 0; subMesh < std::ssize(entry.depthPasses); ++subMesh) {
            const MaterialPass& own = entry.depthPasses[static_cast<size_t>(subMesh)];
            const MaterialPass drawn = state.pass->OrDepthMaterial(own, renderer.shadowCastingMode);
            // A caster's own depth pass may read more than positions.
            const Handle<Mesh> mesh = drawn.material == own.material
                                          ? renderer.SharedMesh()
                                          : state.standIns.For(renderer.SharedMesh(), StandInTolerance());
            // The pass's own depth material has instancing enabled, so casters drawn with it can
            // batch; a caster's own material has to allow it.
            if (mayInstance && drawn.material->enableInstancing) {
                AddInstancedCaster(renderer, mesh, subMesh, drawn);
            } else {
                renderer.DrawStandIn(mesh, subMesh, drawn.material, drawn.pass);
            }
        }
    }
    FlushInstancedBatches();
}

void DynamicShadowMap::AddInstancedCaster(MeshRenderer& renderer, const Handle<Mesh>& mesh, int subMesh,
                                          const MaterialPass& drawn) {
    const InstancedDrawKey key = {mesh->InstanceId(), drawn.material->InstanceId(), subMesh, drawn.pass};
    // Batches stay in the map between frames, and a std::map never moves its nodes, so the
    // pointers in activeBatches hold while further keys are added.
    InstancedDrawBatch& batch = state.batches.try_emplace(key, InstancedDrawBatch{mesh, subMesh, drawn}).first->second;
    // An empty list marks the first use this frame.
    if (batch.casters.empty()) state.activeBatches.push_back(&batch);
    batch.casters.push_back(&renderer);
}

void DynamicShadowMap::FlushInstancedBatches() {
    DrawCall& call = state.instancedDraw;
    for (InstancedDrawBatch* batch : state.activeBatches) {
        auto& [mesh, subMesh, drawn, casters] = *batch;
        // At least two are needed whatever the setting: with a minimum of 0 or 1 a lone caster is
        // still drawn by itself.
        if (std::ssize(casters) < std::max(minInstancedBatchSize, 2)) {
            for (MeshRenderer* caster : casters) caster->DrawStandIn(mesh, subMesh, drawn.material, drawn.pass);
        } else {
            call.mesh = mesh;
            call.material = drawn.material;
            call.subMesh = subMesh;
            call.pass = drawn.pass;
            // Splits a large batch into draws of at most 1023: 2500 casters make 1023, 1023 and
            // 454.
            for (size_t first = 0; first < casters.size(); first += InstancedDrawMaxCount) {
                call.instanceMatrices.clear();
                for (size_t i = first; i < std::min(first + InstancedDrawMaxCount, casters.size()); ++i) {
                    call.instanceMatrices.push_back(casters[i]->transform().LocalToWorld());
                }
                Graphics::Draw(call);
            }
        }
        // The binding refers to the batch itself. Were its list left filled, AddInstancedCaster
        // would not mark the batch active next frame and its casters would go undrawn.
        casters.clear();
    }
    state.activeBatches.clear();
    // The call is kept from frame to frame for its storage, so the last batch's mesh and material
    // are let go here.
    call.mesh = nullptr;
    call.material = nullptr;
}

}  // namespace vantrel
