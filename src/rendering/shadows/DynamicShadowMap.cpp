/*
 * Keeps one depth map of moving casters aimed at the area around the main camera and publishes it
 * to the receivers' shader globals. Caster events fill a list while the component is enabled; the
 * frame update only aims the view and arms a flag, and the first camera to render afterwards
 * culls, draws and publishes. state.pass exists only between a successful Initialize and
 * ReleaseResources, and both steps do nothing without it. When the strength is zero or no caster
 * is in view, the globals are set idle instead, so receivers do not use an old map.
 */
#include "rendering/shadows/DynamicShadowMap.h"

#include "engine/core/Hooks.h"
#include "engine/gfx/DebugDraw.h"
#include "engine/gfx/DrawContext.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/scene/SceneManager.h"

namespace vantrel {
namespace {

const ShadowGlobals kGlobals("_DynamicShadow", "", ShadowLookups::All);
const StartupHook safeDefaults(DynamicShadowMap::EnsureSafeDefaults);

Handle<DynamicShadowMap> instance;

}  // namespace

Handle<DynamicShadowMap> DynamicShadowMap::Instance() {
    return instance;
}

void DynamicShadowMap::EnsureSafeDefaults() {
    kGlobals.PushIdle();
}

void DynamicShadowMap::OnWake() {
    if (!instance) {
        instance = this;
        return;
    }
    Log::Warning(
        "[DynamicShadow] Multiple DynamicShadowMap instances active. Only the first will receive registrations from "
        "DynamicShadowCaster.");
}

void DynamicShadowMap::OnEnable() {
    DynamicShadowCaster::OnEnabledAny.Add(this, &DynamicShadowMap::OnSceneCasterEnabled);
    DynamicShadowCaster::OnDisabledAny.Add(this, &DynamicShadowMap::OnSceneCasterDisabled);
    Camera::OnPreRender().Add(this, &DynamicShadowMap::OnCameraPreRender);
    if (Time::IsPlaying()) Initialize();
}

void DynamicShadowMap::Initialize() {
    if (!depthShader) {
        Log::Error("[DynamicShadow] Depth shader is null. Assign Hidden/StaticShadowDepth.");
        return SetEnabled(false);
    }
    if (!GraphicsDevice::SupportsRenderTextureFormat(TextureFormat::Shadowmap)) {
        Log::Error(
            "[DynamicShadow] RenderTextureFormat.Shadowmap is not supported on this device. Disabling "
            "DynamicShadowMap.");
        return SetEnabled(false);
    }
    state.rt = CreateShadowTexture(std::max(mapResolution, 1), "DynamicShadowMap");
    ShaderGlobals().SetTexture(kGlobals.map, state.rt);
    state.pass = std::make_unique<ShadowPass>(depthShader, "_DynamicShadowCam", "DynamicShadow");
    state.lightForward = SunForward();
    // Casters enabled before this map subscribed have already raised their event, so they are
    // looked up here. One that is already listed keeps its entry in Register.
    for (const Handle<DynamicShadowCaster>& caster : SceneManager::FindAll<DynamicShadowCaster>()) {
        if (caster->IsActiveAndEnabled()) OnSceneCasterEnabled(*caster);
    }
}

void DynamicShadowMap::OnFrame() {
    if (!state.pass) return;
    if (shadowStrength <= 0) return kGlobals.PushIdle();

    state.lightForward = SunForward(state.lightForward);
    const auto [center, fadeExtension] = GetShadowCenterPosition(state.lightForward);
    // With the defaults the box is 25 m square and 12.5 * 6 = 75 m deep, 37.5 m to either side of
    // the centre.
    state.pass->Aim(center, state.lightForward, shadowDistance, CoveredDepth() / 2, mapResolution);
    state.fadeExtension = fadeExtension;
    // Culled and drawn for the first camera that renders, once the casters have come to rest and after the camera's
    // culling kernels; not at all while frames are not drawn.
    state.awaitsCamera = true;
}

void DynamicShadowMap::OnCameraPreRender(Camera& /*camera*/) {
    // Taking the flag means that further cameras in the same frame reuse the map.
    if (!std::exchange(state.awaitsCamera, false) || !state.pass) return;
    ShadowPass& pass = *state.pass;
    CullCasters();
    // CullCasters must come first: it empties visibleBounds, to which the offers' bounds are then
    // added.
    ShadowDraws::Within(pass.WorldFrustum(), state.offers);
    for (const ShadowDraws::Offer& offer : state.offers) state.visibleBounds.push_back(offer.worldBounds);
    if (state.visibleBounds.empty()) return kGlobals.PushIdle();

    RenderMap();
    kGlobals.Push({pass.WorldToClip(), bias, shadowStrength, shadowDistance + state.fadeExtension, fadeRange,
                   state.lightForward, pass.VolumeBehind(state.visibleBounds)});
}

// The offers were collected just before, because their buffers need not outlive the moment.
void DynamicShadowMap::RenderMap() {
    const ViewScope restoreView;
    state.pass->BeginNow(state.rt);
    DrawVisibleCasters();
    for (ShadowDraws::Offer& offer : state.offers) {
        offer.call.pass = offer.call.material->FindPass(DynamicShadowDepthPassName);
        Graphics::Draw(offer.call);
    }
    state.offers.clear();
}

void DynamicShadowMap::OnDisable() {
    Camera::OnPreRender().RemoveAll(this);
    DynamicShadowCaster::OnEnabledAny.RemoveAll(this);
    DynamicShadowCaster::OnDisabledAny.RemoveAll(this);
    if (Time::IsPlaying()) EnsureSafeDefaults();
    ReleaseResources();
}

void DynamicShadowMap::OnDestroy() {
    ShaderGlobals().SetFloat(kGlobals.strength, 0);
}

void DynamicShadowMap::ReleaseResources() {
    state.rt.Reset();
    state.pass.reset();
    state.standIns = {};
    state.awaitsCamera = false;
}

void DynamicShadowMap::OnDrawAids(bool selected) {
    if (!selected) return;
    const Vec3 lightForward = SunForward(state.lightForward);
    // The aids show the centre before Aim moves it onto the texel grid, so the map may lie up to
    // half a texel off along each side.
    const Bounds covered = Bounds::CenterSize(kZero, {2 * shadowDistance, 2 * shadowDistance, CoveredDepth()});
    const Mat4 toWorld = TRS(GetShadowCenterPosition(lightForward).position, LookRotation(lightForward));
    DebugDraw::Box(covered, {0, 1, 1, 0.25f}, toWorld);
    DebugDraw::WireBox(covered, {0, 1, 1}, toWorld);
}

DynamicShadowMap::ShadowCenter DynamicShadowMap::GetShadowCenterPosition(const Vec3& lightForward) const {
    constexpr float kNegligible = 0.0001f;
    const Handle<Camera> camera = Camera::Main();
    const Transform& viewer = camera ? camera->transform() : transform();
    if (std::abs(cameraForwardCenterOffset) <= kNegligible) return {viewer.Position()};

    const Vec3 level = ProjectOnPlane(viewer.Forward(), kUp);
    // Looking almost straight up or down leaves no level direction to normalise, so a fixed one
    // stands in.
    const Vec3 offset = (LengthSquared(level) < kNegligible ? kForward : Normalized(level)) * cameraForwardCenterOffset;
    // Only the part of the shift across the light extends the fade: 4 m ahead under a vertical sun
    // gives 4 m and a fade end of 12.5 + 4 = 16.5 m, while a shift along the light gives 0.
    return {viewer.Position() + offset, Length(ProjectOnPlane(offset, lightForward))};
}

}  // namespace vantrel
