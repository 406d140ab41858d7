/// What the static and the dynamic shadow maps share: rendering depth from the sun, and telling the receivers.
#pragma once

#include "engine/gfx/Camera.h"
#include "engine/gfx/CommandList.h"
#include "engine/gfx/MeshRenderer.h"

namespace vantrel {

/// The way that the scene's sun shines, or `fallback` without one.
Vec3 SunForward(const Vec3& fallback = kDown);

/// A square, filtered 16-bit shadow map.
Owned<RenderTexture> CreateShadowTexture(int resolution, std::string name);

/// How many submeshes of a renderer cast: those that have a place in its list of materials.
int CastingSubMeshCount(const MeshRenderer& renderer);

struct MaterialPass {
    Handle<Material> material;
    int pass = -1;
};

/// An orthographic view from the sun, and the commands and the material that draw casters in it.
class ShadowPass {
public:
    ShadowPass(const Handle<Shader>& depthShader, std::string cameraName, std::string commandsName);

    /// Looks along `lightForward` at a box about `center`, moved onto the texel grid so that shadow edges do not crawl.
    /// Returns the moved centre.
    Vec3 Aim(const Vec3& center, const Vec3& lightForward, float halfSide, float halfDepth, int resolution);

    Frustum WorldFrustum() const { return camera->WorldFrustum(); }
    /// The part of the view that these bounds hide from the sun.
    Frustum VolumeBehind(std::span<const Bounds> casters) const;
    Mat4 WorldToClip() const { return camera->ProjectionMatrix() * camera->WorldToCameraMatrix(); }

    /// Starts the commands afresh with a cleared `target` under the aimed view.
    void Begin(const Handle<RenderTexture>& target);
    /// The same at once: clears `target` and makes it and the aimed view current.
    void BeginNow(const Handle<RenderTexture>& target) const;

    /// A caster's own depth pass where it has one, else the plain one that draws the faces its mode asks for.
    MaterialPass OrDepthMaterial(const MaterialPass& own, ShadowCastingMode mode) const {
        if (own.material && own.pass >= 0) return own;
        return {depthMaterial, mode == ShadowCastingMode::TwoSided ? twoSidedPass : 0};
    }

    CommandList commands;

private:
    Owned<Material> depthMaterial;
    int twoSidedPass;  ///< pass 0 where the depth shader has none of its own
    Owned<SceneObject> cameraObject;
    Handle<Camera> camera;
};

/// The shader globals of one shadow map (see shaders/include/Shadows.glsl).
class ShadowGlobals {
public:
    struct Values {
        Mat4 worldToClip;
        float bias;
        float strength;
        float fadeEnd;    ///< m
        float fadeRange;  ///< m
        Vec3 lightForward;
        Frustum reach;  ///< outside which the map shadows nothing, world space
    };

    /// The names are the prefix, a word and the suffix, as in "_StaticShadow" "Bias" "2".
    ShadowGlobals(const std::string& prefix, const std::string& suffix, ShadowLookups readBy);

    void Push(const Values& values) const;
    /// Leaves the receivers unshadowed by this map. The fade direction stays: the dynamic map shares it with the
    /// primary static slot, and an idle map must not turn the other's fade.
    void PushIdle() const;

    const PropertyId map, matrix, bias, strength, fadeEnd, fadeInvRange, lightDir;

private:
    ShadowLookups lookups;
};

}  // namespace vantrel
