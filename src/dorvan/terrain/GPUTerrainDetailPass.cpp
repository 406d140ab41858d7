/*
 * Draws the shapes of four lists of layers into one texture, each list into its own colour
 * channel. A request is answered from the cache if it can be; otherwise the layers gather their
 * shapes, the map is rendered, and the result is stored for later requests. Separately, the pass
 * listens to its layers, so that a change in their shapes triggers an update.
 */
#include "dorvan/terrain/GPUTerrainDetailPass.h"

#include "dorvan/cache/TerrainMapCaches.h"
#include "dorvan/terrain/GPUTerrainPathLayer.h"
#include "dorvan/terrain/GPUTerrainStampLayer.h"
#include "dorvan/terrain/TerrainMaps.h"
#include "engine/gfx/CommandList.h"

namespace vantrel::Dorvan {
namespace {

/// One instanced draw for each of the layers that is a `Kind` and has shapes.
template <class Kind>
void RecordLayers(CommandList& commands, const GPUTerrainDetailPass::Layers& layers, const Handle<Material>& material,
                  DrawCall draw) {
    if (!material) return;
    // `draw` is this call's own copy, so the material and shapes set here don't carry over from
    // the paths to the stamps.
    draw.material = material;
    for (const Handle<GPUTerrainDetailLayer>& listed : layers) {
        // The cast gives nothing for a layer of the other kind, which is left to the other call.
        const Handle<Kind> layer = listed.As<Kind>();
        if (!layer || layer->muteLayer || !layer->GetBuffer()) continue;
        layer->BindShapes(draw.properties);
        draw.instanceRecords = layer->GetBuffer();
        // The count comes from the layer, as the buffer may be larger: one grown for 100 shapes
        // that now holds 30 must draw 30.
        draw.instanceCount = layer->ShapeCount();
        commands.Draw(draw);
    }
}

}  // namespace

Handle<RenderTexture> GPUTerrainDetailPass::Execute(const Vec3& center, const Vec3& size) {
    const Vec2i mapSize = MapSizeFor(size, resolutionDensity, maxTextureSize);
    if (const auto entry = GPUTerrainDetailPassCache::TryGet(ActiveCacheKey(), mapSize)) {
        // The pass lets go of its present texture before it takes up the cached one. The layers
        // collect nothing on this path.
        ReleaseTexture();
        outputTexture = entry->outputTexture;
        return outputTexture;
    }

    EnsureTexture(mapSize);
    // This has to precede `Render`, which reads the buffers and shape counts that it fills.
    for (const auto& layer : AllLayers()) layer->CollectData(center);
    Render(Bounds::CenterSize(center, size));
    GPUTerrainDetailPassCache::Store(ActiveCacheKey(), {outputTexture});
    return outputTexture;
}

void GPUTerrainDetailPass::EnsureTexture(Vec2i mapSize) {
    if (IsMapUsable(outputTexture, mapSize)) return;
    ReleaseTexture();
    outputTexture = CreateOwned<RenderTexture>(RenderTextureDesc{mapSize.x, mapSize.y}, "Detail_SDF").Release();
    outputTexture->Create();
}

void GPUTerrainDetailPass::Render(const Bounds& box) const {
    if (!quadMesh) return;
    CommandList commands("DetailPass");
    commands.SetRenderTarget(OutputTexture());
    commands.ClearRenderTarget(kClear);

    const auto recordChannel = [&](const Layers& layers, const Vec4& mask) {
        DrawCall draw{.mesh = quadMesh};
        draw.properties.SetVector("_ChannelMask", mask);
        // The map lies in the xz plane, so the box's height is left out.
        draw.properties.SetVector("_PlaneData", Vec4(box.extents.x, box.extents.z, box.center.x, box.center.z));
        RecordLayers<GPUTerrainPathLayer>(commands, layers, lineMaterial, draw);
        RecordLayers<GPUTerrainStampLayer>(commands, layers, stampMaterial, draw);
    };
    // The target is cleared once, before these four, so that each channel adds to what the earlier
    // ones drew.
    recordChannel(redChannel, {1, 0, 0, 0});
    recordChannel(greenChannel, {0, 1, 0, 0});
    recordChannel(blueChannel, {0, 0, 1, 0});
    recordChannel(alphaChannel, {0, 0, 0, 1});
    commands.Execute();
}

void GPUTerrainDetailPass::OnDisable() {
    Unsubscribe();
    ReleaseTexture();
}

void GPUTerrainDetailPass::OnEdited() {
    // An edit may have changed the lists, so the subscriptions are rebuilt before the update.
    Subscribe();
    TriggerUpdate();
}

GPUTerrainDetailPass::Layers GPUTerrainDetailPass::AllLayers() const {
    Layers layers;
    // A layer listed in two channels appears twice in the result.
    for (const Layers* channel : {&redChannel, &greenChannel, &blueChannel, &alphaChannel}) {
        std::ranges::copy_if(*channel, std::back_inserter(layers), [](const auto& layer) { return bool(layer); });
    }
    return layers;
}

void GPUTerrainDetailPass::Subscribe() {
    // Works from the remembered list, since the authored ones may no longer name a layer that
    // still holds a handler.
    Unsubscribe();
    subscribedLayers = AllLayers();
    for (const auto& layer : subscribedLayers) {
        // Removing first leaves a layer that is listed twice with one handler, so that a change
        // triggers one update.
        layer->OnLayerDataUpdated.RemoveAll(this);
        layer->OnLayerDataUpdated.Add(this, &GPUTerrainDetailPass::TriggerUpdate);
    }
}

void GPUTerrainDetailPass::Unsubscribe() {
    for (const auto& layer : subscribedLayers) {
        // A layer may have been destroyed since it was subscribed to.
        if (layer) layer->OnLayerDataUpdated.RemoveAll(this);
    }
    subscribedLayers.clear();
}

void GPUTerrainDetailPass::ReleaseTexture() {
    // The texture may belong to the cache, so the cache decides whether it is destroyed.
    GPUTerrainDetailPassCache::DestroyUnlessManaged(outputTexture);
}

}  // namespace vantrel::Dorvan
