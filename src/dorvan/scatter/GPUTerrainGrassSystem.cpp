/*
 * Sows grass into GPU buffers, one batch for each active density volume, and draws it with
 * instance counts that stay on the GPU. Refresh only marks the grass dirty; OnLateFrame then runs
 * GenerateGrass, which creates each batch and sows it. After that, Render culls the sown records
 * into the batch's visible buffer for each game camera and submits an indirect draw, while
 * OfferShadows offers the uncut records. Both depend on the index counts that CreateBatch wrote,
 * so the blade mesh has to be settled before sowing.
 */
#include "dorvan/scatter/GPUTerrainGrassSystem.h"

#include "dorvan/scatter/GPUTerrainDensityVolume.h"
#include "dorvan/scatter/TerrainBinding.h"
#include "dorvan/terrain/GPUTerrainDetailPass.h"
#include "dorvan/terrain/GPUTerrainHeightPass.h"
#include "dorvan/terrain/TerrainMaps.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ComputeShader.h"

namespace vantrel::Dorvan {
namespace {

constexpr int kMinCapacity = 64;
constexpr float kCapacityMargin = 1.2f;
/// Where indirect draw arguments hold the instance count, bytes.
constexpr int kInstanceCountOffset = sizeof(uint32_t);

// The blade is one unit wide and high, with its root centred on the origin. The second texture
// coordinate runs from 0 at the root to 1 at the tip.
MeshData TriangleBlade() {
    MeshData blade;
    blade.positions = {{-0.5f, 0, 0}, {0.5f, 0, 0}, {0, 1, 0}};
    blade.uv[0] = {{0, 0}, {1, 0}, {0.5f, 1}};
    blade.Triangles() = {0, 1, 2};
    blade.RecalculateNormals();
    return blade;
}

Owned<ComputeBuffer> CreateArguments(int count) {
    return CreateOwned<ComputeBuffer>(count, static_cast<int>(sizeof(uint32_t)));
}

}  // namespace

// Three floats and one packed integer make 12 + 4 = 16 bytes. A change to GrassData has to be made
// in the kernels as well.
static_assert(GPUTerrainGrassSystem::STRIDE == 16, "The record must match the kernels'.");

void GPUTerrainGrassSystem::OnEnable() {
    FindGenerator();
    Camera::OnCull().Add(this, &GPUTerrainGrassSystem::Render);
    ShadowDraws::OnCollect.Add(this, &GPUTerrainGrassSystem::OfferShadows);
    ValidateMesh();
}

void GPUTerrainGrassSystem::OnLateFrame() {
    // Reading the transform's flag also clears it, so one move leads to one sowing.
    dirty |= std::exchange(transform().hasChanged, false);
    // The mark is cleared before the work: many requests in a frame cost one sowing, and one made
    // during the sowing survives until the next frame. A sowing that returns early has used up its
    // request.
    if (std::exchange(dirty, false)) GenerateGrass();
}

void GPUTerrainGrassSystem::OnDisable() {
    Camera::OnCull().Remove(this, &GPUTerrainGrassSystem::Render);
    ShadowDraws::OnCollect.Remove(this, &GPUTerrainGrassSystem::OfferShadows);
    // Each batch owns its buffers, so this gives up the GPU memory too.
    batches.clear();
}

void GPUTerrainGrassSystem::OnEdited() {
    // The clamped value is written back, so the field shows the spacing that is really used.
    spacing = Spacing();
    if (Time::IsPlaying()) return;
    FindGenerator();
    if (generator) {
        // Removing before adding keeps a single subscription, however often the component is
        // edited.
        generator->OnGenerationComplete.RemoveAll(this);
        generator->OnGenerationComplete.Add(this, &GPUTerrainGrassSystem::OnPipelineUpdated);
    }
    ValidateMesh();
    Refresh();
}

void GPUTerrainGrassSystem::OnPipelineUpdated(DirtyType flags) {
    // Only marks the grass, so several passes reporting in one frame still lead to one sowing.
    if (HasAny(flags, DirtyType::All)) Refresh();
}

void GPUTerrainGrassSystem::InitializeRuntime() {
    FindGenerator();
    // Comes before the sowing, because CreateBatch copies the blade's index count into the draw
    // arguments.
    ValidateMesh();
    GenerateGrass();
    Refresh();
}

void GPUTerrainGrassSystem::FindGenerator() {
    if (!generator) generator = object().GetComponentInParent<GPUTerrainGenerator>();
}

// An assigned mesh makes the built-in blade needless, and it is released. Otherwise the blade is
// built once and kept while it has its three vertices.
void GPUTerrainGrassSystem::ValidateMesh() {
    if (instanceMesh) {
        cachedMesh.Reset();
    } else if (!cachedMesh || cachedMesh->VertexCount() != 3) {
        cachedMesh = CreateOwned<Mesh>(TriangleBlade(), "ProceduralGrassBlade_Triangle");
    }
}

void GPUTerrainGrassSystem::GenerateGrass() {
    // Returning here leaves the present grass standing. The checks after the clear leave none.
    if (!computeShader || !generator || !generator->detailPass || !generator->heightPass) return;
    batches.clear();
    const GPUTerrainHeightPass& heightPass = *generator->heightPass;
    if (!heightPass.HasActiveGeometry() || !heightPass.HeightBase() || !heightPass.NormalBase()) return;
    if (!generator->detailPass->OutputTexture()) return;

    for (const auto& volume : object().GetComponentsInChildren<GPUTerrainDensityVolume>()) {
        if (!volume->object().IsActiveInHierarchy()) continue;
        GrassBatch& batch = batches.emplace_back(CreateBatch(volume));
        // Sowing uses worldBounds as the box to fill, so it must come before the bounds are
        // widened for culling. With a captureHeight of 100, the widening adds 25 both above and
        // below.
        Sow(batch);
        // Blades stand on the ground, which may lie above or below the volume.
        batch.worldBounds.extents.y += heightPass.captureHeight * 0.25f;
    }
}

GPUTerrainGrassSystem::GrassBatch GPUTerrainGrassSystem::CreateBatch(
    const Handle<GPUTerrainDensityVolume>& volume) const {
    const Bounds box = volume->GetWorldBounds();
    // One record for each cell of the footprint, plus the margin: 100 m by 100 m at a spacing of
    // 0.5 m is 40,000 cells and 48,000 records. At 200 m by 200 m the default limit cuts 192,000
    // to 100,000.
    const int wanted = CeilToInt(box.Size().x * box.Size().z / Square(Spacing()) * kCapacityMargin);
    // The minimum is applied last, so it wins even over a smaller maxInstancesPerVolume.
    const int capacity = std::max(std::min(wanted, maxInstancesPerVolume), kMinCapacity);
    GrassBatch batch{.volumeSettings = volume,
                     .sourceBuffer = CreateOwned<ComputeBuffer>(capacity, STRIDE),
                     .visibleBuffer = CreateOwned<ComputeBuffer>(capacity, STRIDE),
                     .sourceArgsBuffer = CreateArguments(5),
                     .argsBuffer = CreateArguments(5),
                     .cullDispatchBuffer = CreateArguments(3),
                     .worldBounds = box,
                     .instanceCount = capacity};
    // Index count, instance count and first index; the built-in triangle gives 3, 0, 0. The count
    // is filled in on the GPU later. A mesh swapped afterwards needs a new sowing, or the old
    // index range would be drawn.
    if (const Handle<Mesh> blade = BladeMesh(); blade && blade->SubMeshCount() > 0) {
        const std::array arguments{blade->IndexCount(0), 0, blade->IndexStart(0)};
        batch.sourceArgsBuffer->SetData(arguments);
        batch.argsBuffer->SetData(arguments);
    }
    return batch;
}

void GPUTerrainGrassSystem::Sow(const GrassBatch& batch) const {
    ComputeShader& shader = *computeShader;
    const Vec3 size = batch.worldBounds.Size();
    const int generate = shader.FindKernel("CSGenerate");
    BindTerrain(shader, generate, *generator, "_HeightRange");
    shader.SetVector("_GenBoundsMin", batch.worldBounds.Min());
    shader.SetVector("_GenBoundsSize", size);
    shader.SetVector("_ChannelWeights", batch.volumeSettings->ChannelWeights());
    shader.SetFloat("_BaseDensity", batch.volumeSettings->baseInfluence);
    shader.SetFloat("_Spacing", Spacing());
    shader.SetFloat("_Jitter", jitter);
    shader.SetFloat("_DensityThreshold", densityThreshold);
    shader.SetFloat("_MaxSteepness", maxSteepness);
    shader.SetFloat("_CullNoiseScale", cullNoiseScale);
    shader.SetFloat("_CullNoiseThreshold", cullNoiseThreshold);
    shader.SetFloat("_MaxInstanceCount", static_cast<float>(batch.instanceCount));
    shader.SetBuffer(generate, "_SourceBuffer", batch.sourceBuffer);
    // Rounded up so that a partly filled thread group at the edge still runs. A 100 m side at 0.5
    // m is 200 cells, which are then divided by kThreadGroupSide.
    shader.Dispatch(generate, CeilToInt(size.x / Spacing() / kThreadGroupSide),
                    CeilToInt(size.z / Spacing() / kThreadGroupSide));
    // Puts the number sown into element 1, four bytes in, without reading it back to the CPU.
    // CSSetupIndirect is handed these arguments next, so the copy must come first.
    batch.sourceBuffer->CopyCount(*batch.sourceArgsBuffer, kInstanceCountOffset);

    const int setUp = shader.FindKernel("CSSetupIndirect");
    shader.SetBuffer(setUp, "_ArgsBuffer", batch.sourceArgsBuffer);
    shader.SetBuffer(setUp, "_DispatchArgsBuffer", batch.cullDispatchBuffer);
    shader.Dispatch(setUp, 1);
}

void GPUTerrainGrassSystem::Render(Camera& camera) {
    if (!grassMaterial || !computeShader || !BladeMesh() || camera.cameraType != CameraType::Game) return;
    const Frustum frustum = camera.WorldFrustum();
    const Vec3 eye = camera.transform().Position();
    for (const GrassBatch& batch : batches) {
        // Both tests run on the CPU before any dispatch, so a rejected volume costs no GPU work.
        if (!IsInReach(batch, eye) || !frustum.Intersects(batch.worldBounds)) continue;
        // The visible buffer is shared by all cameras and overwritten here, so each culling is
        // followed directly by its own submission.
        Cull(batch, frustum, eye);
        camera.Submit(DrawOf(batch.visibleBuffer, batch.argsBuffer, eye), batch.worldBounds);
    }
}

// All that was sown casts, since the shadow of a blade that the camera culls may still be in view.
void GPUTerrainGrassSystem::OfferShadows(std::vector<ShadowDraws::Offer>& offers) const {
    // Reach is measured from the main camera, so without one no shadows are offered.
    if (!castShadows || !grassMaterial || !BladeMesh() || !Camera::Main()) return;
    const Vec3 eye = Camera::Main()->transform().Position();
    for (const GrassBatch& batch : batches) {
        if (!IsInReach(batch, eye)) continue;
        offers.push_back({DrawOf(batch.sourceBuffer, batch.sourceArgsBuffer, eye), batch.worldBounds});
    }
}

bool GPUTerrainGrassSystem::IsInReach(const GrassBatch& batch, const Vec3& eye) const {
    // Measured to the nearest point of the box, so a camera inside it is at distance 0. By default
    // the reach is 150 + 10 = 160 m, compared as squares to spare the root.
    return LengthSquared(batch.worldBounds.ClosestPoint(eye) - eye) <= Square(drawDistance + fadeRange);
}

DrawCall GPUTerrainGrassSystem::DrawOf(const Handle<ComputeBuffer>& records, const Handle<ComputeBuffer>& arguments,
                                       const Vec3& eye) const {
    DrawCall draw{
        .mesh = BladeMesh(), .material = grassMaterial, .instanceRecords = records, .indirectArguments = arguments};
    draw.properties.SetVector("_CameraPos", eye);
    BindLook(draw.properties);
    return draw;
}

void GPUTerrainGrassSystem::Cull(const GrassBatch& batch, const Frustum& frustum, const Vec3& eye) const {
    std::array<Vec4, 6> planes;
    std::ranges::transform(frustum.planes, planes.begin(),
                           [](const Plane& plane) { return Vec4(plane.normal, plane.distance); });

    ComputeShader& shader = *computeShader;
    const int kernel = shader.FindKernel("CSCull");
    // Without the reset, this camera's blades would be counted on top of those from the previous
    // culling.
    batch.visibleBuffer->SetCounterValue(0);
    shader.SetBuffer(kernel, "_ArgsBuffer", batch.sourceArgsBuffer);
    shader.SetBuffer(kernel, "_InputCullBuffer", batch.sourceBuffer);
    shader.SetBuffer(kernel, "_VisibleBuffer", batch.visibleBuffer);
    shader.SetFloat("_MaxInstanceCount", static_cast<float>(batch.instanceCount));
    shader.SetVector("_CameraPos", eye);
    // Culling reaches to the end of the fade, 160 m by default, whereas BindLook passes 150 under
    // the same name as the start of it. With 150 here, blades would vanish before they could
    // shrink.
    shader.SetFloat("_DrawDistance", drawDistance + fadeRange);
    shader.SetVectorArray("_CameraFrustumPlanes", planes);
    shader.DispatchIndirect(kernel, *batch.cullDispatchBuffer);
    // Has to follow the dispatch, since it copies the number of blades that the kernel let
    // through.
    batch.visibleBuffer->CopyCount(*batch.argsBuffer, kInstanceCountOffset);
}

void GPUTerrainGrassSystem::BindLook(PropertyBlock& properties) const {
    properties.SetColor("_HealthyColor", healthyColor);
    properties.SetColor("_DryColor", dryColor);
    properties.SetColor("_LightColor", lightColor);
    properties.SetFloat("_Ambient", ambientStrength);
    properties.SetFloat("_DrawDistance", drawDistance);
    properties.SetFloat("_FadeRange", fadeRange);
    properties.SetVector("_ScaleParams", Vec4(scaleRange, 0, 0));
    // White is the same everywhere, so the wind stays even when no noise is assigned.
    properties.SetTexture("_NoiseTex", windNoiseTexture ? windNoiseTexture : Texture2D::White());
    properties.SetFloat("_NoiseScale", windNoiseScale);
    properties.SetFloat("_WindSpeed", windSpeed);
    properties.SetFloat("_WindStrength", windStrength);
    // Normalized so that the direction's length does not add to windStrength: (3, 4) becomes (0.6,
    // 0.8).
    properties.SetVector("_WindDir", Vec4(Normalized(windDirection), 0, 0));
}

}  // namespace vantrel::Dorvan
