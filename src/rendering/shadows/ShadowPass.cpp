/*
 * Renders depth from the sun through a hidden orthographic camera and hands the result to the
 * shaders. Aim sets the camera, and has to come before the calls that read its view: WorldFrustum,
 * WorldToClip, VolumeBehind, Begin and BeginNow. Begin records into the command list, while
 * BeginNow acts at once. ShadowGlobals holds the property names of one map and either pushes a
 * full set of values or switches the map off.
 */
#include "rendering/shadows/ShadowPass.h"

#include "engine/gfx/Environment.h"
#include "engine/gfx/ShadowReach.h"

namespace vantrel {

Vec3 SunForward(const Vec3& fallback) {
    const Handle<Light> sun = Environment::Sun();
    return sun ? sun->transform().Forward() : fallback;
}

Owned<RenderTexture> CreateShadowTexture(int resolution, std::string name) {
    const RenderTextureDesc description{resolution, resolution, TextureFormat::Shadowmap, 16};
    return CreateOwned<RenderTexture>(description, std::move(name));
}

// With 3 submeshes and 2 materials this is 2; extra materials count for nothing, and a renderer
// without a mesh gives 0.
int CastingSubMeshCount(const MeshRenderer& renderer) {
    const Handle<Mesh> mesh = renderer.SharedMesh();
    return mesh ? std::min(mesh->SubMeshCount(), static_cast<int>(renderer.sharedMaterials.size())) : 0;
}

// Members are initialised in the order of their declaration, which matters here: twoSidedPass
// searches depthMaterial, and camera comes from cameraObject.
ShadowPass::ShadowPass(const Handle<Shader>& depthShader, std::string cameraName, std::string commandsName)
    : commands(std::move(commandsName)),
      depthMaterial(CreateOwned<Material>(depthShader)),
      twoSidedPass(std::max(depthMaterial->FindPass("TwoSided"), 0)),
      cameraObject(Camera::CreateHidden(std::move(cameraName))),
      camera(cameraObject->GetComponent<Camera>()) {
    depthMaterial->enableInstancing = true;
    camera->orthographic = true;
    camera->aspect = 1;
    camera->nearClipPlane = 0.01f;
}

Vec3 ShadowPass::Aim(const Vec3& center, const Vec3& lightForward, float halfSide, float halfDepth, int resolution) {
    Transform& view = camera->transform();
    view.SetRotation(LookRotation(lightForward));
    const float texel = 2 * halfSide / static_cast<float>(std::max(1, resolution));
    // Only the two axes across the light are snapped. With a half side of 12.5 and 256 texels, one
    // texel is 25 / 256 = 0.098 m, so a centre 1 m along an axis goes to 10 texels, 0.977 m.
    const auto snappedAlong = [&](const Vec3& axis) {
        return axis * (static_cast<float>(RoundToInt(dot(center, axis) / texel)) * texel);
    };
    const Vec3 forward = view.Forward();
    const Vec3 snapped = snappedAlong(view.Right()) + snappedAlong(view.Up()) + forward * dot(center, forward);

    view.SetPosition(snapped - forward * halfDepth);
    camera->orthographicSize = halfSide;
    camera->farClipPlane = 2 * halfDepth + 0.02f;
    return snapped;
}

Frustum ShadowPass::VolumeBehind(std::span<const Bounds> casters) const {
    // The view is a box, so moving each side in until it touches a caster crops it. The far side stays.
    Frustum volume = WorldFrustum();
    for (Plane& side : std::span(volume.planes).first<5>()) {
        float gap = kInfinity;
        for (const Bounds& caster : casters) {
            // The distance of the box's nearest corner: a centre 5 m inside a side, with 2 m of
            // extent towards it, leaves a gap of 3.
            gap = std::min(gap, side.SignedDistance(caster.center) - dot(glm::abs(side.normal), caster.extents));
        }
        // A caster that reaches across a side gives a negative gap and leaves it in place. The
        // list must not be empty, or the gap stays infinite.
        side.distance -= std::max(gap, 0.0f);
    }
    return volume;
}

void ShadowPass::Begin(const Handle<RenderTexture>& target) {
    commands.Clear();
    commands.SetRenderTarget(target);
    commands.ClearRenderTarget(kWhite);
    commands.SetViewProjection(camera->WorldToCameraMatrix(), camera->ProjectionMatrix());
}

void ShadowPass::BeginNow(const Handle<RenderTexture>& target) const {
    Graphics::SetRenderTarget(target);
    Graphics::Clear(kWhite);
    Graphics::SetViewProjection(camera->WorldToCameraMatrix(), camera->ProjectionMatrix());
}

ShadowGlobals::ShadowGlobals(const std::string& prefix, const std::string& suffix, ShadowLookups readBy)
    : map(prefix + "Map" + suffix),
      matrix(prefix + "Matrix" + suffix),
      bias(prefix + "Bias" + suffix),
      strength(prefix + "Strength" + suffix),
      fadeEnd(prefix + "FadeEnd" + suffix),
      fadeInvRange(prefix + "FadeInvRange" + suffix),
      lightDir("_ShadowFadeLightDir" + suffix),
      lookups(readBy) {}

void ShadowGlobals::Push(const Values& values) const {
    PropertyBlock& globals = ShaderGlobals();
    globals.SetMatrix(matrix, values.worldToClip);
    globals.SetFloat(bias, values.bias);
    globals.SetFloat(strength, values.strength);
    globals.SetFloat(fadeEnd, values.fadeEnd);
    // A range of 5 m gives 0.2; the floor keeps a zero range from dividing by zero.
    globals.SetFloat(fadeInvRange, 1 / std::max(values.fadeRange, 0.0001f));
    globals.SetVector(lightDir, Normalized(values.lightForward));
    ShadowReach::Set(map, lookups, values.reach);
}

void ShadowGlobals::PushIdle() const {
    for (const PropertyId id : {strength, fadeEnd, fadeInvRange}) ShaderGlobals().SetFloat(id, 0);
    ShadowReach::Clear(map);
}

}  // namespace vantrel
