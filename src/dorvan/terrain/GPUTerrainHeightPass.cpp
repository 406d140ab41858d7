/*
 * Draws stamp meshes from straight above into a height map, blurs it through a pyramid of smaller
 * copies and derives a normal map from the result. Execute first looks for cached maps of the
 * right size; on a miss it makes the textures, finds the part of the box that stamps cover,
 * renders through one command list and stores the result. A stamp change only raises
 * OnPassUpdated, and a listener has to call Execute. The maps may belong to the cache, so they are
 * released through it.
 */
#include "dorvan/terrain/GPUTerrainHeightPass.h"

#include "dorvan/cache/TerrainMapCaches.h"
#include "dorvan/terrain/TerrainMaps.h"
#include "engine/gfx/CommandList.h"
#include "engine/gfx/MeshRenderer.h"

namespace vantrel::Dorvan {
namespace {

constexpr int kMaxBlurIterations = 8;
constexpr int kNormalSampleDistance = 2;  ///< texels
// The up normal (0, 1, 0) as (n + 1) / 2.
constexpr Color kEncodedUp{0.5f, 1, 0.5f};

/// Looks straight down from above the box, with world +z up in the image.
Mat4 TopDownView(const Bounds& box) {
    const Vec3 eye = box.center + kUp * (box.extents.y + 1);
    return glm::inverse(TRS(eye, Euler(90, 0, 0)));
}

/// Fits the image to the box. The height shader writes a depth of its own.
Mat4 TopDownProjection(const Bounds& box) {
    // A half-width of 50 m gives a scale of 0.02, so x = 50 lands on the image's edge at 1. World
    // z takes the second slot because the view has turned it to image up.
    return TRS(kZero, kIdentity, {1 / box.extents.x, 1 / box.extents.z, 0});
}

Handle<RenderTexture> CreateMap(const RenderTextureDesc& description, std::string name, FilterMode filter) {
    Handle<RenderTexture> map = CreateOwned<RenderTexture>(description, std::move(name)).Release();
    map->filterMode = filter;
    return map;
}

/// One level of the blur pyramid.
struct Mip {
    // Sides halve and round down but stop at 1: 100 texels become 50, 25, 12, and a strip one
    // texel wide stays valid.
    Mip(const RenderTexture& base, int level)
        : name(fmt::format("_HB_Mip{}", level)),
          description{std::max(1, base.Width() >> level), std::max(1, base.Height() >> level), base.Format()} {}

