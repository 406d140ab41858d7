#pragma once

#include "engine/gfx/Camera.h"

namespace vantrel {

/// How many faces one request renders: `IndividualFaces` one, in turn; the others all six.
enum class ProbeTimeSlicing { AllFacesAtOnce, IndividualFaces, NoTimeSlicing };

/// Renders the scene around its position into a cube map, on request.
class ReflectionProbe : public EngineComponent {
public:
    int resolution = 128;
    Vec3 size{10, 10, 10};  ///< m; the probe sees as far as half the longest side
    LayerMask cullingMask = kAllLayers;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = kBlack;
    ProbeTimeSlicing timeSlicingMode = ProbeTimeSlicing::AllFacesAtOnce;

    /// Renders within the call; a new texture gets all its faces. Does nothing while drawing is switched off.
    void RenderProbe();
    /// None before the first render.
    Handle<RenderTexture> CubeTexture() const { return texture; }

private:
    void RenderFace(int face);

    Owned<RenderTexture> texture;
    Owned<SceneObject> cameraObject;
    int nextFace = 0;
};

}  // namespace vantrel
