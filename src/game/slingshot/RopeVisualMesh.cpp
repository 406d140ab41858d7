/// The tube that the band is drawn as.
#include <numeric>

#include "engine/gfx/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "game/slingshot/RopeVisual.h"

namespace vantrel {

// Runs again after an edit, so the mesh is made once and afterwards only hooked up to the filter
// again.
void RopeVisual::CreateMesh() {
    if (!mesh) {
        mesh = CreateOwned<Mesh>(MeshData(), "SlingshotRopeMesh");
        mesh->dynamic = true;
    }
    if (const Handle<MeshFilter> filter = GetComponent<MeshFilter>()) filter->sharedMesh = mesh;
    if (const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
        renderer->shadowCastingMode = ShadowCastingMode::On;
        renderer->receiveShadows = true;
    }
}

// Without a renderer, or with an active one but no main camera, the band counts as in view and
// goes on moving.
bool RopeVisual::IsVisible() const {
    const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer) return true;
    const Handle<Camera> camera = Camera::Main();
    return renderer->IsActiveAndEnabled() && (!camera || camera->WorldFrustum().Intersects(renderer->WorldBounds()));
}

void RopeVisual::BuildTubeMesh() {
    const auto shape = [this](MeshData& data) {
        ShapeTube(data);
        if (std::exchange(uvsDirty, false)) MapTube(data);
    };
    // Only the vertices move from one update to the next: the triangles and the fixed bounds are set once for a size.
    if (MeshFits()) return mesh->EditVertices(shape);
    // Resizing has to come first: the shaping writes into the arrays by index and needs the new
    // ring. It also marks the texture coordinates for a fresh mapping.
    mesh->Edit([&](MeshData& data) {
        ResizeMesh(data);
        shape(data);
    });
    // IsVisible tests this box, which is centred on the object and does not follow the nodes.
    mesh->SetLocalBounds({kZero, Vec3(std::max(cullingBoundsExtent, 1.0f))});
}

uint32_t RopeVisual::SideCount() const {
    return static_cast<uint32_t>(std::max(radialSides, 3));
}

bool RopeVisual::MeshFits() const {
    // The product alone would not do: 33 nodes with 12 sides and 36 nodes with 11 sides both make
    // 396 vertices.
    return ring.size() == SideCount() && mesh->Data().positions.size() == SideCount() * pos.size();
}

void RopeVisual::ResizeMesh(MeshData& data) {
    const uint32_t sides = SideCount();
    const size_t vertexCount = sides * pos.size();
    ring.clear();
    for (uint32_t side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
        ring.emplace_back(std::cos(angle), std::sin(angle));
    }
    data.positions.resize(vertexCount);
    data.normals.resize(vertexCount);
    data.uv[0].resize(vertexCount);
    uvsDirty = true;

    std::vector<uint32_t>& triangles = data.Triangles();
    triangles.clear();
    for (uint32_t vertex = 0; vertex + sides < vertexCount; ++vertex) {
        // The next vertex around the same ring, wrapping at its end: with 12 sides, vertex 12
        // leads to 13 and vertex 23 back to 12.
        const uint32_t beside = vertex - vertex % sides + (vertex + 1) % sides;
        triangles.insert(triangles.end(), {vertex, beside + sides, vertex + sides, vertex, beside, beside + sides});
    }
}

void RopeVisual::ShapeTube(MeshData& data) const {
    const Mat4 toLocal = transform().WorldToLocal();
    const float radius = std::max(ropeThickness / 2, 1e-5f);
    size_t vertex = 0;
    for (int node = 0; node <= SegmentCount(); ++node) {
        const Vec3 chord = pos[std::min(node + 1, SegmentCount())] - pos[std::max(node - 1, 0)];
        const Vec3 direction = Normalized(chord);
        const Vec3 tangent = direction == kZero ? kForward : direction;
        // Up is no use where the band runs nearly vertical, as the cross product would all but
        // vanish, so right takes its place there.
        const Vec3 side = Normalized(cross(std::abs(tangent.y) < 0.999f ? kUp : kRight, tangent));
        const Vec3 top = cross(tangent, side);
        for (const Vec2& around : ring) {
            const Vec3 outward = side * around.x + top * around.y;
            data.positions[vertex] = TransformPoint(toLocal, pos[node] + outward * radius);
            data.normals[vertex++] = Normalized(TransformVector(toLocal, outward));
        }
    }
}

void RopeVisual::MapTube(MeshData& data) const {
    const Vec2 tiling = glm::max(Vec2(uvTilingAround, uvRepeatsAlong), 0.0f);
    // Rest lengths rather than current ones place the texture, so it stretches with the band.
    // Held, with baselines taken from ends 2 m apart and the default settings, the total is 2.89
    // m, and node 14 sits at 1.03 / 2.89, about 0.36 of the way.
    const float total = std::accumulate(rest.begin(), rest.end(), 0.0f);
    float along = 0;
    for (size_t node = 0; node < pos.size(); ++node) {
        for (size_t side = 0; side < ring.size(); ++side) {
            const Vec2 place(static_cast<float>(side) / static_cast<float>(ring.size()),
                             total > 1e-6f ? along / total : 0);
            data.uv[0][node * ring.size() + side] = uvOffset + tiling * place;
        }
        if (node < rest.size()) along += rest[node];
    }
}

}  // namespace vantrel
