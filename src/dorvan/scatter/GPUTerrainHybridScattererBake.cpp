/// The hybrid scatterer's bake: placing on the GPU, reading back, and merging volume by volume.
#include <fmt/format.h>

#include "dorvan/scatter/GPUTerrainDensityVolume.h"
#include "dorvan/scatter/GPUTerrainHybridScatterer.h"
#include "dorvan/scatter/TerrainBinding.h"
#include "dorvan/scatter/ZSlices.h"
#include "dorvan/terrain/TerrainMaps.h"
#include "engine/gfx/ComputeBuffer.h"
#include "engine/gfx/ComputeShader.h"
#include "engine/gfx/MeshRenderer.h"

namespace vantrel::Dorvan {
namespace {

using VolumeMesh = HybridScatterEntry::VolumeMesh;

// Kept above kMinCandidates, so that the buffers have room for the smallest candidate count even
// when maxInstancesPerVolume is set below it.
constexpr int kMinBufferRecords = 256;
constexpr int kMinCandidates = 128;
constexpr float kCandidatesPerCell = 1.5f;
constexpr size_t kMaxVolumeVertices = 4'000'000;

}  // namespace

static_assert(GPUTerrainHybridScatterer::STRIDE == 24, "The record must match the kernel's.");

/// The kernel's four outputs, which serve every volume of a bake. Slots without a mesh share one that nobody reads.
///
/// A buffer counts its own copies in its first record: an append buffer's separate counter would take a storage block
/// of its own, and a kernel can only count on four.
class GPUTerrainHybridScatterer::PlacementBuffers {
public:
    // The capacity counts copies, with the header record on top. All kMaxPrototypes names get a
    // buffer, so that the kernel has no output left unbound.
    PlacementBuffers(const SourceMeshes& sources, int capacity, ComputeShader& shader, int kernel) {
        for (size_t slot = 0; slot < kMaxPrototypes; ++slot) {
            if (sources[slot]) buffers[slot] = CreateOwned<ComputeBuffer>(kHeaderRecords + capacity, STRIDE);
            shader.SetBuffer(kernel, fmt::format("_SourceBuffer{}", slot), buffers[slot] ? buffers[slot] : discard);
        }
        Empty();
    }

    /// Waits for the GPU, and leaves the buffers empty.
    Placements Drain() {
        Placements placements;
        for (size_t slot = 0; slot < kMaxPrototypes; ++slot) {
            if (!buffers[slot]) continue;
            const ComputeBuffer& buffer = *buffers[slot];
            // The count has to be read first because it sizes the second read: with 3 copies
            // appended, that one fetches 4 records and drops the header.
            const uint32_t appended = buffer.GetData<uint32_t>(1).front();
            std::vector<InstanceData> records = buffer.GetData<InstanceData>(size_t{kHeaderRecords} + appended);
            placements[slot].assign(records.begin() + kHeaderRecords, records.end());
            // The order of appending differs from run to run.
            std::ranges::sort(placements[slot], {}, [](const InstanceData& copy) {
                // The order also settles which copies get physics, since CapturePhysicsInstances()
                // takes them from the front until it reaches its cap.
                return std::tuple(copy.position.z, copy.position.x, copy.packedRot);
            });
        }
        Empty();
        return placements;
    }

private:
    // The count fills only the first 4 bytes of record 0, but takes the whole record, so that the
    // copies start at byte 24 and stay on the stride.
    static constexpr int kHeaderRecords = 1;

    // Resets just the count. The records of the previous volume stay in memory, where the next
    // ones overwrite them or Drain() stops short of them.
    void Empty() {
        const std::array<uint32_t, 1> none{};
        for (const Owned<ComputeBuffer>& buffer : buffers) {
            if (buffer) buffer->SetData(none);
        }
    }

