/// Simpler copies of meshes, for the passes that only write depth.
#pragma once

#include <unordered_map>

#include "engine/core/Owned.h"
#include "engine/gfx/Mesh.h"

namespace vantrel {

/// Copies of casters' meshes for the plain depth pass, which reads nothing but positions: welded where corners meet,
/// however their normals, colours and texture coordinates differ, and simplified as far as their surface stays within
/// a tolerance of the original, in the mesh's own units. They keep the submeshes of their meshes. A mesh is copied when
/// it is first asked for, and again only when it is prepared: one that has changed since is drawn as it is, so that
/// editing a mesh from frame to frame costs no simplification.
class DepthStandIns {
public:
    /// Makes the copy of the mesh as it is now, where it can be read and a copy is much smaller.
    void Prepare(const Handle<Mesh>& mesh, float tolerance);
    /// The copy of the mesh as it is now, or the mesh itself.
    Handle<Mesh> For(const Handle<Mesh>& mesh, float tolerance);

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
