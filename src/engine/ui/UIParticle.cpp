/*
 * Turns the particles of every system on or below the object into one mesh of quads, which is
 * painted like any other picture. The mesh is rebuilt as particles move, since the shape always
 * counts as changed.
 */
#include "engine/ui/UIParticle.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/ui/UIPainter.h"

namespace vantrel {

std::vector<Handle<ParticleSystem>> UIParticle::Particles() const {
    return object().GetComponentsInChildren<ParticleSystem>(true);
}

void UIParticle::Play() {
    for (const Handle<ParticleSystem>& system : Particles()) system->Play();
}

void UIParticle::Stop() {
    for (const Handle<ParticleSystem>& system : Particles()) system->Stop();
}

void UIParticle::Paint(UIPainter& painter) {
    painter.UsePicture(material, sprite ? sprite->texture : nullptr);
    painter.AddMesh(Geometry(), color);
}

void UIParticle::BuildMesh(const Rect& /*area*/, UIMesh& target) {
    const Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
    for (const Handle<ParticleSystem>& system : Particles()) {
        const Mat4 toLocal = transform().WorldToLocal() * system->SimulationToWorld();
        for (const Particle& particle : system->Particles()) {
            // Depth is dropped, so particles lie flat in the element's plane.
            const Vec3 center(Vec2(TransformPoint(toLocal, particle.position)), 0);
            const Mat4 placement = TRS(center * scale, Euler(0, 0, particle.rotation), Vec3(particle.size * scale));
            target.AddQuad({-0.5f, -0.5f, 1, 1}, uv, particle.color);
            // Places the unit square just added around its centre. With `scale` 100, a particle of
            // size 0.2 at x 0.5 is 20 units wide around x 50.
            for (UIVertex& vertex : std::span(target.vertices).last(4)) {
                vertex.position = TransformPoint(placement, vertex.position);
            }
        }
    }
}

}  // namespace vantrel
