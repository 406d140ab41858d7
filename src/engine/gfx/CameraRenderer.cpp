/*
 * Draws one camera's view, from the culling events to the last image effect. Renderers and
 * submitted draws become items that are culled and sorted together, then drawn with the sky
 * between the opaque and the transparent ones. The scene goes straight into the target where
 * possible; otherwise it goes into a borrowed texture, which the image effects and the edge
 * smoothing carry on to the target. The constructor makes the camera current and the destructor
 * puts the outer one back, so one camera can render from within another's events.
 */
#include "engine/gfx/CameraRenderer.h"

#include "engine/gfx/CommandList.h"
#include "engine/gfx/DebugDraw.h"
#include "engine/gfx/Environment.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/Renderer.h"

namespace vantrel {
namespace {

// A depth blit in OpenGL needs the same depth format on both sides, so the scene and the copy of
// its depth share this number.
constexpr int kSceneDepthBits = 24;

const PropertyId kCullDistance = "_CullDistance";
const PropertyId kGlowInAlpha = "_GlowInAlpha";

Handle<Camera> currentCamera;

/// Copies the colour or the depth between targets of one size; none is the screen.
void CopyFramebuffer(const Handle<RenderTexture>& from, RenderTexture& to, GLbitfield buffers) {
    const GLuint source = from ? from->Framebuffer() : 0;
    const GLuint destination = to.Framebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, to.Width(), to.Height(), 0, 0, to.Width(), to.Height(), buffers, GL_NEAREST);
}

// Measures to the nearest point of the bounds: with a reach of 50, a thing centred 60 away whose
// near side is at 45 is still drawn. A reach of 0 means no limit.
bool IsOutOfReach(const Material& material, const Bounds& bounds, const Vec3& eye) {
    const float reach = material.GetFloat(kCullDistance);
    return reach > 0 && Distance(eye, bounds.ClosestPoint(eye)) > reach;
}

}  // namespace

Handle<Camera> Camera::Current() {
    return currentCamera;
}

CameraRenderer::CameraRenderer(Camera& renderingCamera)
    : camera(renderingCamera), outerCamera(std::exchange(currentCamera, &renderingCamera)) {
    // The effects are gathered before `OnCull` and `OnPreRender` are raised, so one that a handler
    // enables first counts in the next render.
    for (const Handle<Component>& component : camera.object().Components()) {
        if (component.As<ImageEffect>() && component->IsEnabled()) effects.push_back(component.As<ImageEffect>());
    }
}

// The textures go back to the pool only here, so they stay valid through the whole render. The
// view is restored after this body, when `restoreView` is destroyed.
CameraRenderer::~CameraRenderer() {
    for (const Handle<RenderTexture>& texture : borrowed) RenderTexture::ReleaseTemporary(texture);
    ShaderGlobals().SetFloat(kGlowInAlpha, 0);
    currentCamera = outerCamera;
}

void CameraRenderer::Render(const CommandList* commands) {
    Log::Guarded(camera, [&] { Camera::OnCull().Raise(camera); });
    Log::Guarded(camera, [&] { Camera::OnPreRender().Raise(camera); });
    // Leaves the camera an empty list: draws submitted from here on belong to its next render, and
    // the items can point into this list without it changing under them.
    submissions.swap(camera.submissions);
    Environment::Publish();
    // Set after the events, because a camera that a handler renders resets this to 0 when it
    // finishes.
    ShaderGlobals().SetFloat(kGlowInAlpha, effects.empty() ? 0 : 1);

    // The screen has no depth buffer, and post-processing needs an image to read.
    const Handle<RenderTexture> target = camera.targetTexture;
    // A cube target is always drawn directly, without effects or smoothing. An RFloat target
    // without effects is too, but an RGBA8 one with `antiAliasing` takes the detour.
    const bool direct = target && (target->IsCube() || (effects.empty() && !SmoothsEdges()));
    const Handle<RenderTexture> scene =
        direct ? target : Borrow(target ? target->Format() : TextureFormat::RGBA8, kSceneDepthBits);
    const bool keepsColor =
        camera.clearFlags == CameraClearFlags::Depth || camera.clearFlags == CameraClearFlags::Nothing;
    if (!direct && keepsColor) {
        // The borrowed texture starts with unrelated content, so the colour to be kept is copied
        // in. Depth is not copied but cleared, since `ClearTarget` does not do so for `Nothing`.
        CopyFramebuffer(target, *scene, GL_COLOR_BUFFER_BIT);
        Graphics::SetRenderTarget(scene);
        Graphics::Clear(std::nullopt);
    }

    DrawScene(scene, direct ? camera.targetFace : 0);
    if (commands) commands->Execute();
    if (direct) return;
    PublishDepthTextures(scene);
    PostProcess(scene);
}

