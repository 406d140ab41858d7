/// Simpler copies of meshes, for the passes that only write depth.
#pragma once

#include <unordered_map>

#include "engine/core/Owned.h"
#include "engine/gfx/Mesh.h"

namespace vantrel {

/// Copies of casters' meshes for the plain depth pass, which reads nothing but positions: welded where corners meet,
/// however their normals, colours and texture coordinates differ, and simplified as far as their surface stays within
/// a tolerance of the original. They keep the submeshes of their meshes. Copies are made ahead, so that drawing makes
/// none; a mesh that has changed since its copy was made is drawn as it is.
class DepthStandIns {
public:
    /// Makes the copy of the mesh as it is now, where it can be read and a copy is much smaller. The tolerance is in
    /// the mesh's own units.
    void Prepare(const Handle<Mesh>& mesh, float tolerance);
    /// The copy of the mesh as it is now, or the mesh itself.
    Handle<Mesh> For(const Handle<Mesh>& mesh) const;

    /// Welds and simplifies. Exposed for tests.
    static MeshData Simplified(const MeshData& data, float tolerance);

private:
    struct Entry {
        Handle<Mesh> source;
        uint32_t version = 0;  ///< of the source, when it was copied
        Owned<Mesh> copy;      ///< none where the source serves as it is
    };

    std::unordered_map<ObjectId, Entry> entries;  ///< by the source's id
};

}  // namespace vantrel
