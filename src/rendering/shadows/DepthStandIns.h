/// Simpler copies of meshes, for the passes that only write depth.
#pragma once

#include <optional>
#include <unordered_map>

#include "engine/core/Owned.h"
#include "engine/gfx/Mesh.h"

namespace vantrel {

/// Copies of casters' meshes for the plain depth pass, which reads nothing but positions: welded where corners meet,
/// however their normals, colours and texture coordinates differ, and simplified as far as their surface stays within
/// `tolerance` of the original. They keep the submeshes of their meshes.
class DepthStandIns {
public:
    /// A mesh that is being edited is drawn as it is until it has kept still for this many frames.
    static constexpr int64_t kStillFrames = 30;

    /// In the meshes' own units.
    float tolerance = 0.01f;

    /// The copy of `mesh`; `mesh` itself where it cannot be read, has lately changed, or a copy would not be much
    /// smaller.
    Handle<Mesh> For(const Handle<Mesh>& mesh);

    /// Welds and simplifies. Exposed for tests.
    static MeshData Simplified(const MeshData& data, float tolerance);

private:
    struct Entry {
        Handle<Mesh> source;
        uint32_t seenVersion = 0;
        int64_t stillSince = 0;                            ///< the frame from which the source has kept `seenVersion`
        std::optional<std::pair<uint32_t, float>> copied;  ///< the version and the tolerance of the copy
        Owned<Mesh> copy;                                  ///< none where the source serves as it is
    };

    void Refresh(Entry& entry) const;

    std::unordered_map<ObjectId, Entry> entries;  ///< by the source's id
};

}  // namespace vantrel
