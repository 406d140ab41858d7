#pragma once

#include "engine/gfx/Renderer.h"

namespace vantrel {

class Mesh;

/// Draws the particles of the system on its object in the world, all in one call. Vertices carry the particle's
/// colour, and those of a quad a uv from 0 to 1.
class ParticleRenderer : public Renderer {
public:
    enum class Mode {
        Billboard,  ///< quads that face the camera
        Stretched,  ///< quads drawn out behind each particle, along its velocity
        Solid,      ///< tumbling copies of the positions of `mesh`
    };

    ParticleRenderer() { shadowCastingMode = ShadowCastingMode::Off; }

    Mode mode = Mode::Billboard;
    float stretchTime = 0.05f;  ///< s; a stretched particle is longer than wide by what it travels in this time
    Handle<Mesh> mesh;          ///< fits a sphere 1 m across
    /// A particle shrinks rather than be wider than this share of its distance, so that none blinds the camera.
    float maxApparentSize = 1;
    /// Draws a particle nearer by this share of its width, at the same place and size on screen, so that the ground or
    /// the object that it stands in does not cut through a flash.
    float depthBias = 0;

    Bounds WorldBounds() const override;
    void Draw(int subMesh, const Handle<Material>& material, int pass) override;
};

}  // namespace vantrel
