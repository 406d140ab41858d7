/*
 * Puts merged meshes on static child objects and takes them down again, telling listeners at both
 * ends. Add records the object and its mesh in separate lists. Release first clears the objects
 * through ReleaseRoots, then deals with the meshes, so a mesh is still handled when its object has
 * already gone.
 */
#include "dorvan/scatter/MergedOutput.h"

#include "engine/gfx/MeshRenderer.h"

namespace vantrel::Dorvan {

ShadowCastingMode DepthBufferShadowCastingModeFor(bool contributeToDepthBuffer) {
    return contributeToDepthBuffer ? ShadowCastingMode::On : ShadowCastingMode::Off;
}

Handle<Mesh> CreateMergedMesh(MeshData data, std::string name) {
    // Gives up ownership, so whoever receives the handle has to see to the mesh's end.
    return CreateOwned<Mesh>(std::move(data), std::move(name)).Release();
}

void MergedOutput::Add(std::string name, const Transform& parent, const Handle<Mesh>& mesh, const MergedLook& look,
                       MergedRendererEvent& created) {
    const Handle<SceneObject> root = SceneObject::Create(std::move(name), Handle(&parent.object()));
    root->isStatic = true;
    const Handle<MeshRenderer> renderer = MeshRenderer::AddTo(*root, mesh, look.material);
    renderer->shadowCastingMode = DepthBufferShadowCastingModeFor(look.contributeToDepthBuffer);
    roots.push_back(root);
    meshes.push_back(mesh);
    // Raised last, when the shadow mode is set and the object recorded, so listeners see a
    // finished renderer.
    if (Time::IsPlaying() && look.shadowSource == ScattererShadowSource::StaticShadowMap) created.Raise(renderer);
}

void MergedOutput::ReleaseRoots(MergedRendererEvent& destroyed) {
    // The list is emptied before any event is raised, so a second release, even one from a
    // listener, finds nothing left to destroy.
    for (const Handle<SceneObject>& root : std::exchange(roots, {})) {
        if (!root) continue;
        const Handle<MeshRenderer> renderer = root->GetComponent<MeshRenderer>();
        // The look is not remembered, so listeners may also hear of a renderer that was never
        // announced to them.
        if (renderer && Time::IsPlaying()) destroyed.Raise(renderer);
        if (const Handle<MeshFilter> filter = root->GetComponent<MeshFilter>()) filter->sharedMesh = nullptr;
        Destroy(root);
    }
}

}  // namespace vantrel::Dorvan
