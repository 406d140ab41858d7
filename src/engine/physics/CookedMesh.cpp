/*
 * Turns the geometry of a mesh into collision data and stores it on the mesh, so that colliders
 * with the same mesh share one result. Both `Of` functions look into the store first and cook only
 * what is absent; triangles and hull are stored separately, so a mesh may hold either or both.
 * `Physics::CookMesh` fills the store ahead of use, and the counter tells how many cooks have
 * succeeded.
 */
#include "engine/physics/CookedMesh.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/core/Hooks.h"
#include "engine/gfx/Mesh.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"

namespace vantrel {

namespace {

/// What `Mesh::cookedShape` holds.
struct CookedMesh {
    std::shared_ptr<CookedTriangles> triangles;
    std::shared_ptr<CookedHull> hull;
};

/// The compact form of Bullet's search tree can number no more triangles than this.
constexpr size_t kMaxQuantizedTriangles = size_t{1} << 21U;

int cookCount = 0;
const StartupHook resetCookCount([] { cookCount = 0; });

CookedMesh& StoreOf(Mesh& mesh) {
    if (!mesh.cookedShape) mesh.cookedShape = std::make_shared<CookedMesh>();
    // The cast is unchecked, so `cookedShape` must never hold anything but a `CookedMesh`.
    return *static_cast<CookedMesh*>(mesh.cookedShape.get());
}

bool HasUsableVertices(const Mesh& mesh) {
    const bool finite = std::ranges::all_of(mesh.Data().positions, [](const Vec3& v) { return IsFinite(v); });
    if (!finite) Log::Error("[Physics] Mesh '{}' has vertices that are not finite and cannot collide.", mesh.Name());
    // One bad vertex rules out the whole mesh. An empty mesh passes the test above and is turned
    // down here without an error.
    return finite && mesh.VertexCount() > 0;
}

}  // namespace

std::shared_ptr<CookedTriangles> CookedTriangles::Of(Mesh& mesh) {
    CookedMesh& store = StoreOf(mesh);
    if (store.triangles) return store.triangles;

    const MeshData& data = mesh.Data();
    // A refusal is not stored, so the next call examines the mesh again.
    if (data.IndexCount() == 0 || !HasUsableVertices(mesh)) return nullptr;
    ++cookCount;
    return store.triangles = std::make_shared<CookedTriangles>(data.positions, data.AllTriangles(), data.uv[0]);
}

// Bullet is given pointers into the vectors, not copies, so they must be filled before `triangles`
// is made and must not be resized afterwards. There has to be at least one vertex, which `Of`
// ensures.
CookedTriangles::CookedTriangles(std::vector<Vec3> meshVertices, std::vector<uint32_t> meshIndices,
                                 std::vector<Vec2> meshUvs)
    : vertices(std::move(meshVertices)),
      indices(std::move(meshIndices)),
      uvs(std::move(meshUvs)),
      triangles(static_cast<int>(indices.size() / 3), reinterpret_cast<int*>(indices.data()), 3 * sizeof(uint32_t),
                static_cast<int>(vertices.size()), &vertices.front().x, sizeof(Vec3)),
      shape(&triangles, indices.size() / 3 < kMaxQuantizedTriangles) {
    // Notes how neighbouring triangles meet, by which contacts on shared edges can have their
    // normals corrected.
    btGenerateInternalEdgeInfo(&shape, &edges);
}

Vec2 CookedTriangles::TextureCoord(int triangle, const Vec3& point) const {
    // Without one coordinate per vertex there is nothing to blend, and the result is the default.
    if (uvs.size() != vertices.size()) return {};
    const uint32_t* corners = &indices[3 * static_cast<size_t>(triangle)];
    Vec2 sum;
    float totalArea = 0;
    for (int i = 0; i < 3; ++i) {
        // Each corner weighs as much as the triangle between the point and the other two corners.
        // At corner 0 the weights of corners 1 and 2 are zero, which leaves exactly its
        // coordinate. The lengths are twice the areas, but the division cancels that.
        const float oppositeArea =
            Length(cross(vertices[corners[(i + 1) % 3]] - point, vertices[corners[(i + 2) % 3]] - point));
        sum += uvs[corners[i]] * oppositeArea;
        totalArea += oppositeArea;
    }
    // A triangle without area has no weights to divide by, so its first corner stands for it.
    return totalArea > 0 ? sum / totalArea : uvs[corners[0]];
}

std::shared_ptr<CookedHull> CookedHull::Of(Mesh& mesh) {
    CookedMesh& store = StoreOf(mesh);
    // Gives the stored hull, or null if the vertices are unusable.
    if (store.hull || !HasUsableVertices(mesh)) return store.hull;

    btConvexHullComputer computer;
    // The two zeros ask for no shrinking; `HullShape` draws the corners in later, when the scale
    // is known.
    computer.compute(&mesh.Data().positions.front().x, sizeof(Vec3), mesh.VertexCount(), 0, 0);
    store.hull = std::make_shared<CookedHull>();
    for (int i = 0; i < computer.vertices.size(); ++i) store.hull->corners.push_back(FromBullet(computer.vertices[i]));
    ++cookCount;
    return store.hull;
}

void Physics::CookMesh(Mesh& mesh, bool convex) {
    if (convex) {
        CookedHull::Of(mesh);
    } else {
        // The result can be dropped because the mesh keeps it.
        CookedTriangles::Of(mesh);
    }
}

int Physics::CookCount() {
    return cookCount;
}

}  // namespace vantrel
