/// Virtual cameras, which draw nothing themselves, and the component that has a real camera take their views.
#pragma once

#include <optional>

#include "engine/math/Curve.h"
#include "engine/math/Easing.h"
#include "engine/scene/Component.h"

namespace vantrel {

struct Lens {
    float fieldOfView = 60;      ///< vertical, degrees
    float nearClipPlane = 0.3f;  ///< m
    float farClipPlane = 1000;   ///< m
};

/// A view along its transform's forward axis.
class VirtualCamera : public EngineComponent {
public:
    Lens lens;
    int priority = 0;

    /// The enabled one of the highest priority, and among equals the one enabled last; or none.
    static Handle<VirtualCamera> Live();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// How one view gives way to another.
struct CameraBlend {
    Ease style = Ease::InOutSine;
    float seconds = 2;                 ///< of game time; 0 is a cut
    std::optional<Curve> customCurve;  ///< from 0..1 to 0..1, in place of the style

    /// The share of the new view.
    float WeightAt(float elapsedSeconds) const;
};

/// Gives the `Camera` on its object the live virtual camera's view, just before drawing, and blends when another
/// becomes live. It cuts to the first one, and leaves the camera alone while there is none.
class CameraBlender : public EngineComponent {
public:
    CameraBlend defaultBlend;

    bool IsBlending() const { return transition.has_value(); }
    /// The engine calls it every frame.
    void Update(float deltaTime);

private:
    struct View {
        Vec3 position;
        Quat rotation;
        Lens lens;

        static View Of(const VirtualCamera& camera);
        static View Between(const View& from, const View& to, float weight);
    };

    struct Transition {
        CameraBlend blend;
        View from;
        Handle<VirtualCamera> outgoing;  ///< keeps `from` up to date; none when another blend was cut short
        float elapsed = 0;               ///< s
    };

    void OnEnable() override;
    void OnDisable() override;

    void Show(const View& view);

    Handle<VirtualCamera> followed;
    Transient<std::optional<View>> shown;
    Transient<std::optional<Transition>> transition;
};

}  // namespace vantrel
