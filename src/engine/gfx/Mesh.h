#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transient.h"
#include "engine/gfx/MeshData.h"

namespace vantrel {

class GpuMesh;
class Mesh;

/// One input of `Mesh::Combine`.
struct CombineInstance {
    Handle<Mesh> mesh;
    int subMesh = 0;
    Mat4 transform;
};

/// Geometry to draw or collide with. It goes to the GPU when it is first drawn after a change; big submeshes are then
/// split into clusters that are culled one by one. `Create<Mesh>(*other)` copies one.
class Mesh : public Object {
public:
    /// Like every change of the data, this validates it (see `MeshData::Validate`) and computes the bounds.
    explicit Mesh(MeshData initialData = {}, std::string name = {});

    const MeshData& Data() const { return data; }
    void SetData(MeshData newData);
    /// Changes the data in place. If the result is not valid, the mesh is left empty and the error is thrown.
    void Edit(const std::function<void(MeshData&)>& edit);
    /// Changes the vertices in place, for a shape that moves every frame: the triangles and the bounds stay as they
    /// are, so set bounds that hold every shape it takes, and only the vertices go to the GPU again. The edit must
    /// leave the triangles alone; a change of the vertex count or of which streams there are makes a whole change of
    /// it.
    void EditVertices(const std::function<void(MeshData&)>& edit);
    void RecalculateNormals();
    void Clear() { SetData({}); }

    /// The instances as one submesh, or as one submesh each. Instances without a mesh or that submesh add nothing.
    static MeshData Combine(std::span<const CombineInstance> instances, bool mergeSubMeshes = true);

    int VertexCount() const { return static_cast<int>(data.positions.size()); }
    int SubMeshCount() const { return static_cast<int>(data.subMeshes.size()); }
    int IndexCount(int subMesh) const;
    /// Where a submesh begins in the index buffer, for indirect draws.
    int IndexStart(int subMesh) const;

    const Bounds& LocalBounds() const { return bounds; }
    /// For geometry that a shader moves. Holds until the data changes; clusters are grown by as much as the bounds.
    void SetLocalBounds(const Bounds& newBounds) { bounds = newBounds; }

    /// Goes up with every change of the data.
    uint32_t Version() const { return version; }

    bool readable = true;  ///< false tells tools that merge or bend meshes to leave this one alone
    bool dynamic = false;  ///< a hint that the data changes often
    /// What physics has cooked from the data. Dropped when the data changes.
    Transient<std::shared_ptr<void>> cookedShape;

    /// The GPU's copy, brought up to date. For the graphics layer only.
    const GpuMesh& Gpu() const;

private:
    /// Leaves the mesh empty if the result is not valid.
    void ApplyEdit(const std::function<void(MeshData&)>& edit);
    void OnDataChanged();

    MeshData data;
    Bounds bounds;
    uint32_t version = 0;
    mutable Transient<std::shared_ptr<GpuMesh>> gpu;
    mutable bool verticesMoved = false;  ///< since the GPU's copy was brought up to date
};

}  // namespace vantrel
