#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

/// A bulge of the geometry around a point: a damped spring that is kicked once and rings out.
struct PopData {
    float startTime = 0;                ///< game time, s
    Vec3 position;                      ///< world space
    Handle<Transform> targetTransform;  ///< optional; followed while it lives
    float displacement = 0;
    float lastDisplacement = 0;  ///< before the latest step
    float velocity = 0;
    float radius = 2;  ///< m

    void RefreshPosition();
};

/// Steps the pops and hands the oldest ones in view to the shaders, as "_PopData" and "_PopStrengthData". There is one
/// at a time, and it goes with its scene.
class PopShaderEffectManager : public Component {
public:
    static constexpr int MaxPopCount = 8;

    float initialVelocity = 10;  ///< of a pop of magnitude 1
    float damping = 10;          ///< 1/s
    float springConstant = 400;  ///< 1/s²
    float lifetime = 1;          ///< s

    static Handle<PopShaderEffectManager> Instance();
    static Handle<PopShaderEffectManager> GetOrCreate();
    static void ResetStatics();

    /// A negative `velocitySign` starts inwards.
    void Pop(const Vec3& position, float magnitude, float radius, float velocitySign);
    void Pop(const Handle<Transform>& targetTransform, float magnitude, float radius, float velocitySign);

private:
    void OnWake() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    std::vector<PopData> pops;  ///< oldest first
};

}  // namespace vantrel
