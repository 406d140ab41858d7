#include "engine/gfx/SceneWarmUp.h"

#include <set>

#include "engine/gfx/Camera.h"
#include "engine/gfx/DrawContext.h"
#include "engine/gfx/GpuMesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/SceneManager.h"

namespace vantrel {
namespace {

constexpr RenderTextureDesc kLikeACamerasTarget{3, 3, TextureFormat::RGBA8, 24};

void DrawFirstTriangle(const MeshRenderer& renderer, const Handle<Material>& material, ShadowLookups shadows) {
    if (shadows != ShadowLookups::None && !renderer.receiveShadows) return;
    if (!DrawContext::Current().BeginDraw(material, 0, &renderer.properties, {}, false, shadows)) return;
    const GpuMesh& mesh = renderer.SharedMesh()->Gpu();
    mesh.Bind();
    glDrawElements(GL_TRIANGLES, 3, mesh.IndexType(), nullptr);
}

}  // namespace

void WarmUpScene() {
    if (!Graphics::IsDrawingEnabled()) return;
    // Pixels go to the GPU when they are first sampled: the interface's pictures would go up in whatever frame of play
    // first shows them. One that is not readable lets go of its pixels once they are up, so this costs no memory.
    for (Object* object : ObjectTable::LiveObjects()) {
        if (auto* picture = dynamic_cast<Texture2D*>(object); picture && !picture->readable) picture->Bind();
    }
    const TemporaryTexture target(kLikeACamerasTarget);
    const ViewScope restoreView;
    Graphics::SetRenderTarget(target);

    // What the cameras are handed as they cull, such as the grass: one instance is enough.
    for (const Handle<Camera>& camera : Camera::All()) {
        if (!camera) continue;
        for (DrawCall call : camera->CullSubmissions()) {
            call.indirectArguments = nullptr;
            call.instanceCount = 1;
            call.cullClusters = false;
            for (const ShadowLookups shadows : kAllShadowLookups) {
                call.shadows = shadows;
                Graphics::Draw(call);
            }
        }
    }

    const std::vector<Handle<MeshRenderer>> renderers = SceneManager::FindAll<MeshRenderer>(true);
    for (const ShadowLookups shadows : kAllShadowLookups) {
        std::set<std::tuple<const Mesh*, const Material*, bool>> drawn;
        for (const Handle<MeshRenderer>& renderer : renderers) {
            const Handle<Mesh> mesh = renderer->SharedMesh();
            if (!mesh || mesh->Data().IndexCount() < 3) continue;
            for (const Handle<Material>& material : renderer->sharedMaterials) {
                const bool isNew = drawn.emplace(mesh.Get(), material.Get(), renderer->receiveShadows).second;
                if (isNew) DrawFirstTriangle(*renderer, material, shadows);
            }
        }
    }
}

}  // namespace vantrel
