/// The dynamic shadow map's casters: registering, culling and drawing them.
#include <bit>

#include "engine/core/Hooks.h"
#include "rendering/shadows/DynamicShadowMap.h"

namespace vantrel {
namespace {

std::vector<Handle<MeshRenderer>> RenderersOf(const DynamicShadowCaster& caster) {
    std::vector<Handle<MeshRenderer>> renderers;
    caster.CollectRenderers(renderers);
    return renderers;
}

/// Whether the casting submeshes enclose their volume: every edge, between corners that are told apart by position,
/// is crossed once each way. Then the faces that look away from the sun lie behind others, and need not be drawn.
bool EnclosesItsVolume(const MeshData& data, size_t subMeshCount) {
    std::map<std::array<uint32_t, 3>, uint32_t> corners;
    std::unordered_map<uint64_t, int> edges;  ///< by directed edge: how often it is crossed, less the other way
    const auto corner = [&](uint32_t index) {
        const Vec3& position = data.positions[index];
        const std::array<uint32_t, 3> bits = {std::bit_cast<uint32_t>(position.x), std::bit_cast<uint32_t>(position.y),
                                              std::bit_cast<uint32_t>(position.z)};
        return corners.try_emplace(bits, static_cast<uint32_t>(corners.size())).first->second;
    };
    for (size_t subMesh = 0; subMesh < subMeshCount; ++subMesh) {
        const std::vector<uint32_t>& indices = data.subMeshes[subMesh];
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::array<uint32_t, 3> triangle = {corner(indices[i]), corner(indices[i + 1]),
                                                      corner(indices[i + 2])};
            for (size_t side = 0; side < 3; ++side) {
                const uint32_t from = triangle[side];
                const uint32_t to = triangle[(side + 1) % 3];
                if (from == to) continue;
                const bool forward = from < to;
                const uint64_t key = forward ? (uint64_t{from} << 32 | to) : (uint64_t{to} << 32 | from);
                edges[key] += forward ? 1 : -1;
            }
        }
    }
    if (edges.empty() || !std::ranges::all_of(edges, [](const auto& edge) { return edge.second == 0; })) return false;
    // Closed and turned one way throughout; the faces must also look out, not in.
    double volume = 0;
    for (size_t subMesh = 0; subMesh < subMeshCount; ++subMesh) {
        const std::vector<uint32_t>& indices = data.subMeshes[subMesh];
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3& a = data.positions[indices[i]];
            volume += dot(a, cross(data.positions[indices[i + 1]], data.positions[indices[i + 2]]));
        }
    }
    return volume > 0;
}

/// Meshes are shared by many casters and outlive levels, so each version is looked at once.
std::unordered_map<uint64_t, std::pair<uint32_t, bool>> enclosingMeshes;
const StartupHook forgetMeshes([] { enclosingMeshes.clear(); });

std::optional<std::pair<ObjectId, uint32_t>> ClosedMesh(const MeshRenderer& renderer, size_t subMeshCount) {
    const Handle<Mesh> mesh = renderer.SharedMesh();
    if (!mesh || renderer.IsPartOfStaticBatch() || mesh->dynamic) return std::nullopt;
    const ObjectId id = mesh.Id();
    auto& [version, closed] = enclosingMeshes[uint64_t{id.slot} << 32 | id.generation];
    if (version != mesh->Version() || subMeshCount != static_cast<size_t>(mesh->SubMeshCount())) {
        version = mesh->Version();
        closed =
            subMeshCount == static_cast<size_t>(mesh->SubMeshCount()) && EnclosesItsVolume(mesh->Data(), subMeshCount);
    }
    return closed ? std::optional(std::pair(id, version)) : std::nullopt;
}

}  // namespace

void DynamicShadowMap::OnSceneCasterEnabled(DynamicShadowCaster& caster) {
    for (const Handle<MeshRenderer>& renderer : RenderersOf(caster)) Register(renderer);
}

void DynamicShadowMap::OnSceneCasterDisabled(DynamicShadowCaster& caster) {
    for (const Handle<MeshRenderer>& renderer : RenderersOf(caster)) Unregister(renderer);
}

