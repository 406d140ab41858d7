/*
 * Builds a flat water plane that is finely divided in the middle and coarse around it, and keeps
 * it centred under a followed object or the camera. `Rebuild` replaces the mesh and the child
 * object that shows it, then records a hash of the settings. Each late frame compares that hash
 * with the current settings, rebuilds on a difference and moves the child. Both grids are laid out
 * around the origin, and movement goes in whole steps of the fine grid.
 */
#include "rendering/water/SeaWaterPlane.h"

#include "dorvan/cache/SettingsHash.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshIndices.h"
#include "engine/gfx/MeshRenderer.h"

namespace vantrel {
namespace {

constexpr float kMinCellSize = 0.1f;
// Squared metres, so moves shorter than 1 cm are ignored.
constexpr float kMinMoveSquared = 1e-4f;
constexpr size_t kIndicesPerCell = 6;

// At least one cell, however large the cell size is against the plane.
int CellCount(float size, float cellSize) {
    return std::max(RoundToInt(size / cellSize), 1);
}

}  // namespace

// Adjusts the wanted size so that whole cells fill the plane: 100 m at a wanted 3 m gives 33 cells
// of about 3.03 m. The minimum keeps a zero or negative wish out of the division.
float SeaWaterPlane::ResolveCellSize(float size, float targetCellSize) {
    return size / static_cast<float>(CellCount(size, std::max(targetCellSize, kMinCellSize)));
}

// The inner square must end on lines of the coarse grid, or the hole cut for it would not match.
// So the coarse cell divides the inner size evenly, and the cells left over are even in number to
// split equally between both sides. An inner size of 100, a wanted 310 and cells of 10 give 31
// cells against 10; the odd difference of 21 adds one, making 320 m with 11 cells on each side.
SeaWaterPlane::OuterLayout SeaWaterPlane::ResolveOuterLayout(float innerSize, float targetOuterSize,
                                                             float targetOuterCellSize) {
    const float cellSize = ResolveCellSize(innerSize, targetOuterCellSize);
    const int innerCells = CellCount(innerSize, cellSize);
    // Two more cells than the inner square has leave at least one coarse ring around it.
    const int cells = std::max(CellCount(std::max(innerSize, targetOuterSize), cellSize), innerCells + 2);
    return {cellSize * static_cast<float>(cells + (cells - innerCells) % 2), cellSize};
}

std::vector<float> SeaWaterPlane::BuildUniformAxisCoordinates(float size, float cellSize) {
    const int cells = CellCount(size, cellSize);
    std::vector<float> coordinates;
    // One more coordinate than cells, since both edges are included.
    for (int i = 0; i <= cells; ++i)
        coordinates.push_back(size / static_cast<float>(cells) * static_cast<float>(i) - size / 2);
    return coordinates;
}

// Appends to what the mesh already holds and returns the index of its first new vertex, which
// `AddGridIndices` needs as an offset. x runs fastest, and the cell arithmetic there relies on
// that order.
uint32_t SeaWaterPlane::AddGridVertices(MeshData& mesh, const std::vector<float>& coordinates) {
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    const size_t total = first + coordinates.size() * coordinates.size();
    mesh.positions.reserve(total);
    mesh.uv[0].reserve(total);
    mesh.normals.resize(total, kUp);
    for (const float z : coordinates) {
        for (const float x : coordinates) {
            mesh.positions.emplace_back(x, 0, z);
            mesh.uv[0].emplace_back(x, z);
        }
    }
    return first;
}

void SeaWaterPlane::AddGridIndices(MeshData& mesh, uint32_t firstVertex, const std::vector<float>& coordinates,
                                   const IncludeCell& filter) {
    const int lines = static_cast<int>(coordinates.size());
    const std::vector<uint32_t> grid = GridTriangles(lines, lines);
    const auto middleOf = [&](size_t cell) { return (coordinates[cell] + coordinates[cell + 1]) / 2; };
    for (size_t i = 0; i < grid.size(); ++i) {
        // Relies on the triangles coming cell by cell, six indices each, along x first. All six
        // get the same answer from the filter, so a cell is kept or dropped whole.
        const size_t cell = i / kIndicesPerCell;
        if (!filter || filter({middleOf(cell % (lines - 1)), middleOf(cell / (lines - 1))})) {
            mesh.Triangles().push_back(firstVertex + grid[i]);
        }
    }
}

Owned<Mesh> SeaWaterPlane::BuildWaterMesh() const {
    const float inner = InnerSize();
    const OuterLayout outer = ResolveOuterLayout(inner, targetOuterSize, targetOuterCellSize);
    const std::vector<float> dense = BuildUniformAxisCoordinates(inner, ResolveCellSize(inner, targetInnerCellSize));
    const std::vector<float> coarse = BuildUniformAxisCoordinates(outer.size, outer.cellSize);

    MeshData data;
    AddGridIndices(data, AddGridVertices(data, dense), dense);
    // Leaves out the coarse cells under the dense grid. With an inner size of 100 and cells of 10,
    // the middle at 45 is dropped and the one at 55 kept; middles never fall on the border itself,
    // so rounding cannot tip the test.
    AddGridIndices(data, AddGridVertices(data, coarse), coarse,
                   [inner](Vec2 centre) { return std::max(std::abs(centre.x), std::abs(centre.y)) >= inner / 2; });
    // Chosen only now, when the vertices of both grids are counted.
    data.indexFormat = IndexFormatFor(data.positions.size());
    Owned<Mesh> built = CreateOwned<Mesh>(std::move(data), "SeaWater_DenseCenterCoarseOuter");
    built->SetLocalBounds(Bounds::CenterSize(kZero, {outer.size, BoundsHeight, outer.size}));
    return built;
}

void SeaWaterPlane::Rebuild() {
    ReleaseGeneratedObjects();
    mesh = BuildWaterMesh();
    visualRoot = SceneObject::Create(std::string(RootName), &transform());
    visualRoot->SetLayer(object().Layer());
    const auto renderer = MeshRenderer::AddTo(*visualRoot, mesh, material);
    renderer->shadowCastingMode = shadowCastingMode;
    renderer->receiveShadows = receiveShadows;
    // Without this the next late frame would see a difference and rebuild again.
    lastSettingsHash = ComputeSettingsHash();
    // A new plane starts at the camera, even when the camera has not moved since the last frame.
    UpdateVisualPosition(true);
}

// Goes by the child's name and not by `visualRoot`, so each direct child called `RootName` is
// destroyed. The loop runs over a copy of the child list, which destroying may change.
void SeaWaterPlane::ReleaseGeneratedObjects() {
    // An instantiated plane brings along a copy of its original's child.
    for (const Handle<Transform>& child : std::vector(transform().Children())) {
        if (child->Name() == RootName) Destroy(child);
    }
    visualRoot = Handle<SceneObject>();
    Destroy(mesh.Release());
}

int SeaWaterPlane::ComputeSettingsHash() const {
    Dorvan::SettingsHash hash;
    hash.Add(useTransformYAsWaterLevel).Add(RoundToInt(waterLevel * 100)).Add(static_cast<int>(shadowCastingMode));
    hash.Add(receiveShadows).Add(material ? material->InstanceId() : 0);
    // Sizes are compared in whole centimetres, so a smaller change may not cause a rebuild.
    for (const float size : {innerSize, targetOuterSize, targetInnerCellSize, targetOuterCellSize}) {
        hash.Add(RoundToInt(size * 100));
    }
    return hash.Value();
}

Vec3 SeaWaterPlane::GetFollowPosition() const {
    if (followTarget) return followTarget->Position();
    const Handle<Camera> camera = Camera::Main();
    return (camera ? camera->transform() : transform()).Position();
}

void SeaWaterPlane::UpdateVisualPosition(bool force) {
    if (!visualRoot) return;
    const float step = ResolveCellSize(InnerSize(), targetInnerCellSize);
    // Snapping to the fine cell keeps the fine vertices on the same world positions as the plane
    // moves, so they do not slide with the camera. With a step of 2, an x of 7.3 becomes 8. The
    // height is snapped too, but the next line replaces it.
    Vec3 center = glm::roundEven(GetFollowPosition() / step) * step;
    center.y = useTransformYAsWaterLevel ? transform().Position().y : waterLevel;
    // The comparison is between snapped centres, so the object moves only when the target has
    // crossed into another step or the water level has changed.
    if (!force && LengthSquared(center - lastCenter) < kMinMoveSquared) return;
    visualRoot->transform().SetPosition(center);
    lastCenter = center;
}

void SeaWaterPlane::OnEnable() {
    Rebuild();
}

void SeaWaterPlane::OnLateFrame() {
    if (ComputeSettingsHash() != lastSettingsHash) Rebuild();
    UpdateVisualPosition(false);
}

void SeaWaterPlane::OnEdited() {
    // A disabled plane needs nothing here, because `OnEnable` rebuilds it with the edited
    // settings.
    if (IsActiveAndEnabled()) Rebuild();
}

}  // namespace vantrel