    PropertyId name;
    RenderTextureDesc description;
};

void RecordResample(CommandList& commands, const Handle<ComputeShader>& shader, std::string_view kernelName,
                    const Mip& from, const Mip& to) {
    const int kernel = shader->FindKernel(kernelName);
    // Despite the name this is one over the source's size, the step of one texel in texture
    // coordinates.
    commands.SetComputeValue(shader, "_InputSize",
                             Vec4(1.0f / Vec2(from.description.width, from.description.height), 0, 0));
    commands.SetComputeTexture(shader, kernel, "InputTex", from.name);
    commands.SetComputeTexture(shader, kernel, "OutputTex", to.name);
    commands.Dispatch(shader, kernel, ThreadGroupsFor(to.description.width), ThreadGroupsFor(to.description.height));
}

}  // namespace

void GPUTerrainHeightPass::OnEnable() {
    HeightmapStamp::OnStampUpdated.Add(this, &GPUTerrainHeightPass::OnStampChanged);
}

void GPUTerrainHeightPass::OnStart() {
    if (!Time::IsPlaying()) return;
    for (const Handle<HeightmapStamp>& stamp : stamps) {
        if (!stamp) continue;
        const Handle<Renderer> renderer =
            stamp->meshRenderer ? Handle<Renderer>(stamp->meshRenderer) : stamp->GetComponent<Renderer>();
        // Hiding the renderer does not take the stamp off the map: RecordStamps draws the mesh
        // itself.
        if (renderer) renderer->SetEnabled(false);
    }
}

void GPUTerrainHeightPass::OnDisable() {
    Cleanup();
    HeightmapStamp::OnStampUpdated.Remove(this, &GPUTerrainHeightPass::OnStampChanged);
}

void GPUTerrainHeightPass::OnStampChanged(Handle<HeightmapStamp> stamp) {
    // The event is shared by all stamps, so those of other passes are filtered out here.
    if (std::ranges::count(stamps, stamp) > 0) TriggerUpdate();
}

void GPUTerrainHeightPass::Execute(const Vec3& center, const Vec3& size) {
    captureHeight = size.y;
    // The defaults give 4096 / 100 = 40.96 texels a metre, so a 50 m side asks for 2048. A
    // dimension of 0 or less falls back to one texel a metre.
    const float texelsPerMetre = maxWorldDimension > 0 ? static_cast<float>(hardTextureLimit) / maxWorldDimension : 1;
    const Vec2i mapSize = MapSizeFor(size, texelsPerMetre, hardTextureLimit);
    if (TryAdoptFromCache(mapSize)) return;

    const Bounds box = Bounds::CenterSize(center, size);
    EnsureResources(mapSize);
    CalculateActiveBounds(box);
    Render(box);
    GPUTerrainHeightPassCache::Store(ActiveCacheKey(),
                                     {heightBase, normalBase, calculatedBounds, hasActiveGeometry, captureHeight});
}

bool GPUTerrainHeightPass::TryAdoptFromCache(Vec2i mapSize) {
    const auto entry = GPUTerrainHeightPassCache::TryGet(ActiveCacheKey(), mapSize);
    if (!entry) return false;
    ReleaseMaps();
    heightBase = entry->heightBase;
    normalBase = entry->normalBase;
    calculatedBounds = entry->calculatedBounds;
    hasActiveGeometry = entry->hasActiveGeometry;
    // The stored heights are fractions of this range, so it has to come from the same entry as the
    // map.
    captureHeight = entry->captureHeight;
    return true;
}

void GPUTerrainHeightPass::EnsureResources(Vec2i mapSize) {
    if (!depthMaterial) {
        const Handle<Shader> shader = depthShader ? depthShader : Shader::Find("Dorvan/HeightmapDepth");
        if (shader) depthMaterial = CreateOwned<Material>(shader);
    }
    // If either map does not fit, both are made again, which keeps them the same size.
    if (IsMapUsable(heightBase, mapSize) && IsMapUsable(normalBase, mapSize)) return;
    ReleaseMaps();
    heightBase = CreateMap({mapSize.x, mapSize.y, TextureFormat::RFloat, 24}, "HeightBase", FilterMode::Point);
    normalBase = CreateMap({mapSize.x, mapSize.y, TextureFormat::RGBA8}, "NormalBase", FilterMode::Bilinear);
}

void GPUTerrainHeightPass::CalculateActiveBounds(const Bounds& box) {
    // Starting inside out lets the first stamp set the range; with no stamps min stays above max.
    Vec3 min(kInfinity);
    Vec3 max(-kInfinity);
    for (const Handle<HeightmapStamp>& stamp : stamps) {
        if (!stamp || !stamp->meshRenderer) continue;
        const Bounds covered = stamp->meshRenderer->WorldBounds();
        min = glm::min(min, covered.Min());
        max = glm::max(max, covered.Max());
    }
    min = glm::max(min, box.Min());
    max = glm::min(max, box.Max());

    // Clamping leaves min beyond max when the stamps miss the box: stamps at x 60..80 against a
    // box ending at 50 give 60 and 50. Merely touching the edge counts as no coverage.
    hasActiveGeometry = min.x < max.x && min.z < max.z;
    calculatedBounds = {box.center, kZero};
    if (!hasActiveGeometry) return;
    calculatedBounds = Bounds::MinMax(min, max);
    // Height comes from the box, not the stamps, because map values are measured over the whole of
    // it.
    calculatedBounds.center.y = box.center.y;
    calculatedBounds.extents.y = box.extents.y;
}

void GPUTerrainHeightPass::Render(const Bounds& box) {
    CommandList commands("HeightPass");
    commands.SetRenderTarget(HeightBase());
    commands.ClearRenderTarget(kBlack);
    RecordStamps(commands, box);
    // Normals come after the blur so that they match the smoothed heights.
    if (computeShader) {
        RecordBlur(commands);
        RecordNormals(commands, box.Size());
    } else {
        commands.SetRenderTarget(NormalBase());
        commands.ClearRenderTarget(kEncodedUp);
    }
    commands.Execute();
    // Only the stamps needed it, and it is as large as the map.
    HeightBase()->ReleaseDepthBuffer();
}

void GPUTerrainHeightPass::RecordStamps(CommandList& commands, const Bounds& box) const {
    // The projection divides by both extents, so a box without width or depth leaves the map
    // cleared to 0.
    if (!depthMaterial || box.extents.x <= 0 || box.extents.z <= 0) return;
    depthMaterial->SetFloat("_CaptureMinY", box.Min().y);
    depthMaterial->SetFloat("_CaptureRange", captureHeight);
    commands.SetViewProjection(TopDownView(box), TopDownProjection(box));
    for (const Handle<HeightmapStamp>& stamp : stamps) {
        if (!stamp || !stamp->CurrentMesh()) continue;
        // The mode's number is the shader pass index, so the enum's order and the shader's passes
        // have to stay in step.
        commands.Draw({.mesh = stamp->CurrentMesh(),
                       .material = depthMaterial,
                       .matrix = stamp->transform().LocalToWorld(),
                       .pass = static_cast<int>(stamp->mode)});
    }
}

void GPUTerrainHeightPass::RecordBlur(CommandList& commands) const {
    // Depth 4 on a 4096-texel side uses 4096, 2048, 1024, 512 and 256. With 0 or less the heights
    // stay as drawn.
    const int depth = std::min(blurIterations, kMaxBlurIterations);
    if (depth < 1) return;
    const auto mip = [this](int level) { return Mip(*heightBase, level); };

    commands.GetTemporary(mip(0).name, mip(0).description, FilterMode::Point);
    commands.Blit(HeightBase(), mip(0).name);
    for (int level = 1; level <= depth; ++level) {
        commands.GetTemporary(mip(level).name, mip(level).description, FilterMode::Point);
        RecordResample(commands, computeShader, "Downsample", mip(level - 1), mip(level));
    }
    // Works back from the smallest copy to level 0; a level is freed once the next larger one has
    // been written from it.
    for (int level = depth; level >= 1; --level) {
        RecordResample(commands, computeShader, "Upsample", mip(level), mip(level - 1));
        commands.ReleaseTemporary(mip(level).name, true);
    }
    commands.Blit(mip(0).name, HeightBase());
    // The map is made once a level: its pyramid would only wait in the pool, at the height of the level's build.
    commands.ReleaseTemporary(mip(0).name, true);
}

void GPUTerrainHeightPass::RecordNormals(CommandList& commands, const Vec3& size) const {
    const int kernel = computeShader->FindKernel("GenerateNormals");
    const Vec2 texels(heightBase->Width(), heightBase->Height());
    commands.SetComputeValue(computeShader, "_TexelSize", Vec4(1.0f / texels, texels));
    commands.SetComputeValue(computeShader, "_WorldSize", Vec4(size, 0));
    commands.SetComputeValue(computeShader, "_HeightScale", captureHeight);
    commands.SetComputeValue(computeShader, "_NormalSampleDist", kNormalSampleDistance);
    commands.SetComputeTexture(computeShader, kernel, "HeightMap", HeightBase());
    commands.SetComputeTexture(computeShader, kernel, "NormalMap", NormalBase());
    commands.Dispatch(computeShader, kernel, ThreadGroupsFor(heightBase->Width()),
                      ThreadGroupsFor(heightBase->Height()));
}

void GPUTerrainHeightPass::ReleaseMaps() {
    GPUTerrainHeightPassCache::DestroyImmediateUnlessManaged(heightBase);
    GPUTerrainHeightPassCache::DestroyImmediateUnlessManaged(normalBase);
}

void GPUTerrainHeightPass::Cleanup() {
    depthMaterial.Reset();
    ReleaseMaps();
}

}  // namespace vantrel::Dorvan
