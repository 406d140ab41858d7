#pragma once

#include "engine/core/Owned.h"
#include "engine/gfx/ReflectionProbe.h"

namespace vantrel {

class Material;

/// Keeps rendering the surroundings of the car into a cube map, which a water material reads as "_ReflectionCube".
class WaterReflection : public Component {
public:
    Handle<Transform> waterPlane;  ///< the object that shows the water, by its own renderer or one below it
    int cubemapResolution = 128;
    LayerMask reflectionLayers = kAllLayers;
    Vec3 probeSize{300, 100, 300};  ///< m
    Color fallbackClearColor{0.5f, 0.7f, 1, 1};
    ProbeTimeSlicing timeSlicingMode = ProbeTimeSlicing::IndividualFaces;

    /// Makes the water's material one of its own.
    void CacheWaterRenderer();
    /// Unless there is one.
    void CreateProbe();
    void ReleaseProbe() { probeObject.Reset(); }
    /// Just above the car, in world space. There must be one.
    static Vec3 GetProbePosition();

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void ApplySettings(ReflectionProbe& probe) const;

    Owned<SceneObject> probeObject;
    Transient<Handle<Material>> waterMaterial;
};

}  // namespace vantrel
