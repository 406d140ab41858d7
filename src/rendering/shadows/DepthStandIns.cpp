#include "rendering/shadows/DepthStandIns.h"

#include <meshoptimizer.h>

namespace vantrel {
namespace {

/// A copy must leave out at least this share of the triangles to be worth its memory.
constexpr float kWorthwhileShare = 0.2f;

}  // namespace

MeshData DepthStandIns::Simplified(const MeshData& data, float tolerance) {
    const std::vector<uint32_t> all = data.AllTriangles();
    MeshData copy;
    copy.indexFormat = data.indexFormat;
    if (all.empty()) {
        copy.subMeshes.resize(data.subMeshes.size());
        return copy;
    }
    std::vector<uint32_t> remap(data.positions.size());
    const size_t corners = meshopt_generateVertexRemap(remap.data(), all.data(), all.size(), data.positions.data(),
                                                       data.positions.size(), sizeof(Vec3));
    copy.positions.resize(corners);
    meshopt_remapVertexBuffer(copy.positions.data(), data.positions.data(), data.positions.size(), sizeof(Vec3),
                              remap.data());
    const float error = tolerance / meshopt_simplifyScale(&copy.positions[0].x, corners, sizeof(Vec3));
    for (const std::vector<uint32_t>& source : data.subMeshes) {
        std::vector<uint32_t> welded(source.size());
        meshopt_remapIndexBuffer(welded.data(), source.data(), source.size(), remap.data());
        std::vector<uint32_t>& simplified = copy.subMeshes.emplace_back(welded.size());
        simplified.resize(meshopt_simplify(simplified.data(), welded.data(), welded.size(), &copy.positions[0].x,
                                           corners, sizeof(Vec3), 0, error));
    }
    return copy;
}

void DepthStandIns::Prepare(const Handle<Mesh>& mesh, float tolerance) {
    if (!mesh || !mesh->readable) return;
    auto found = entries.find(mesh.Id());
    if (found == entries.end()) {
        // Meshes come and go with the scenes: the copies of dead ones go when another mesh is first prepared.
        std::erase_if(entries, [](const auto& entry) { return !entry.second.source; });
        // Under a version that the mesh does not have, so that it is copied below.
        found = entries.try_emplace(mesh.Id(), Entry{.source = mesh, .version = mesh->Version() + 1}).first;
    }
    Entry& entry = found->second;
    // Casters that share a mesh share its copy.
    if (entry.version == mesh->Version()) return;
    entry.version = mesh->Version();
    const MeshData& original = mesh->Data();
    MeshData simplified = Simplified(original, tolerance);
    const auto triangles = static_cast<float>(original.IndexCount());
    if (triangles == 0 || static_cast<float>(simplified.IndexCount()) > (1 - kWorthwhileShare) * triangles) {
        entry.copy.Reset();
    } else if (entry.copy) {
        entry.copy->SetData(std::move(simplified));
    } else {
        entry.copy = CreateOwned<Mesh>(std::move(simplified), mesh->Name() + " (depth)");
    }
}

Handle<Mesh> DepthStandIns::For(const Handle<Mesh>& mesh, float tolerance) {
    if (!mesh) return mesh;
    auto found = entries.find(mesh.Id());
    if (found == entries.end()) {
        Prepare(mesh, tolerance);
        found = entries.find(mesh.Id());
    }
    if (found == entries.end() || !found->second.copy || found->second.version != mesh->Version()) return mesh;
    return found->second.copy;
}

}  // namespace vantrel