bool CameraRenderer::SmoothsEdges() const {
    return camera.antiAliasing && (!camera.targetTexture || camera.targetTexture->Format() == TextureFormat::RGBA8);
}

Handle<Material> CameraRenderer::SkyMaterial() const {
    if (camera.clearFlags != CameraClearFlags::Skybox) return nullptr;
    const Handle<Skybox> own = camera.object().GetComponentInParent<Skybox>();
    if (own && own->IsEnabled() && own->material) return own->material;
    const Handle<Environment> environment = Environment::Current();
    return environment ? environment->skybox : nullptr;
}

std::vector<CameraRenderer::Item> CameraRenderer::CollectItems() const {
    const Frustum frustum = camera.WorldFrustum();
    const Vec3 eye = camera.transform().Position();
    const auto showsLayer = [&](int layer) { return (camera.cullingMask & MaskOf(layer)) != 0; };

    // Opaque things go from near to far, so that what they hide is never shaded. They count by their far side, which
    // puts the ground after what stands on it. The others go from far to near.
    std::vector<Item> items;
    const auto add = [&](Item item, const Handle<Material>& material, const Bounds& bounds) {
        if (!material || IsOutOfReach(*material, bounds, eye)) return;
        item.queue = material->renderQueue;
        const float distance = Distance(eye, bounds.center);
        // The sort is ascending. An opaque crate 10 away with a half diagonal of 2 gets 12, and
        // ground centred 5 away with one of 70 gets 75, so the crate comes first. Transparent
        // things at 10 and 20 get -10 and -20, so the farther one comes first.
        item.distanceKey = item.queue <= RenderQueue::kLastOpaque ? distance + Length(bounds.extents) : -distance;
        // A NaN key has no place in an ordering and would make the sort undefined, so such an item
        // is left out.
        if (!std::isnan(item.distanceKey)) items.push_back(item);
    };
    for (const Handle<Renderer>& handle : Renderer::Enabled()) {
        Renderer& renderer = *handle;
        if (!showsLayer(renderer.object().Layer())) continue;
        const Bounds bounds = renderer.WorldBounds();
        if (renderer.shadowCastingMode == ShadowCastingMode::ShadowsOnly || !frustum.Intersects(bounds)) continue;
        Item item{.sortingOrder = renderer.sortingOrder, .renderer = &renderer};
        for (const Handle<Material>& material : renderer.sharedMaterials) {
            add(item, material, bounds);
            // Counts materials that were rejected as well, because `DrawItems` uses the number as
            // an index into `sharedMaterials`.
            ++item.subMesh;
        }
    }
    for (const auto& [call, bounds, layer] : submissions) {
        if (!showsLayer(layer) || !frustum.Intersects(bounds)) continue;
        add({.call = &call}, call.material, bounds);
    }
    std::ranges::stable_sort(
        items, {}, [](const Item& item) { return std::tuple(item.queue, item.sortingOrder, item.distanceKey); });
    return items;
}