    std::array<Owned<ComputeBuffer>, kMaxPrototypes> buffers;
    Owned<ComputeBuffer> discard = CreateOwned<ComputeBuffer>(kHeaderRecords + 1, STRIDE);
};

// Volumes go one at a time through dispatch, drain and merge, because the buffers hold a single
// volume's copies. The results become roots in the scene and, together, one cache entry, which is
// stored even if no volume yielded a mesh. The early returns store nothing.
void GPUTerrainHybridScatterer::BakeAllVolumes(const Volumes& volumes) {
    const int kernel = computeShader->FindKernel("CSGenerate");
    if (!sharedMaterial) return Log::Warning("[{}] BakeAllVolumes: sharedMaterial is null -- skipping.", Name());
    SourceMeshes sources;
    for (size_t slot = 0; slot < SlotCount(); ++slot) sources[slot] = PrepareSourceMesh(slot);
    // NOLINTNEXTLINE(readability-container-size-empty): asks whether every slot is empty, not whether the array is
    if (sources == SourceMeshes() || !BindCSGenerateGlobals(kernel)) return;

    PlacementBuffers buffers(sources, std::max(kMinBufferRecords, maxInstancesPerVolume), *computeShader, kernel);
    // These lists carry over from volume to volume, so maxPhysicsCount limits a prototype over the
    // whole bake, and the first volumes use it up first.
    physicsInstances.resize(SlotCount());
    std::vector<VolumeMesh> volumeMeshes;
    for (const Handle<GPUTerrainDensityVolume>& volume : volumes) {
        DispatchVolume(kernel, *volume);
        for (const VolumeMesh& part : MergeVolume(volume->Name(), sources, buffers.Drain())) {
            CreateMegaMergedRoot(part);
            volumeMeshes.push_back(part);
        }
    }
    GPUTerrainHybridScatterCache::Store(ActiveCacheKey(), {std::move(volumeMeshes), physicsInstances});
}

// Null means that the slot takes no part in the bake. The prototype's cachedMesh doesn't tell
// this, as it also keeps a mesh that is unreadable or has no indices.
Handle<Mesh> GPUTerrainHybridScatterer::PrepareSourceMesh(size_t slot) {
    ScatterPrototype& prototype = prototypes[slot];
    if (!prototype.prefab) return nullptr;
    const Handle<MeshFilter> filter = prototype.prefab->GetComponent<MeshFilter>();
    Handle<Mesh>& mesh = prototype.cachedMesh;
    mesh = filter ? filter->sharedMesh : nullptr;
    if (!mesh) {
        Log::Warning(
            "[{}] BakeAllVolumes proto {} ({}): the template has no mesh filter or no shared mesh. The prototype is "
            "skipped in every volume.",
            Name(), slot, prototype.prefab->Name());
        return nullptr;
    }
    if (!mesh->readable) {
        Log::Warning(
            "[{}] BakeAllVolumes proto {}: source mesh '{}' is not readable on the CPU and is skipped. Make it "
            "readable in its import settings.",
            Name(), slot, mesh->Name());
        return nullptr;
    }
    mesh = derivedMeshes.Resolve(mesh, *this, fmt::format("[{}] Vertex-color bake", Name()));
    return mesh->Data().IndexCount() > 0 ? mesh : nullptr;
}

// Sets what stays the same for the whole bake; DispatchVolume() adds what differs by volume. On
// false the bake ends before its first dispatch.
bool GPUTerrainHybridScatterer::BindCSGenerateGlobals(int kernel) const {
    if (!BindTerrain(*computeShader, kernel, *generator, "_TotalHeightRange")) return false;
    computeShader->SetFloat("_PlacementSpacing", Spacing());
    computeShader->SetFloat("_DensityThreshold", densityThreshold);
    computeShader->SetFloat("_MaxSteepness", maxSteepness);
    placementRules.Bind(*computeShader);
    SetupProbabilitiesAndScales();
    return true;
}

// Turns the probabilities into running totals. Two prototypes of 1 and 3 give a sum of 4 and
// thresholds of (0.25, 1, 0, 1.1); a fourth prototype would replace the 1.1. If all are zero, the
// divisor of 1 avoids a division by zero and the totals stay 0.
void GPUTerrainHybridScatterer::SetupProbabilitiesAndScales() const {
    float sum = 0;
    for (const ScatterPrototype& prototype : prototypes) sum += prototype.probability;
    const float divisor = sum > 0 ? sum : 1;

    Vec4 thresholds(0, 0, 0, 1.1f);
    std::array<Vec2, kMaxPrototypes> scales{};
    float total = 0;
    for (size_t slot = 0; slot < SlotCount(); ++slot) {
        total += prototypes[slot].probability / divisor;
        thresholds[static_cast<int>(slot)] = total;
        scales[slot] = prototypes[slot].scaleRange;
    }
    computeShader->SetVector("_ProbabilityThresholds", thresholds);
    computeShader->SetVector("_Scales0", Vec4(scales[0], scales[1]));
    computeShader->SetVector("_Scales1", Vec4(scales[2], scales[3]));
}

void GPUTerrainHybridScatterer::DispatchVolume(int kernel, const GPUTerrainDensityVolume& volume) const {
    const Bounds box = volume.GetWorldBounds();
    const Vec3 min = box.Min();
    const Vec3 size = box.Size();
    const float spacing = Spacing();
    // A box of 40 by 30 at spacing 2 has 300 cells and so asks for 450 candidates.
    const int wanted = CeilToInt(size.x * size.z / Square(spacing) * kCandidatesPerCell);
    // Rounds down to a multiple of the spacing, also below zero: at spacing 2, -3.5 becomes -4.
    // Grids of different volumes thus fall on the same world lattice.
    const auto snap = [&](float coordinate) { return std::floor(coordinate / spacing) * spacing; };
    // Snapping can move the origin back by almost a cell, so the grid needs more cells than the
    // box is long. A length of 40 at spacing 2 gives 22 cells instead of 20, which still reach
    // past the far edge.
    const auto groups = [&](float length) { return ThreadGroupsFor(CeilToInt((length + 2 * spacing) / spacing)); };

    ComputeShader& shader = *computeShader;
    shader.SetVector("_GridOrigin", Vec3(snap(min.x), min.y, snap(min.z)));
    shader.SetVector("_GenBoundsMin", min);
    shader.SetVector("_GenBoundsSize", size);
    shader.SetVector("_ChannelWeights", volume.ChannelWeights());
    shader.SetFloat("_BaseDensity", volume.baseInfluence);
    // Not a std::clamp, which is undefined when the upper bound lies below the lower one, as it
    // would with maxInstancesPerVolume under kMinCandidates. With a maximum of 300, a wish for 60
    // gives 128 and one for 450 gives 300.
    shader.SetInt("_MaxCandidates", wanted < kMinCandidates ? kMinCandidates : std::min(wanted, maxInstancesPerVolume));
    shader.Dispatch(kernel, groups(size.x), groups(size.z));
}

std::vector<VolumeMesh> GPUTerrainHybridScatterer::MergeVolume(const std::string& volumeName,
                                                               const SourceMeshes& sources,
                                                               const Placements& placements) {
    std::vector<MergeBatch> batches;
    for (size_t slot = 0; slot < kMaxPrototypes; ++slot) {
        if (sources[slot]) batches.push_back({sources[slot]->Data(), placements[slot]});
    }
    // Counted before anything is merged, so that a volume over the cap costs no memory for its
    // vertices.
    const size_t vertices = MergedVertexCount(batches);
    if (vertices == 0) return {};
    if (vertices > kMaxVolumeVertices) {
        Log::Error(
            "[{}] BakeAllVolumes: volume '{}' would generate {} verts (cap {}). Use a lower-poly Source Mesh or shrink "
            "the volume.",
            Name(), volumeName, fmt::group_digits(vertices), fmt::group_digits(kMaxVolumeVertices));
        return {};
    }
    // Comes after the checks, so that a volume without vertices or over the cap leaves no physics
    // copies behind.
    CapturePhysicsInstances(placements);
    return BuildVolumeMeshes(volumeName, MergeInstances(batches, transform().WorldToLocal()));
}

// The cap holds for each slot by itself: a full list ends its own loop, and the next slot goes on.
void GPUTerrainHybridScatterer::CapturePhysicsInstances(const Placements& placements) {
    for (size_t slot = 0; slot < physicsInstances.size(); ++slot) {
        std::vector<PhysicsInstance>& kept = physicsInstances[slot];
        for (const InstanceData& copy : placements[slot]) {
            if (std::ssize(kept) >= maxPhysicsCount) break;
            // The record holds a packed rotation, from whose sine and cosine atan2 recovers the
            // angle in radians, in the range from -pi to pi.
            kept.push_back({copy.position, copy.UsableScale(), std::atan2(copy.Sin(), copy.Cos())});
        }
    }
}

// Gives one mesh under the volume's own name if 16-bit indices can address all vertices, and
// otherwise one mesh for each Z slice. An empty result means that the split failed.
std::vector<VolumeMesh> GPUTerrainHybridScatterer::BuildVolumeMeshes(const std::string& volumeName,
                                                                     MeshData merged) const {
    const std::string meshName = fmt::format("MegaMerged_{}_{}", Name(), volumeName);
    if (merged.positions.size() <= kMaxUInt16MergeVertices) {
        return {{volumeName, CreateMergedMesh(std::move(merged), meshName)}};
    }
    std::optional<std::vector<ZSlice>> slices = BuildUInt16ZSlices(merged);
    if (!slices) {
        Log::Error(
            "[{}] Volume '{}' could not be split into 16-bit Z slices. Reduce density or source mesh vertex count.",
            Name(), volumeName);
        return {};
    }
    std::vector<VolumeMesh> parts;
    for (auto& [index, data] : *slices) {
        // The part is numbered by its place in the result and the mesh by the slice's own index. A
        // single slice keeps the plain volume name.
        parts.push_back({slices->size() == 1 ? volumeName : SliceName(volumeName, parts.size()),
                         CreateMergedMesh(std::move(data), SliceName(meshName, index))});
    }
    return parts;
}

}  // namespace vantrel::Dorvan
