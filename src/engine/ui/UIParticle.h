/// Particles inside the interface.
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace vantrel {

class ParticleSystem;

/// Draws the particle systems on and below its object at its own place in the canvas's order, instead of a camera
/// drawing them in the world. They should simulate in local space.
class UIParticle : public Graphic {
public:
    UIParticle() { raycastTarget = false; }

    float scale = 1;        ///< canvas units per unit of the particle systems
    Handle<Sprite> sprite;  ///< the picture of a particle; none draws squares

    std::vector<Handle<ParticleSystem>> Particles() const;
    void Play();
    void Stop();
};

}  // namespace vantrel
