/// Meshes prepared for collision. The results are kept by the mesh and shared by all its colliders, which may hold on
/// to them for longer.
#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/math/Math.h"

namespace vantrel {

class Mesh;

/// A copy of a mesh's triangles, with a search tree and the angles at their shared edges.
class CookedTriangles {
public:
    /// None for a mesh without triangles.
    static std::shared_ptr<CookedTriangles> Of(Mesh& mesh);

    CookedTriangles(std::vector<Vec3> vertices, std::vector<uint32_t> indices, std::vector<Vec2> uvs);
    CookedTriangles(const CookedTriangles&) = delete;
    CookedTriangles& operator=(const CookedTriangles&) = delete;

    btBvhTriangleMeshShape& Shape() { return shape; }
    /// At a point of a triangle, in the mesh's space; zero for a mesh without texture coordinates.
    Vec2 TextureCoord(int triangle, const Vec3& point) const;

private:
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    std::vector<Vec2> uvs;
    btTriangleIndexVertexArray triangles;
    btTriangleInfoMap edges;
    btBvhTriangleMeshShape shape;
};

/// The corners of a mesh's convex hull.
struct CookedHull {
    /// None for a mesh without vertices.
    static std::shared_ptr<CookedHull> Of(Mesh& mesh);

    std::vector<Vec3> corners;
};

}  // namespace vantrel