void DynamicShadowMap::Register(const Handle<MeshRenderer>& renderer) {
    const int subMeshCount = CastingSubMeshCount(*renderer);
    if (subMeshCount == 0 || !state.casterIndices.emplace(renderer.Id(), state.casters.size()).second) return;
    CasterEntry& entry = state.casters.emplace_back(CasterEntry{renderer});
    for (const Handle<Material>& own : std::span(renderer->sharedMaterials).first(static_cast<size_t>(subMeshCount))) {
        entry.depthPasses.push_back({own, own ? own->FindPass(DynamicShadowDepthPassName) : -1});
    }
    entry.closedMesh = ClosedMesh(*renderer, static_cast<size_t>(subMeshCount));
}

void DynamicShadowMap::Unregister(const Handle<MeshRenderer>& renderer) {
    const auto found = state.casterIndices.find(renderer.Id());
    if (found != state.casterIndices.end()) RemoveCasterAt(found->second);
}

void DynamicShadowMap::RemoveCasterAt(size_t index) {
    std::swap(state.casters[index], state.casters.back());
    state.casterIndices[state.casters[index].renderer.Id()] = index;
    state.casterIndices.erase(state.casters.back().renderer.Id());
    state.casters.pop_back();
}

void DynamicShadowMap::CullCasters() {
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
        const bool mayInstance = useInstancedDraws && renderer.shadowCastingMode != ShadowCastingMode::TwoSided;
        const bool closed = state.closedCastersPass >= 0 && renderer.shadowCastingMode != ShadowCastingMode::TwoSided &&
                            entry.closedMesh == std::pair(renderer.SharedMesh().Id(), renderer.SharedMesh()->Version());
        for (int subMesh = 0; subMesh < std::ssize(entry.depthPasses); ++subMesh) {
            const MaterialPass& own = entry.depthPasses[static_cast<size_t>(subMesh)];
            MaterialPass drawn = state.pass->OrDepthMaterial(own);
            if (closed && drawn.material != own.material) drawn.pass = state.closedCastersPass;
            if (mayInstance && drawn.material->enableInstancing) {
                AddInstancedCaster(renderer, subMesh, drawn);
            } else {
                renderer.Draw(subMesh, drawn.material, drawn.pass);
            }
        }
    }
    FlushInstancedBatches();
}

void DynamicShadowMap::AddInstancedCaster(MeshRenderer& renderer, int subMesh, const MaterialPass& drawn) {
    const Handle<Mesh> mesh = renderer.SharedMesh();
    const InstancedDrawKey key = {mesh->InstanceId(), drawn.material->InstanceId(), subMesh, drawn.pass};
    InstancedDrawBatch& batch = state.batches.try_emplace(key, InstancedDrawBatch{mesh, subMesh, drawn}).first->second;
    if (batch.casters.empty()) state.activeBatches.push_back(&batch);
    batch.casters.push_back(&renderer);
}

void DynamicShadowMap::FlushInstancedBatches() {
    DrawCall& call = state.instancedDraw;
    for (InstancedDrawBatch* batch : state.activeBatches) {
        auto& [mesh, subMesh, drawn, casters] = *batch;
        if (std::ssize(casters) < std::max(minInstancedBatchSize, 2)) {
            for (MeshRenderer* caster : casters) caster->Draw(subMesh, drawn.material, drawn.pass);
        } else {
            call.mesh = mesh;
            call.material = drawn.material;
            call.subMesh = subMesh;
            call.pass = drawn.pass;
            for (size_t first = 0; first < casters.size(); first += InstancedDrawMaxCount) {
                call.instanceMatrices.clear();
                for (size_t i = first; i < std::min(first + InstancedDrawMaxCount, casters.size()); ++i) {
                    call.instanceMatrices.push_back(casters[i]->transform().LocalToWorld());
                }
                Graphics::Draw(call);
            }
        }
        casters.clear();
    }
    state.activeBatches.clear();
    call.mesh = nullptr;
    call.material = nullptr;
}

}  // namespace vantrel
