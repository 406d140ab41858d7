// Resamples the generator's maps into the bundle's four images.
#include "dorvan/export/TerrainGLBExporter.h"
#include "engine/core/Jobs.h"

namespace vantrel::Dorvan {
namespace {

using ExportArea = TerrainGLBExporter::ExportArea;

/// An image whose outermost pixels lie exactly on the edges of the unit square; a single one lies in its middle.
Bitmap Paint(Vec2i size, TextureFormat format, const std::function<Color(const Vec2& share)>& colorAt) {
    constexpr size_t kRowsPerJob = 16;
    // Divides by count - 1 so that the first and last pixels land on 0 and 1: five pixels give 0,
    // 0.25, 0.5, 0.75 and 1. A count of one would divide by zero, hence the fixed 0.5.
    const auto share = [](int index, int count) {
        return count < 2 ? 0.5f : static_cast<float>(index) / static_cast<float>(count - 1);
    };
    Bitmap image(std::max(1, size.x), std::max(1, size.y), format);
    // Rows are shared out among jobs, so `colorAt` may run on several threads at once and must not
    // change shared state.
    Jobs::ParallelFor(static_cast<size_t>(image.Height()), kRowsPerJob, [&](size_t row) {
        const int y = static_cast<int>(row);
        for (int x = 0; x < image.Width(); ++x) {
            image.SetPixel(x, y, colorAt({share(x, image.Width()), share(y, image.Height())}));
        }
    });
    return image;
}

Color Sample(const Bitmap& image, const Vec2& uv) {
    return image.GetPixelBilinear(uv.x, uv.y);
}

Vec2 UvRange(const ExportArea& area) {
    // An area whose maximum lies below its minimum gets a range of zero instead of a negative one;
    // `UvAt` then yields `UvMin` for every share.
    return glm::max(area.UvMax - area.UvMin, 0.0f);
}

Vec2 UvAt(const ExportArea& area, const Vec2& share) {
    return area.UvMin + UvRange(area) * share;
}

Bitmap CropTexture(const Bitmap& detail, const ExportArea& area) {
    // Keeps about the detail map's own resolution: 0.3 of 1024 pixels is 307.2, so the crop
    // becomes 308 wide.
    const Vec2 size = UvRange(area) * Vec2(detail.Width(), detail.Height());
    return Paint({CeilToInt(size.x), CeilToInt(size.y)}, TextureFormat::RGBA8,
                 [&](const Vec2& share) { return Sample(detail, UvAt(area, share)); });
}

Bitmap BuildScatterDensityTexture(const Bitmap& sdf, int side) {
    // The map passed in is already cropped, so a share of the image serves directly as its UV.
    // RGB8 has no alpha, which is why `BuildScatterRoadTexture` writes that channel to an image of
    // its own.
    return Paint(Vec2i(side), TextureFormat::RGB8, [&](const Vec2& share) { return Sample(sdf, share); });
}

Bitmap BuildScatterRoadTexture(const Bitmap& sdf, int side) {
    return Paint(Vec2i(side), TextureFormat::RGB8, [&](const Vec2& share) {
        const float road = Sample(sdf, share).a;
        return Color(road, road, road);
    });
}

}  // namespace

TerrainGLBExporter::BundleImages TerrainGLBExporter::BuildImages(const CpuCaches& maps, const ExportArea& area) const {
    BundleImages images;
    if (maps.height && maps.normal) images.placement = BuildPlacementTexture(*maps.height, *maps.normal, area);
    if (maps.detail) {
        // The crop must come first, since both scatter images are sampled from it and so cover the
        // same area.
        images.sdf = CropTexture(*maps.detail, area);
        images.scatterDensity = BuildScatterDensityTexture(*images.sdf, scatterTextureResolution);
        images.scatterRoad = BuildScatterRoadTexture(*images.sdf, scatterTextureResolution);
    }
    return images;
}

Bitmap TerrainGLBExporter::BuildPlacementTexture(const Bitmap& heights, const Bitmap& normals,
                                                 const ExportArea& area) const {
    constexpr float kNarrowestRange = 1e-5f;
    const Vec2 range = UvRange(area);
    const int width = std::max(1, placementTextureResolution);
    // Gives the image the proportions of the area in UV: a range of 0.5 by 0.25 at width 512 makes
    // 256 rows. The lower limit on `range.x` keeps the division finite.
    const int height = RoundToInt(range.y / std::max(range.x, kNarrowestRange) * static_cast<float>(width));
    return Paint({width, height}, TextureFormat::RGB8, [&](const Vec2& share) {
        const Vec2 uv = UvAt(area, share);
        // Spreads the height over 16 bits, high byte in red and low byte in green. A height of
        // 0.25 becomes 16384, stored as 64 and 0; a reader gets it back as (red * 256 + green) /
        // 65535.
        const int height16 = RoundToInt(Clamp01(SampleHeightManualBilinear(heights, uv)) * UINT16_MAX);
        const uint8_t steepness = Color32(Sample(normals, uv)).g;
        return Color32(static_cast<uint8_t>(height16 >> 8), static_cast<uint8_t>(height16), steepness).ToColor();
    });
}

}  // namespace vantrel::Dorvan
