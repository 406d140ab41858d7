#include "engine/gfx/SceneWarmUp.h"

#include <fstream>
#include <set>

#include <sys/mman.h>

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

/// Code of the library that the software renderer compiles programs with.
bool IsCompilerCode(std::string_view mapping) {
    return mapping.find(" r-xp ") != std::string_view::npos && mapping.find("/libLLVM") != std::string_view::npos;
}

}  // namespace

void ReleaseCompilerCode() {
    // The library has no relocations in its code, so no page of it differs from the file. Only a debugger writes there.
    std::ifstream mappings("/proc/self/maps");
    for (std::string line; std::getline(mappings, line);) {
        uintptr_t from = 0, to = 0;
        if (!IsCompilerCode(line) || std::sscanf(line.c_str(), "%lx-%lx", &from, &to) != 2) continue;
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    }
}

void WarmUpScene() {
    if (!Graphics::IsDrawingEnabled()) return;
    const TemporaryTexture target(kLikeACamerasTarget);
    const ViewScope restoreView;
    Graphics::SetRenderTarget(target);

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
