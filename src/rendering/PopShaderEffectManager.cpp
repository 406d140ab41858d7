/*
 * Keeps a list of damped springs, steps them at the physics rate and uploads those in view to
 * global shader arrays at the end of the frame. Pop only appends an entry; OnPhysicsStep drops the
 * expired ones and integrates the rest, and OnLateFrame blends the last two displacements so that
 * the motion stays smooth between steps. A static handle, claimed in OnWake, decides which
 * component owns the shader globals.
 */
#include "rendering/PopShaderEffectManager.h"

#include <array>
#include <optional>

#include "engine/core/Hooks.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/PropertyBlock.h"

namespace vantrel {
namespace {

const PropertyId kPopData("_PopData");
const PropertyId kPopStrengthData("_PopStrengthData");

Handle<PopShaderEffectManager> instance;
const StartupHook resetStatics(&PopShaderEffectManager::ResetStatics);

// Both arrays are uploaded at full length with no count beside them, so the slots left unfilled
// overwrite what an earlier frame put there.
struct ShaderPops {
    std::array<Vec4, PopShaderEffectManager::MaxPopCount> data;
    std::array<Vec4, PopShaderEffectManager::MaxPopCount> strengths;

    void Publish() const {
        ShaderGlobals().SetVectorArray(kPopData, data);
        ShaderGlobals().SetVectorArray(kPopStrengthData, strengths);
    }
};

}  // namespace

void PopData::RefreshPosition() {
    if (targetTransform) position = targetTransform->Position();
}

Handle<PopShaderEffectManager> PopShaderEffectManager::Instance() {
    return instance;
}

Handle<PopShaderEffectManager> PopShaderEffectManager::GetOrCreate() {
    return instance ? instance : SceneObject::Create("PopShaderEffectManager")->AddComponent<PopShaderEffectManager>();
}

void PopShaderEffectManager::ResetStatics() {
    instance = nullptr;
}

void PopShaderEffectManager::Pop(const Vec3& position, float magnitude, float radius, float velocitySign) {
    // Only the sign of `velocitySign` counts: at the default initial velocity of 10, magnitude 0.5
    // with a sign of -3 starts at -5.
    pops.push_back({.startTime = Time::Now(),
                    .position = position,
                    .velocity = Sign(velocitySign) * initialVelocity * magnitude,
                    .radius = radius});
}

void PopShaderEffectManager::Pop(const Handle<Transform>& targetTransform, float magnitude, float radius,
                                 float velocitySign) {
    // A null target still adds a pop, at the world origin. The next line relies on this call
    // having appended exactly one entry.
    Pop(targetTransform ? targetTransform->Position() : kZero, magnitude, radius, velocitySign);
    pops.back().targetTransform = targetTransform;
}

void PopShaderEffectManager::OnWake() {
    if (instance) {
        SetEnabled(false);  // or it would blank the other's pops until it is gone
        Destroy(Handle(&object()));
    } else {
        instance = this;
    }
}

void PopShaderEffectManager::OnPhysicsStep() {
    std::erase_if(pops, [&](const PopData& pop) { return pop.startTime < Time::Now() - lifetime; });
    for (PopData& pop : pops) {
        pop.RefreshPosition();
        pop.lastDisplacement = pop.displacement;
        // Velocity is stepped first and displacement then uses the new value, which keeps a stiff
        // spring steadier than the reverse order. With the defaults, a step of 0.02 s takes a
        // fresh pop from velocity 10 to 10 - 0.02 * 100 = 8, and its displacement to 0.16.
        pop.velocity += Time::kFixedDelta * (-pop.displacement * springConstant - pop.velocity * damping);
        pop.displacement += pop.velocity * Time::kFixedDelta;
    }
}

void PopShaderEffectManager::OnLateFrame() {
    const Handle<Camera> camera = Camera::Main();
    const std::optional<Frustum> view = camera ? std::optional(camera->WorldFrustum()) : std::nullopt;
    ShaderPops visible;
    size_t count = 0;
    for (PopData& pop : pops) {
        pop.RefreshPosition();
        // Without a main camera there is no culling, and any pop with a positive radius is taken.
        if (pop.radius <= 0 || (view && !view->Intersects({pop.position, Vec3(pop.radius)}))) continue;
        visible.data[count] = Vec4(pop.position, pop.radius);
        visible.strengths[count].x = Lerp(pop.lastDisplacement, pop.displacement, Time::StepAlpha());
        // Entries are visited from the oldest, so when more than eight are in view the newest ones
        // wait for a free slot.
        if (++count == MaxPopCount) break;
    }
    visible.Publish();
}

// The ownership check keeps a duplicate turned away in OnWake from clearing arrays that the first
// component still fills.
void PopShaderEffectManager::OnDestroy() {
    // The globals outlive the scene, and a pop left in them would bend the next one for good.
    if (instance == this) ShaderPops().Publish();
}

}  // namespace vantrel
