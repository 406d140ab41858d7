// Reads the generator's maps back, and turns them and the listed renderers into mesh entries.
#include "dorvan/export/MaterialTagResolver.h"
#include "dorvan/export/TerrainGLBExporter.h"
#include "dorvan/terrain/GPUTerrainDetailPass.h"
#include "dorvan/terrain/GPUTerrainGenerator.h"
#include "dorvan/terrain/GPUTerrainHeightPass.h"
#include "dorvan/terrain/GPUTerrainMeshSystem.h"
#include "engine/gfx/MeshIndices.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"

namespace vantrel::Dorvan {
namespace {

using Exporter = TerrainGLBExporter;

/// Keeps the height range of `a`. A point at its centre where the two do not overlap.
Bounds IntersectBoundsXZ(const Bounds& a, const Bounds& b) {
    const Vec3 min = glm::max(a.Min(), b.Min()), max = glm::min(a.Max(), b.Max());
    // Boxes that merely touch count as apart. The zero extents make ExportArea::IsValid fail,
    // which ends the export.
    if (max.x <= min.x || max.z <= min.z) return {a.center, kZero};
    Bounds overlap = Bounds::MinMax(min, max);
    // The height range of the other box must not crop the result. In x and z, 0 to 10 and 6 to 20
    // give 6 to 10: centre 8, extent 2.
    overlap.center.y = a.center.y;
    overlap.extents.y = a.extents.y;
    return overlap;
}

/// Where a world position lies in the maps of a box, clamped.
Vec2 MapCoordinates(const Bounds& box, const Vec3& position) {
    // In a box from x = 100 to 300, a position at 150 gives 0.25. World z becomes the second
    // coordinate.
    return {InverseLerp(box.Min().x, box.Max().x, position.x), InverseLerp(box.Min().z, box.Max().z, position.z)};
}

std::optional<Bitmap> ReadRenderTexture(const Handle<RenderTexture>& source, TextureFormat format) {
    // The callers treat an empty result as a map that does not exist.
    if (!source || !source->IsCreated()) return std::nullopt;
    return source->ReadPixels().Converted(format);
}

Vec3 SampleNormal(const Bitmap& normals, const Vec2& uv) {
    // Maps the stored range 0 to 1 back to -1 to 1, so 0.5 stands for 0.
    const Vec3 normal = Vec3(normals.GetPixelBilinear(uv.x, uv.y).Rgba()) * 2.0f - 1.0f;
    // Blended normals can cancel out, and a zero vector has no direction to normalize.
    return LengthSquared(normal) > 0 ? Normalized(normal) : kUp;
}

/// Splits each cell along its more level diagonal, so that ridges and valleys keep their line.
std::vector<uint32_t> Triangulate(const TerrainGrid& grid, const std::vector<Vec3>& positions) {
    const auto rise = [&](uint32_t a, uint32_t b) { return std::abs(positions[a].y - positions[b].y); };
    const auto columns = static_cast<uint32_t>(grid.resX), rows = static_cast<uint32_t>(grid.resZ);
    std::vector<uint32_t> indices;
    // Written as row + 1 < rows because rows - 1 would wrap around for an empty grid of unsigned
    // size.
    for (uint32_t row = 0; row + 1 < rows; ++row) {
        for (uint32_t column = 0; column + 1 < columns; ++column) {
            // Relies on vertices stored row by row, as BuildMeshEntry adds them. With 3 columns,
            // the cell at row 1, column 0 has the corners 3, 4, 6 and 7.
            const uint32_t q0 = row * columns + column, q1 = q0 + 1, q2 = q0 + columns, q3 = q2 + 1;
            // With heights 5 at q0 and q3, 2 at q1 and 8 at q2, the rises are 0 and 6, so the edge
            // runs from q0 to q3. A tie takes the other diagonal. All triangles wind the same way,
            // which matters because the exported materials are single-sided.
            if (rise(q0, q3) < rise(q1, q2)) {
                indices.insert(indices.end(), {q0, q2, q3, q3, q1, q0});
            } else {
                indices.insert(indices.end(), {q0, q2, q1, q1, q2, q3});
            }
        }
    }
    return indices;
}

std::vector<Exporter::SubmeshMaterialInfo> BuildSubmeshMaterialInfo(const Handle<MeshRenderer>& renderer,
                                                                    const Exporter::MaterialTagResolver& tags) {
    std::vector<Exporter::SubmeshMaterialInfo> slots;
    if (!renderer) return slots;
    for (const Handle<Material>& material : renderer->sharedMaterials) {
        // An empty slot still gets an entry, with a blank name and the fallback tag, so that the
        // slots after it keep their index.
        slots.emplace_back(material ? material->Name() : "", tags.Resolve(material));
    }
    return slots;
}

}  // namespace

void Exporter::ResolveGenerator() {
    // The generator found is kept in the field, so later exports use it again without a search.
    if (!generator) generator = object().GetComponentInParent<GPUTerrainGenerator>();
}

std::vector<Handle<GPUTerrainMeshSystem>> Exporter::ExportedMeshPasses() const {
    // Works on a copy, so the generator's own list stays as it is. Null passes are dropped, and
    // callers may dereference the rest.
    std::vector<Handle<GPUTerrainMeshSystem>> passes = generator->meshPasses;
    std::erase_if(
        passes, [&](const auto& pass) { return !pass || !(includeInactiveMeshPasses || pass->IsActiveAndEnabled()); });
    return passes;
}

void Exporter::RefreshMeshesImmediately() const {
    const Handle<GPUTerrainHeightPass> heights = generator->heightPass;
    if (!heights) return;
    // Must run before the textures are passed on, so that the meshes are updated from the
    // regenerated maps.
    generator->ForceGenerate();
    const Handle<RenderTexture> detail = generator->detailPass ? generator->detailPass->OutputTexture() : nullptr;
    for (const auto& pass : ExportedMeshPasses()) {
        pass->UpdateMesh(generator, heights->HeightBase(), heights->NormalBase(), detail, heights->captureHeight,
                         /*buildCollider=*/false, /*forceImmediate=*/true, /*ignoreRuntimeCache=*/false);
    }
}

Exporter::ExportArea Exporter::BuildExportArea() const {
    const Bounds box = generator->WorldBounds();
    const Handle<GPUTerrainHeightPass> heights = generator->heightPass;
    // Without active geometry the whole box is exported.
    const Bounds area =
        heights && heights->HasActiveGeometry() ? IntersectBoundsXZ(box, heights->CalculatedBounds()) : box;
    // The maps cover the whole box, so the coordinates are relative to it: in a box from x = 0 to
    // 200, an area from 50 to 150 spans 0.25 to 0.75.
    return {area, MapCoordinates(box, area.Min()), MapCoordinates(box, area.Max())};
}

Exporter::CpuCaches Exporter::BuildCpuCaches() const {
    CpuCaches maps;
    if (const auto detail = generator->detailPass) {
        maps.detail = ReadRenderTexture(detail->OutputTexture(), TextureFormat::RGBA8);
    }
    if (const auto heights = generator->heightPass) {
        // Heights stay in floating point; eight bits would cut a capture height of 100 into steps
        // of about 0.4.
        maps.height = ReadRenderTexture(heights->HeightBase(), TextureFormat::RFloat);
        maps.normal = ReadRenderTexture(heights->NormalBase(), TextureFormat::RGBA8);
    }
    return maps;
}

float Exporter::SampleHeightManualBilinear(const Bitmap& heights, const Vec2& uv) {
    // Clamping keeps a sample at the border from blending with the opposite edge of the map.
    return heights.GetPixelBilinear(uv.x, uv.y, WrapMode::Clamp).r;
}

Exporter::Entries Exporter::CollectMeshEntries(const CpuCaches& maps, const ExportArea& area,
                                               const MaterialTagResolver& tags) const {
    Entries entries;
    // BuildMeshEntry dereferences the height map and the height pass, and a map here implies both.
    // Without one the additional objects are left out as well.
    if (!maps.height) return entries;
    // Until the list reaches the caller's scope, the meshes built so far are this call's to release.
    try {
        for (const auto& pass : ExportedMeshPasses()) entries.push_back(BuildMeshEntry(*pass, maps, area, tags));
        CollectAdditionalObjectEntries(entries, area, tags);
    } catch (...) {
        ReleaseMeshEntries(entries);
        throw;
    }
    return entries;
}

Exporter::MeshExportEntry Exporter::BuildMeshEntry(const GPUTerrainMeshSystem& pass, const CpuCaches& maps,
                                                   const ExportArea& area, const MaterialTagResolver& tags) const {
    const Bounds box = generator->WorldBounds();
    const float captureHeight = generator->heightPass->captureHeight;
    const TerrainGrid grid = TerrainGrid::Covering(area.WorldBounds.Size(), pass.vertexDensity);

    MeshData data;
    std::vector<Color> colors;
    for (int row = 0; row < grid.resZ; ++row) {
        for (int column = 0; column < grid.resX; ++column) {
            // Runs from 0 to exactly 1, so the outer vertices lie on the area's edges; this needs
            // at least two rows and two columns. With 5 columns, column 1 of an area 40 wide lies
            // 10 from its edge.
            const Vec3 share = Vec3(column, 0, row) / Vec3(grid.resX - 1, 1, grid.resZ - 1);
            Vec3 position = area.WorldBounds.Min() + share * area.WorldBounds.Size();
            const Vec2 uv = MapCoordinates(box, position);
            // With the box's floor at -10, a capture height of 50, a sample of 0.5 and an offset
            // of 1, the vertex lies at -10 + 25 + 1 = 16.
            position.y =
                box.Min().y + captureHeight * SampleHeightManualBilinear(*maps.height, uv) + pass.meshHeightOffset;
            data.positions.push_back(position);
            data.normals.push_back(maps.normal ? SampleNormal(*maps.normal, uv) : kUp);
            // Adds a color for every vertex or for none, as the entry's Colors require.
            if (includeVertexColorsInGlb && maps.detail) colors.push_back(maps.detail->GetPixelBilinear(uv.x, uv.y));
        }
    }
    // Has to wait for the final heights, which decide the diagonals.
    data.Triangles() = Triangulate(grid, data.positions);
    data.indexFormat = IndexFormatFor(data.positions.size());

    std::vector<SubmeshMaterialInfo> slots = BuildSubmeshMaterialInfo(pass.GetComponent<MeshRenderer>(), tags);
    // A pass without materials still gets one slot, and a mapping whose pattern is the pass's name
    // can give it a tag.
    if (slots.empty()) slots.emplace_back(pass.Name(), tags.Resolve(pass.Name()));
    // Release hands the mesh over to the entry, whose OwnedMesh flag makes ReleaseMeshEntries
    // destroy it. The matrix is the identity because the positions are already in world space.
    const Handle<Mesh> mesh = CreateOwned<Mesh>(std::move(data), pass.Name() + "_Export").Release();
    return {pass.Name(), mesh, Mat4(1), std::move(colors), true, std::move(slots), MeshExportEntry::kTerrain};
}

void Exporter::CollectAdditionalObjectEntries(Entries& entries, const ExportArea& area,
                                              const MaterialTagResolver& tags) const {
    std::vector<Handle<MeshRenderer>> seen;
    for (const Handle<MeshRenderer>& renderer : additionalMeshRenderers) {
        // A renderer listed twice is exported once.
        if (!renderer || std::ranges::count(seen, renderer) > 0) continue;
        seen.push_back(renderer);
        if (!includeInactiveMeshPasses && !renderer->IsActiveAndEnabled()) continue;
        if (filterAdditionalObjectsByCaptureVolume && !renderer->WorldBounds().Intersects(area.WorldBounds)) continue;
        const Handle<Mesh> mesh = renderer->SharedMesh();
        if (!mesh || mesh->VertexCount() == 0) continue;
        // The mesh belongs to the scene, so it is marked as not owned and survives the export.
        entries.emplace_back(renderer->Name(), mesh, renderer->transform().LocalToWorld(), std::vector<Color>(), false,
                             BuildSubmeshMaterialInfo(renderer, tags), MeshExportEntry::kAdditional);
    }
}

// Takes the list by value, so the caller's entries remain complete. The result shares their meshes
// and must not be released as well.
Exporter::Entries Exporter::BuildGlbEntries(Entries entries) const {
    if (!includeTerrainSurfaceInGlb) {
        std::erase_if(entries, [](const auto& entry) { return entry.EntryType == MeshExportEntry::kTerrain; });
    }
    return entries;
}

void Exporter::ReleaseMeshEntries(const Entries& entries) {
    for (const MeshExportEntry& entry : entries) {
        // Meshes of scene objects are passed over; destroying them would break the renderers that
        // use them.
        if (entry.OwnedMesh) Destroy(entry.Mesh);
    }
}

}  // namespace vantrel::Dorvan
