/*
 * Builds a flat grid from -0.5 to 0.5 in x and z and hands it to the mesh filter. CellCounts picks
 * the divisions, GeneratePlane fills one reused mesh with them, and OnFrame compares the current
 * scale and cell size with those GeneratePlane recorded. A rebuild that did not record them would
 * be repeated every frame.
 */
#include "rendering/water/SubdivPlane.h"

#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshIndices.h"
#include "engine/gfx/MeshRenderer.h"

namespace vantrel {
namespace {

constexpr float kMinCellSize = 0.01f;
constexpr float kChangeThreshold = 1e-4f;

}  // namespace

Vec2i SubdivPlane::CellCounts() const {
    const Vec3 wanted = glm::abs(transform().LocalScale()) / std::max(maxCellWorldSize, kMinCellSize);
    const Vec2i cells = glm::max(Vec2i(CeilToInt(wanted.x), CeilToInt(wanted.z)), 1);
    if ((int64_t{cells.x} + 1) * (int64_t{cells.y} + 1) <= maxVerticesLimit) return cells;

    // Past the limit both counts shrink and keep their ratio: 1000 by 250 cells under a limit of
    // 65000 have aspect 4, so z gets floor(254.95 / 2) = 127 and x gets 4 * 127 = 508.
    const float aspect = static_cast<float>(cells.x) / static_cast<float>(cells.y);
    const int alongZ = FloorToInt(std::sqrt(static_cast<float>(maxVerticesLimit)) / std::sqrt(aspect));
    return glm::max(Vec2i(FloorToInt(aspect * static_cast<float>(alongZ)), alongZ), 1);
}

void SubdivPlane::GeneratePlane() {
    lastScale = transform().LocalScale();
    lastCellSize = maxCellWorldSize;

    const Vec2i cells = CellCounts();
    MeshData data{.indexFormat = IndexFormat::UInt32};
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(cells);
            data.positions.emplace_back(uv.x - 0.5f, 0, uv.y - 0.5f);
            data.uv[0].push_back(uv);
        }
    }
    data.Triangles() = GridTriangles(cells.x + 1, cells.y + 1);
    data.RecalculateNormals();

    if (!generatedMesh) generatedMesh = CreateOwned<Mesh>(MeshData(), "ProceduralPlane_Instance");
    generatedMesh->SetData(std::move(data));
    if (const auto filter = GetComponent<MeshFilter>()) filter->sharedMesh = generatedMesh;
}

void SubdivPlane::OnFrame() {
    // The scale is compared by squared length, so it must change by more than 0.01. Slow drift
    // still adds up, as lastScale moves on a rebuild only.
    if (!generatedMesh || LengthSquared(transform().LocalScale() - lastScale) > kChangeThreshold ||
        std::abs(maxCellWorldSize - lastCellSize) > kChangeThreshold) {
        GeneratePlane();
    }
}

}  // namespace vantrel
