#pragma once

#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"

namespace vantrel {

/// Draws a mesh whose vertices follow bones. It is posed on the CPU whenever it is drawn, which suits small meshes.
class SkinnedMeshRenderer : public Renderer {
public:
    struct Bone {
        Handle<Transform> transform;  ///< without one, its vertices follow the renderer's own
        Mat4 bindPose;                ///< from the mesh's space to the bone's, at rest
    };

    /// The bones that move one vertex.
    struct Influence {
        glm::uvec4 bones;          ///< indices; one that is out of range counts as a bone without a transform
        Vec4 weights{1, 0, 0, 0};  ///< they add up to 1
    };

    Handle<Mesh> sharedMesh;
    std::vector<Bone> bones;
    std::vector<Influence> influences;  ///< one a vertex; the vertices beyond follow the renderer's own transform

    Bounds WorldBounds() const override;
    void Draw(int subMesh, const Handle<Material>& material, int pass) override;

private:
    /// From the mesh's space to the world.
    Mat4 BoneMatrix(size_t bone) const;
    Mat4 VertexMatrix(size_t vertex) const;
    /// In world space.
    MeshData Pose() const;

    Owned<Mesh> posedMesh;
};

}  // namespace vantrel