void CameraRenderer::DrawScene(const Handle<RenderTexture>& target, int face) {
    // The faces of a cube map are stored from the top down.
    const Mat4 flip = TRS(kZero, kIdentity, {1, target->IsCube() ? -1 : 1, 1});
    DrawContext::Current().SetView({target, face, camera.WorldToCameraMatrix(), flip * camera.ProjectionMatrix()});
    ClearTarget();

    const std::vector<Item> items = CollectItems();
    // The binary search relies on `queue` being the first sort key. An item exactly at
    // `kLastOpaque` still counts as opaque.
    const auto firstTransparent = std::ranges::upper_bound(items, RenderQueue::kLastOpaque, {}, &Item::queue);
    DrawItems({items.begin(), firstTransparent});
    // The sky follows the opaque things and precedes the transparent ones, which have to blend
    // over it.
    Graphics::Draw({.material = SkyMaterial(), .vertexCount = 3});
    DrawItems({firstTransparent, items.end()});
    if (camera.showsDebugDraw) DebugDraw::Draw();
}

void CameraRenderer::ClearTarget() const {
    if (camera.clearFlags == CameraClearFlags::Nothing) return;
    if (camera.clearFlags == CameraClearFlags::Depth) return Graphics::Clear(std::nullopt);
    // To image effects an alpha below 1 would mean a glow.
    Graphics::Clear(effects.empty() ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1));
}

void CameraRenderer::DrawItems(std::span<const Item> items) {
    for (const Item& item : items) {
        if (item.call) {
            Graphics::Draw(*item.call);
            continue;
        }
        Renderer& renderer = *item.renderer;
        Log::Guarded(renderer, [&] {
            // The material is looked up again by index. Should the list have become shorter since
            // the items were collected, `at` throws inside the guard instead of reading past the
            // end.
            renderer.Draw(item.subMesh, renderer.sharedMaterials.at(static_cast<size_t>(item.subMesh)), 0);
        });
    }
}

void CameraRenderer::PublishDepthTextures(const Handle<RenderTexture>& scene) {
    if (!camera.depthTexture && !camera.depthNormalsTexture) return;
    const Handle<RenderTexture> depth = Borrow(TextureFormat::Depth, kSceneDepthBits);
    CopyFramebuffer(scene, *depth, GL_DEPTH_BUFFER_BIT);
    PropertyBlock& globals = ShaderGlobals();
    globals.SetTexture("_CameraDepthTexture", depth);
    globals.SetMatrix("_CameraInverseProjection", glm::inverse(camera.ProjectionMatrix()));
    globals.SetVector("_CameraClipPlanes", Vec4(camera.nearClipPlane, camera.farClipPlane, 0, 0));
    if (!camera.depthNormalsTexture) return;
    const Handle<RenderTexture> normals = Borrow(TextureFormat::RGBA8);
    // The normals are made from the depth copy, which is why asking for them alone also makes the
    // depth texture. The globals above are set first, so that this pass can read them.
    Graphics::Blit(depth, normals, BuiltInMaterial("Hidden/DepthNormals"));
    globals.SetTexture("_CameraDepthNormalsTexture", normals);
}

void CameraRenderer::PostProcess(Handle<RenderTexture> image) {
    for (size_t i = 0; i < effects.size(); ++i) {
        const bool isLastEffect = i + 1 == effects.size();
        // With two effects and smoothing, the first fills a borrowed texture and the second may
        // smooth into the target itself. If it declines, it fills another borrowed texture and the
        // blit at the end smooths that. Without smoothing the second writes to the target and
        // nothing follows.
        if (isLastEffect && SmoothsEdges() && effects[i]->OnRenderSmoothedImage(image, camera.targetTexture)) return;
        const bool isLastStep = isLastEffect && !SmoothsEdges();
        const Handle<RenderTexture> next = isLastStep ? camera.targetTexture : Borrow(image->Format());
        effects[i]->OnRenderImage(image, next);
        if (isLastStep) return;
        image = next;
    }
    Graphics::Blit(image, camera.targetTexture, SmoothsEdges() ? BuiltInMaterial("Hidden/Fxaa") : nullptr);
}

// Sized like the camera's target, as `CopyFramebuffer` requires.
Handle<RenderTexture> CameraRenderer::Borrow(TextureFormat format, int depthBits) {
    const Vec2i size = camera.PixelSize();
    return borrowed.emplace_back(RenderTexture::GetTemporary({size.x, size.y, format, depthBits}));
}

}  // namespace vantrel
