#include "content/models/Portrait.h"

#include "content/models/ModelBuilder.h"
#include "engine/core/Jobs.h"
#include "engine/gfx/MeshData.h"

namespace vantrel {
namespace {

constexpr int kSupersampling = 2;
constexpr float kOutlineShare = 0.022f;  ///< of the picture's height
constexpr int kOutlineDirections = 12;
const Vec3 kToLight = Normalized(Vec3(-0.35f, 0.8f, -0.5f));
/// The picture is painted in bands of this many rows at once.
constexpr int kBandRows = 32;

/// Twice the area of a triangle's shadow on the xy plane; negative when its corners run clockwise.
float Winding(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// `Winding(point, from, to)` as a function of the point: x * dx + y * dy + at0.
struct Edge {
    float dx, dy, at0;

    Edge(Vec2 from, Vec2 to) : dx(from.y - to.y), dy(to.x - from.x), at0(from.x * to.y - from.y * to.x) {}
    float At(Vec2 point) const { return point.x * dx + point.y * dy + at0; }
};

/// The columns of a row, within `columns`, that may lie inside all three edges, with one to spare on either side: the
/// pixels are still tested one by one.
Vec2i RowSpan(const std::array<Edge, 3>& edges, float rowY, Vec2i columns) {
    float from = static_cast<float>(columns.x), to = static_cast<float>(columns.y);
    for (const Edge& edge : edges) {
        const float rest = rowY * edge.dy + edge.at0;
        if (edge.dx == 0) {
            if (rest > 0) return {1, 0};
            continue;
        }
        // Where x * dx + rest is 0, less the half pixel to the pixel's centre.
        const float crossing = -rest / edge.dx - 0.5f;
        if (edge.dx > 0) {
            to = std::min(to, std::floor(crossing) + 1);
        } else {
            from = std::max(from, std::ceil(crossing) - 1);
        }
    }
    return from > to ? Vec2i(1, 0) : Vec2i(static_cast<int>(from), static_cast<int>(to));
}

/// Flat-coloured triangles over a depth buffer.
class Raster {
public:
    explicit Raster(Vec2i size) : size(size), samples(static_cast<size_t>(size.x) * size.y) {}

    /// Only the rows from `rows.x` to `rows.y`, so that bands of rows can be filled side by side.
    void Fill(Vec3 a, Vec3 b, Vec3 c, Color color, Vec2i rows) {
        const float area = Winding(a, b, c);
        if (area >= 0) return;
        const Vec2i low = glm::max(Vec2i(glm::min(a, glm::min(b, c))), Vec2i(0, rows.x));
        const Vec2i high = glm::min(Vec2i(glm::max(a, glm::max(b, c))), Vec2i(size.x - 1, rows.y));
        if (low.y > high.y) return;
        // A corner's weight is the winding of the triangle that a point makes with the other two, over the whole's.
        // With clockwise corners all three windings are negative inside.
        const std::array<Edge, 3> opposite = {Edge(b, c), Edge(c, a), Edge(a, b)};
        const Vec3 depths = Vec3(a.z, b.z, c.z) / area;
        for (int y = low.y; y <= high.y; ++y) {
            const Vec2i span = RowSpan(opposite, static_cast<float>(y) + 0.5f, {low.x, high.x});
            for (int x = span.x; x <= span.y; ++x) {
                const Vec2 point = Vec2(x, y) + 0.5f;
                const Vec3 windings(opposite[0].At(point), opposite[1].At(point), opposite[2].At(point));
                if (std::max({windings.x, windings.y, windings.z}) > 0) continue;
                const float depth = dot(windings, depths);
                Sample& sample = samples[Index({x, y})];
                if (depth < sample.depth) sample = {color, depth};
            }
        }
    }

    Vec2i Size() const { return size; }
    bool IsDrawn(Vec2i point) const { return samples[Index(point)].color.a > 0; }
    Color At(Vec2i point) const { return samples[Index(point)].color; }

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
    struct Face {
        std::array<Vec3, 3> corners;
        Color color;
    };
    std::vector<Face> faces;
    const std::vector<uint32_t> corners = mesh.AllTriangles();
    for (size_t i = 0; i < corners.size(); i += 3) {
        const float light = 0.8f + 0.26f * dot(mesh.normals[corners[i]], kToLight);
        faces.push_back(
            {{place(corners[i]), place(corners[i + 1]), place(corners[i + 2])}, mesh.colors[corners[i]].Scaled(light)});
    }
    Raster raster(size);
    const int bands = CeilToInt(static_cast<float>(size.y) / kBandRows);
    Jobs::ParallelFor(static_cast<size_t>(bands), 1, [&](size_t band) {
        const int top = static_cast<int>(band) * kBandRows;
        for (const auto& [at, color] : faces) raster.Fill(at[0], at[1], at[2], color, {top, top + kBandRows - 1});
    });
    return raster;
}

/// Where something was drawn, in a clear margin of `margin` samples all round, so that looking that far off a sample
/// needs no bounds.
class Coverage {
public:
    Coverage(const Raster& raster, int margin)
        : margin(margin),
          stride(raster.Size().x + 2 * margin),
          drawn(static_cast<size_t>(stride) * (raster.Size().y + 2 * margin)) {
        for (int y = 0; y < raster.Size().y; ++y) {
            for (int x = 0; x < raster.Size().x; ++x) drawn[Index({x, y})] = raster.IsDrawn({x, y});
        }
    }

    bool IsDrawn(Vec2i point) const { return drawn[Index(point)] != 0; }

private:
    size_t Index(Vec2i point) const { return static_cast<size_t>(point.y + margin) * stride + point.x + margin; }

    int margin;
    int stride;
    std::vector<uint8_t> drawn;
};

}  // namespace

Bitmap DrawPortrait(const ModelBuilder& model, const Quat& view, Vec2i size, Color ink) {
    const float outline = kOutlineShare * static_cast<float>(size.y * kSupersampling);
    const Raster raster = Rasterise(model.ToMeshData(), view, size * kSupersampling, outline + kSupersampling);
    std::array<Vec2i, kOutlineDirections> around;
    for (int i = 0; i < kOutlineDirections; ++i) {
        around[i] = Vec2i(
            glm::round(AngleAxis(360.0f * static_cast<float>(i) / kOutlineDirections, kForward) * kRight * outline));
    }
    const Coverage coverage(raster, CeilToInt(outline) + 1);
    const auto outlined = [&](Vec2i point) {
        if (coverage.IsDrawn(point)) return raster.At(point);
        return std::ranges::any_of(around, [&](Vec2i step) { return coverage.IsDrawn(point + step); })
                   ? ink
                   : ink.WithAlpha(0);
    };

    // Rows are painted side by side. The new picture shares its pixels with no other bitmap, so writing them never
    // copies them.
    Bitmap picture(size.x, size.y);
    Jobs::ParallelFor(static_cast<size_t>(size.y), kBandRows, [&](size_t row) {
        const int y = static_cast<int>(row);
        for (int x = 0; x < size.x; ++x) {
            Color sum;
            for (int i = 0; i < kSupersampling * kSupersampling; ++i) {
                sum = sum + outlined(Vec2i(x, y) * kSupersampling + Vec2i(i % kSupersampling, i / kSupersampling));
            }
            picture.SetPixel(x, y, sum * (1.0f / (kSupersampling * kSupersampling)));
        }
    });
    return picture;
}

}  // namespace vantrel
