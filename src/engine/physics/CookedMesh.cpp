#include "engine/physics/CookedMesh.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/core/Hooks.h"
#include "engine/gfx/Mesh.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"

namespace vantrel {

struct CookedMesh {
    uint32_t geometryVersion = 0;
    std::shared_ptr<CookedTriangles> triangles;
    std::shared_ptr<CookedHull> hull;
};

namespace {

/// The compact form of Bullet's search tree can number no more triangles than this.
constexpr size_t kMaxQuantizedTriangles = size_t{1} << 21U;

int cookCount = 0;
const StartupHook resetCookCount([] { cookCount = 0; });

CookedMesh& UpToDateStore(Mesh& mesh) {
    if (!mesh.cooked || mesh.cooked->geometryVersion != mesh.GeometryVersion()) {
        mesh.cooked = std::make_shared<CookedMesh>(CookedMesh{mesh.GeometryVersion()});
    }
    return *mesh.cooked;
}

}  // namespace

std::shared_ptr<CookedTriangles> CookedTriangles::Of(Mesh& mesh) {
    CookedMesh& store = UpToDateStore(mesh);
    if (store.triangles) return store.triangles;

    std::vector<uint32_t> indices = mesh.Triangles();
    if (indices.empty()) return nullptr;
    if (std::ranges::max(indices) >= mesh.Vertices().size() || !std::ranges::all_of(mesh.Vertices(), IsFinite)) {
        Log::Error("[Physics] Mesh '{}' has missing or non-finite vertices and cannot collide.", mesh.Name());
        return nullptr;
    }
    ++cookCount;
    return store.triangles = std::make_shared<CookedTriangles>(mesh.Vertices(), std::move(indices), mesh.Uvs());
}

CookedTriangles::CookedTriangles(std::vector<Vec3> meshVertices, std::vector<uint32_t> meshIndices,
                                 std::vector<Vec2> meshUvs)
    : vertices(std::move(meshVertices)),
      indices(std::move(meshIndices)),
      uvs(std::move(meshUvs)),
      triangles(static_cast<int>(indices.size() / 3), reinterpret_cast<int*>(indices.data()), 3 * sizeof(uint32_t),
                static_cast<int>(vertices.size()), &vertices.front().x, sizeof(Vec3)),
      shape(&triangles, indices.size() / 3 < kMaxQuantizedTriangles) {
    btGenerateInternalEdgeInfo(&shape, &edges);
}

Vec2 CookedTriangles::TextureCoord(int triangle, const Vec3& point) const {
    if (uvs.size() != vertices.size()) return {};
    const uint32_t* corners = &indices[3 * static_cast<size_t>(triangle)];
    Vec2 sum;
    float totalArea = 0;
    for (int i = 0; i < 3; ++i) {
        const float oppositeArea =
            Length(cross(vertices[corners[(i + 1) % 3]] - point, vertices[corners[(i + 2) % 3]] - point));
        sum += uvs[corners[i]] * oppositeArea;
        totalArea += oppositeArea;
    }
    return totalArea > 0 ? sum / totalArea : uvs[corners[0]];
}

std::shared_ptr<CookedHull> CookedHull::Of(Mesh& mesh) {
    CookedMesh& store = UpToDateStore(mesh);
    if (store.hull || mesh.Vertices().empty()) return store.hull;

    btConvexHullComputer computer;
    computer.compute(&mesh.Vertices().front().x, sizeof(Vec3), static_cast<int>(mesh.Vertices().size()), 0, 0);
    store.hull = std::make_shared<CookedHull>();
    for (int i = 0; i < computer.vertices.size(); ++i) store.hull->corners.push_back(FromBullet(computer.vertices[i]));
    ++cookCount;
    return store.hull;
}

void Physics::CookMesh(Mesh& mesh, bool convex) {
    if (convex) {
        CookedHull::Of(mesh);
    } else {
        CookedTriangles::Of(mesh);
    }
}

int Physics::CookCount() { return cookCount; }

}  // namespace vantrel
