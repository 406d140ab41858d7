/// Particles inside the interface.
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace vantrel {

class ParticleSystem;

/// Draws the particle systems on and below its object at its own place in the canvas's order. They
/// should simulate in local space.
class UIParticle : public Graphic {
public:
    UIParticle() { raycastTarget = false; }

    float scale = 1;        ///< canvas units per unit of the particle systems
    Handle<Sprite> sprite;  ///< the picture of a particle; none draws squares

    std::vector<Handle<ParticleSystem>> Particles() const;
    void Play();
    void Stop();

    void Paint(UIPainter& painter) override;

private:
    bool ShapeChanged() const override { return true; }
    void BuildMesh(const Rect& area, UIMesh& target) override;
};

}  // namespace vantrel
