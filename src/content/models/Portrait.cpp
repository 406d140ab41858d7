#include "content/models/Portrait.h"

#include "content/models/ModelBuilder.h"
#include "engine/gfx/MeshData.h"

namespace vantrel {
namespace {

constexpr int kSupersampling = 2;
constexpr float kOutlineShare = 0.022f;  ///< of the picture's height
constexpr int kOutlineDirections = 12;
const Vec3 kToLight = Normalized(Vec3(-0.35f, 0.8f, -0.5f));

/// Twice the area of a triangle's shadow on the xy plane; negative when its corners run clockwise.
float Winding(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Flat-coloured triangles over a depth buffer.
class Raster {
public:
    explicit Raster(Vec2i size) : size(size), samples(static_cast<size_t>(size.x) * size.y) {}

    void Fill(Vec3 a, Vec3 b, Vec3 c, Color color) {
        const float area = Winding(a, b, c);
        if (area >= 0) return;
        const Vec2i low = glm::max(Vec2i(glm::min(a, glm::min(b, c))), Vec2i(0));
        const Vec2i high = glm::min(Vec2i(glm::max(a, glm::max(b, c))), size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 point = Vec2(x, y) + 0.5f;
                const Vec3 weights = Vec3(Winding(point, b, c), Winding(a, point, c), Winding(a, b, point)) / area;
                const float depth = dot(weights, Vec3(a.z, b.z, c.z));
                Sample& sample = samples[Index({x, y})];
                if (std::min({weights.x, weights.y, weights.z}) >= 0 && depth < sample.depth) sample = {color, depth};
            }
        }
    }

    /// Clear where nothing was drawn, and outside.
    Color At(Vec2i point) const {
        const bool inside = point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
        return inside ? samples[Index(point)].color : kClear;
    }

private:
    struct Sample {
        Color color;
        float depth = kInfinity;
    };

    size_t Index(Vec2i point) const { return static_cast<size_t>(point.y) * size.x + point.x; }

    Vec2i size;
    std::vector<Sample> samples;
};

Raster Rasterise(MeshData mesh, const Quat& view, Vec2i size, float margin) {
    mesh.Transform(TRS(kZero, view));
    const Bounds bounds = Bounds::Around(mesh.positions);
    const Vec2 fit = (Vec2(size) - 2 * margin) / Vec2(bounds.Size());
    const auto place = [&](uint32_t vertex) {
        return (mesh.positions[vertex] - bounds.center) * std::min(fit.x, fit.y) + Vec3(Vec2(size) / 2.0f, 0);
    };
    Raster raster(size);
    const std::vector<uint32_t> corners = mesh.AllTriangles();
    for (size_t i = 0; i < corners.size(); i += 3) {
        const float light = 0.8f + 0.26f * dot(mesh.normals[corners[i]], kToLight);
        raster.Fill(place(corners[i]), place(corners[i + 1]), place(corners[i + 2]),
                    mesh.colors[corners[i]].Scaled(light));
    }
    return raster;
}

}  // namespace

Bitmap DrawPortrait(const ModelBuilder& model, const Quat& view, Vec2i size, Color ink) {
    const float outline = kOutlineShare * static_cast<float>(size.y * kSupersampling);
    const Raster raster = Rasterise(model.ToMeshData(), view, size * kSupersampling, outline + kSupersampling);
    std::array<Vec2i, kOutlineDirections> around;
    for (int i = 0; i < kOutlineDirections; ++i) {
        around[i] = Vec2i(
            glm::round(AngleAxis(360.0f * static_cast<float>(i) / kOutlineDirections, kForward) * kRight * outline));
    }
    const auto outlined = [&](Vec2i point) {
        if (raster.At(point).a > 0) return raster.At(point);
        return std::ranges::any_of(around, [&](Vec2i step) { return raster.At(point + step).a > 0; })
                   ? ink
                   : ink.WithAlpha(0);
    };

    Bitmap picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Color sum;
            for (int i = 0; i < kSupersampling * kSupersampling; ++i) {
                sum = sum + outlined(Vec2i(x, y) * kSupersampling + Vec2i(i % kSupersampling, i / kSupersampling));
            }
            picture.SetPixel(x, y, sum * (1.0f / (kSupersampling * kSupersampling)));
        }
    }
    return picture;
}

}  // namespace vantrel
