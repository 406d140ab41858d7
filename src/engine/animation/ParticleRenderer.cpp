/*
 * Builds fresh triangles for a system's live particles on each draw and submits them together.
 * Each particle is first placed in world space, then shrunk and pulled towards the camera's eye,
 * and last appended to a local batch as a camera-facing quad, a streak or a mesh copy. The bounds
 * use the same placement but leave out the camera's adjustments, so they do not depend on who is
 * looking.
 */
#include "engine/animation/ParticleRenderer.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/gfx/Camera.h"

namespace vantrel {
namespace {

/// Takes a system's particles into world space.
class WorldPlacement {
public:
    // The length of the matrix's first column stands for the scale on all axes, as a particle has
    // a single width.
    explicit WorldPlacement(const ParticleSystem& system)
        : toWorld(system.SimulationToWorld()), scale(Length(Vec3(toWorld[0]))) {}

    Particle operator()(Particle particle) const {
        particle.position = TransformPoint(toWorld, particle.position);
        particle.velocity = TransformVector(toWorld, particle.velocity);
        particle.size *= scale;
        return particle;
    }

private:
    // Must stay declared above `scale`, whose initialiser reads it.
    Mat4 toWorld;
    float scale;
};

// Expects a world-space particle. The width is capped first, because the pull towards the eye is
// worked out from the capped width.
Particle AsSeenFrom(const Vec3& eye, Particle particle, const ParticleRenderer& renderer) {
    constexpr float kMaxApproach = 0.7f;  ///< of the way to the eye, which keeps clear of the near plane
    // The floor keeps the division below finite when a particle sits on the eye.
    const float distance = std::max(Distance(particle.position, eye), kMinDirectionLength);
    particle.size = std::min(particle.size, renderer.maxApparentSize * distance);

    // With a bias of 0.5, a 2 m particle 10 m away gets an approach of 0.1: it moves to 9 m and
    // shrinks to 1.8 m, the same ratio of width to distance. Velocity shrinks too, so that a
    // streak's tail keeps its proportion.
    const float approach = std::min(renderer.depthBias * particle.size / distance, kMaxApproach);
    particle.position = Lerp(particle.position, eye, approach);
    particle.velocity *= 1 - approach;
    particle.size *= 1 - approach;
    return particle;
}

/// The triangles of one draw.
struct Batch {
    void AddBillboard(const Particle& particle, const Quat& view) {
        const Quat facing = view * AngleAxis(particle.rotation, kForward);
        const float half = particle.size / 2;
        AddQuad(particle.position, facing * kRight * half, facing * kUp * half, particle.color);
    }

    void AddStreak(const Particle& particle, const Vec3& eye, const Quat& view, float stretchTime) {
        const Vec3 sight = Normalized(particle.position - eye);
        const Vec3 across = Normalized(cross(particle.velocity, sight));
        // At rest or flying straight along the line of sight, a particle has no sideways direction
        // to span a streak.
        if (across == kZero) return AddBillboard(particle, view);

        const float half = particle.size / 2;
        const Vec3 halfTail = particle.velocity * (stretchTime / 2);
        // The quad runs from half a width ahead of the particle to half a width behind its tail.
        // At 10 m/s across the view, with a stretch time of 0.05 s, a 0.2 m particle becomes 0.7 m
        // long.
        AddQuad(particle.position - halfTail, across * half, cross(sight, across) * half + halfTail, particle.color);
    }

    void AddSolid(const Particle& particle, const MeshData& shape) {
        const Mat4 matrix = TRS(particle.position, AngleAxis(particle.rotation, particle.axis), Vec3(particle.size));
        // Indices go in before the vertices, since their offset is the vertex count so far. All
        // submeshes end up in the one draw.
        for (const std::vector<uint32_t>& triangles : shape.subMeshes) AddIndices(triangles);
        for (const Vec3& position : shape.positions) {
            vertices.push_back({TransformPoint(matrix, position), particle.color});
        }
    }

    void AddQuad(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp, const Color& color) {
        AddIndices(std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3});
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            // Maps uv from 0..1 to -1..1, so uv (0, 1) lands at the centre minus `halfRight` plus
            // `halfUp`.
            vertices.push_back({center + halfRight * (2 * uv.x - 1) + halfUp * (2 * uv.y - 1), color, uv});
        }
    }

    /// Of the vertices that are added next.
    void AddIndices(std::span<const uint32_t> triangles) {
        for (const uint32_t index : triangles) indices.push_back(static_cast<uint32_t>(vertices.size()) + index);
    }

    std::vector<DynamicVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace

Bounds ParticleRenderer::WorldBounds() const {
    const Handle<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty()) return {transform().Position(), kZero};

    const WorldPlacement place(*system);
    // Starting from a particle rather than the origin keeps empty space out of the box.
    Bounds bounds{place(system->Particles().front()).position, kZero};
    for (const Particle& simulated : system->Particles()) {
        const Particle particle = place(simulated);
        const float tail = mode == Mode::Stretched ? Length(particle.velocity) * stretchTime : 0;
        bounds.Encapsulate(Bounds{particle.position, Vec3(particle.size + tail)});
    }
    return bounds;
}

void ParticleRenderer::Draw(int /*subMesh*/, const Handle<Material>& material, int pass) {
    const Handle<ParticleSystem> system = GetComponent<ParticleSystem>();
    const Handle<Camera> camera = Camera::Current();
    if (!system || system->Particles().empty() || !camera || (mode == Mode::Solid && !mesh)) return;

    const Vec3 eye = camera->transform().Position();
    const Quat view = camera->transform().Rotation();
    const WorldPlacement place(*system);
    Batch batch;
    for (const Particle& simulated : system->Particles()) {
        // Placement comes first because the eye is given in world space.
        const Particle particle = AsSeenFrom(eye, place(simulated), *this);
        switch (mode) {
            case Mode::Billboard: batch.AddBillboard(particle, view); break;
            case Mode::Stretched: batch.AddStreak(particle, eye, view, stretchTime); break;
            case Mode::Solid: batch.AddSolid(particle, mesh->Data()); break;
        }
    }
    Graphics::DrawGeometry({.vertices = batch.vertices,
                            .indices = batch.indices,
                            .material = material,
                            .pass = pass,
                            .properties = &properties});
}

}  // namespace vantrel
