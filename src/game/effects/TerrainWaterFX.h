#pragma once

#include "engine/animation/ParticleAccumulator.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Car;
class ParticleSystem;

namespace Dorvan {
class GPUTerrainSurfaceQuery;
}

/// Throws spray, from the particle system on its object, where the car's body and wheels rush through water that is
/// painted into the terrain: below the height map, where a channel of the detail map marks it.
class TerrainWaterFX : public Component {
public:
    enum class FXChannel { Red, Green, Blue, Alpha };

    Handle<Dorvan::GPUTerrainSurfaceQuery> surfaceQuery;
    FXChannel waterChannel = FXChannel::Alpha;
    float waterThreshold = 0.5f;   ///< the channel's value from which a point is water
    float emissionMultiplier = 5;  ///< particles a second, for each m/s above `minSpeed`
    float minSpeed = 2;            ///< m/s
    float surfaceOffset = 0.1f;    ///< how far above the surface the spray starts, m

    void OnAddCar(const Handle<Car>& addedCar) { car = addedCar; }
    /// Sprays for one point of the car in this frame.
    void CheckTransform(const Transform& point);
    static float GetChannelValue(const Color& detail, FXChannel channel);

private:
    void OnWake() override;
    void OnLateFrame() override;

    Handle<ParticleSystem> ps;
    Handle<Car> car;
    ParticleAccumulator emitAccumulator;
};

}  // namespace vantrel
