/*
 * Answers height, normal and detail questions on the CPU from copies of the generator's textures.
 * SyncData fills the copies after a generation run, or takes a cached set, and the sampling
 * methods then work without touching the GPU. Each of them goes through Locate, which turns a
 * world position into texture coordinates or reports that there is no terrain. Copies may be
 * shared through the cache, so they are destroyed only through the call that spares managed ones.
 */
#include "dorvan/terrain/GPUTerrainSurfaceQuery.h"

#include "dorvan/terrain/GPUTerrainDetailPass.h"
#include "dorvan/terrain/GPUTerrainHeightPass.h"
#include "engine/core/Owned.h"
#include "engine/gfx/RenderTexture.h"

namespace vantrel::Dorvan {
namespace {

/// Heights are still answered this far outside the box, as a fraction of its size.
constexpr float kEdgeTolerance = 0.001f;

/// The copies clamp: repeating would blend the far side of the level into its edges.
void Replace(Handle<Texture2D>& copy, Bitmap pixels) {
    GPUTerrainSurfaceQueryCache::DestroyImmediateUnlessManaged(copy);
    copy = CreateOwned<Texture2D>(std::move(pixels)).Release();
    copy->wrapMode = WrapMode::Clamp;
}

}  // namespace

void GPUTerrainSurfaceQuery::OnEnable() {
    if (!generator) generator = GetComponent<GPUTerrainGenerator>();
    if (generator) generator->OnGenerationComplete.Add(this, &GPUTerrainSurfaceQuery::SyncData);
}

void GPUTerrainSurfaceQuery::OnDisable() {
    if (generator) generator->OnGenerationComplete.Remove(this, &GPUTerrainSurfaceQuery::SyncData);
    ReleaseMaps();
}

void GPUTerrainSurfaceQuery::SyncData(DirtyType flags) {
    if (!ChangesMaps(flags) || !generator || !generator->detailPass || !generator->heightPass) return;
    if (const auto cached = GPUTerrainSurfaceQueryCache::TryGet(ActiveCacheKey())) {
        // The present copies are let go before their handles are overwritten, as nothing here
        // could reach them afterwards.
        ReleaseMaps();
        maps = *cached;
        return;
    }

    const GPUTerrainHeightPass& heightPass = *generator->heightPass;
    // Without a height map nothing has been replaced yet, so the earlier copies go on answering.
    if (!heightPass.HeightBase() || !heightPass.HeightBase()->IsCreated()) return;
    Replace(maps.heightBaseCpuCache, heightPass.HeightBase()->ReadPixels());
    // The second copy is made from pixels already on the CPU, which saves another wait for the
    // GPU.
    Replace(maps.heightModifiedCpuCache, maps.heightBaseCpuCache->Pixels());
    if (const auto normals = heightPass.NormalBase()) Replace(maps.normalModifiedCpuCache, normals->ReadPixels());
    if (const auto detail = generator->detailPass->OutputTexture()) Replace(maps.detailCpuCache, detail->ReadPixels());
    maps.boundsMin = generator->WorldBounds().Min();
    maps.boundsSize = generator->boundsSize;
    maps.heightScale = heightPass.captureHeight;
    // Stored last, so whoever adopts the set gets the bounds and scale that belong to its
    // textures.
    GPUTerrainSurfaceQueryCache::Store(ActiveCacheKey(), maps);
}

bool GPUTerrainSurfaceQuery::SamplePlacementData(const Vec3& worldPos, float& height, Vec3& normal) const {
    const std::optional<Vec2> uv = Locate(worldPos, kEdgeTolerance);
    height = uv ? HeightAt(*uv) : worldPos.y;
    normal = kUp;
    if (uv && maps.normalModifiedCpuCache) {
        // Colour channels hold 0..1 and directions need -1..1, so (0.5, 1, 0.5) becomes (0, 1, 0),
        // straight up. Blending between pixels shortens the vector, hence the normalising.
        normal = Normalized(maps.normalModifiedCpuCache->GetPixelBilinear(uv->x, uv->y).Rgb() * 2.0f - kOne);
    }
    return uv.has_value();
}

Color GPUTerrainSurfaceQuery::GetDetailAtPosition(const Vec3& worldPos) const {
    const std::optional<Vec2> uv = Locate(worldPos, 0);
    return uv && maps.detailCpuCache ? maps.detailCpuCache->GetPixelBilinear(uv->x, uv->y) : kNoDetail;
}

float GPUTerrainSurfaceQuery::GetUnmodifiedHeightAtPosition(const Vec3& worldPos) const {
    const std::optional<Vec2> uv = Locate(worldPos, kEdgeTolerance);
    return uv ? HeightAt(*uv) : kNoHeight;
}

std::optional<Vec2> GPUTerrainSurfaceQuery::Locate(const Vec3& worldPos, float tolerance) const {
    // The size checks also keep the divisions below from dividing by zero.
    if (!maps.heightBaseCpuCache || maps.boundsSize.x <= 0 || maps.boundsSize.z <= 0) return std::nullopt;
    const Vec3 offset = worldPos - maps.boundsMin;
    const Vec2 uv(offset.x / maps.boundsSize.x, offset.z / maps.boundsSize.z);
    // With a box from x = -100 and 200 wide, x = 100.1 gives 1.0005, which a tolerance of 0.001
    // accepts and the clamp makes 1. At x = 100.3 the result is 1.0015, which is outside.
    const auto inside = [tolerance](float t) { return t >= -tolerance && t <= 1 + tolerance; };
    if (!inside(uv.x) || !inside(uv.y)) return std::nullopt;
    return glm::clamp(uv, 0.0f, 1.0f);
}

float GPUTerrainSurfaceQuery::HeightAt(Vec2 uv) const {
    // Needs the base height copy, which Locate has checked for. With a box floor of 10, a red
    // value of 0.25 and a scale of 40, the height is 10 + 0.25 * 40 = 20.
    return maps.boundsMin.y + maps.heightBaseCpuCache->GetPixelBilinear(uv.x, uv.y).r * maps.heightScale;
}

void GPUTerrainSurfaceQuery::ReleaseMaps() {
    for (Handle<Texture2D>* copy :
         {&maps.detailCpuCache, &maps.heightBaseCpuCache, &maps.heightModifiedCpuCache, &maps.normalModifiedCpuCache}) {
        GPUTerrainSurfaceQueryCache::DestroyImmediateUnlessManaged(*copy);
    }
}

}  // namespace vantrel::Dorvan
