/*
 * Builds the mesh of a picture: a plain quad, a partly filled one, a radial sector or nine slices
 * with borders of fixed proportions. BuildMesh picks the form, and straight fills are cut by
 * clipping quads against a window, with texture coordinates cut in the same proportion. Paint
 * passes the colour along with the mesh, so changing it alone needs no rebuild.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UIPainter.h"

namespace vantrel {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};

Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.Min() + rect.Size() * fraction;
}

Rect PartOf(const Rect& rect, const Rect& fraction) {
    return Rect::MinMax(PointIn(rect, fraction.Min()), PointIn(rect, fraction.Max()));
}

/// The largest rectangle of a shape that is centred inside `area`.
Rect FitInside(const Rect& area, Vec2 shape) {
    // The smaller ratio wins: a 2 x 1 shape in a 100 x 100 area gets min(50, 100) and becomes 100
    // x 50.
    const Vec2 half = 0.5f * shape * std::min(area.width / shape.x, area.height / shape.y);
    return Rect::MinMax(area.Center() - half, area.Center() + half);
}

bool IsRadial(FillMethod method) {
    return method == FillMethod::Clockwise || method == FillMethod::CounterClockwise;
}

/// The fraction of a rectangle that a straight fill leaves.
Rect FilledPart(FillMethod method, float amount) {
    switch (method) {
        case FillMethod::LeftToRight: return {0, 0, amount, 1};
        // Keeps the right end: an amount of 0.25 gives x from 0.75 to 1.
        case FillMethod::RightToLeft: return {1 - amount, 0, amount, 1};
        case FillMethod::BottomToTop: return {0, 0, 1, amount};
        case FillMethod::TopToBottom: return {0, 1 - amount, 1, amount};
        default: return kWhole;
    }
}

/// Adds what lies inside `window` of a quad.
void AddClippedQuad(UIMesh& mesh, const Rect& area, const Rect& uv, const Rect& window) {
    const Rect clipped = Rect::MinMax(glm::max(area.Min(), window.Min()), glm::min(area.Max(), window.Max()));
    if (clipped.width <= 0 || clipped.height <= 0) return;
    // The place within the uncut quad, so the picture is cropped and not squeezed.
    const auto fraction = [&](Vec2 point) { return (point - area.Min()) / area.Size(); };
    mesh.AddQuad(clipped, PartOf(uv, Rect::MinMax(fraction(clipped.Min()), fraction(clipped.Max()))));
}

/// A fan from the centre to the rectangle's edge, between two angles in degrees clockwise from the top.
void AddSector(UIMesh& mesh, const Rect& area, const Rect& uv, float from, float to) {
    const auto addVertex = [&](Vec2 fraction) {
        mesh.vertices.push_back({Vec3(PointIn(area, fraction), 0), kWhite, PointIn(uv, fraction)});
    };
    const auto addEdgeVertex = [&](float degrees) {
        const Vec2 direction(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad));
        // Dividing by the larger component pushes the point from the circle out to the square: 45
        // degrees gives (1, 1), the upper right corner.
        addVertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    addVertex(Vec2(0.5f));
    addEdgeVertex(from);
    // Begins at the first corner strictly after `from`: 0 gives 45, and 45 gives 135. Without
    // these vertices the fan would cut straight across the corners.
    for (float corner = std::floor((from + 45) / 90) * 90 + 45; corner < to; corner += 90) addEdgeVertex(corner);
    addEdgeVertex(to);
    // Vertex 0 is the centre, so the mesh has to be empty when the sector is added.
    for (uint32_t i = 2; i < mesh.vertices.size(); ++i) mesh.indices.insert(mesh.indices.end(), {0, i - 1, i});
}

void AddSlices(UIMesh& mesh, const Rect& area, const Sprite& sprite, float borderScale, const Rect& filledPart) {
    const auto lower = [](const Vec4& sides) { return Vec2(sides.x, sides.y); };
    const auto upper = [](const Vec4& sides) { return Vec2(sides.z, sides.w); };
    const Vec4 inner = sprite.border - sprite.overhang;
    // How often both borders fit along each axis; the lower bound avoids dividing by zero for a
    // sprite without borders.
    const Vec2 room = area.Size() / glm::max(lower(inner) + upper(inner), kMinDirectionLength);
    // Borders shrink on both axes alike when they do not fit: 20 + 20 in a width of 30 allows at
    // most 0.75.
    const float scale = std::min({borderScale, room.x, room.y});

    // The outer lines lie beyond the area by the overhang, the inner ones a border's width further
    // in from there.
    const std::array<Vec2, 4> lines = {area.Min() - lower(sprite.overhang) * scale, area.Min() + lower(inner) * scale,
                                       area.Max() - upper(inner) * scale, area.Max() + upper(sprite.overhang) * scale};
    // The same four lines as fractions of the sprite: a border of 16 in a size of 64 cuts at 0.25.
    const std::array<Vec2, 4> cuts = {Vec2(0), lower(sprite.border) / sprite.size,
                                      1.0f - upper(sprite.border) / sprite.size, Vec2(1)};
    // The fill is measured over the whole grid, overhang included, so it runs evenly across the
    // slices.
    const Rect window = PartOf(Rect::MinMax(lines.front(), lines.back()), filledPart);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect::MinMax({grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y});
            };
            AddClippedQuad(mesh, cell(lines), PartOf(sprite.uv, cell(cuts)), window);
        }
    }
}

}  // namespace

void Image::Paint(UIPainter& painter) {
    painter.UsePicture(material, sprite ? sprite->texture : nullptr);
    painter.AddMesh(Geometry(), color);
}

bool Image::ShapeChanged() const {
    return builtShape != static_cast<const ImageShape&>(*this);
}

void Image::BuildMesh(const Rect& area, UIMesh& target) {
    // Recorded even if nothing is built below, so an empty image is not taken for changed each
    // time.
    builtShape = *this;
    const float amount = type == ImageType::Simple ? 1 : Clamp01(fillAmount);
    if (!(area.width > 0 && area.height > 0 && amount > 0)) return;

    if (type == ImageType::Sliced && sprite) {
        // A radial method leaves the slices whole, as FilledPart returns the full rectangle for
        // it.
        AddSlices(target, area, *sprite, borderScale, FilledPart(fillMethod, amount));
        return;
    }
    const Rect fitted = sprite && preserveAspect ? FitInside(area, sprite->size) : area;
    const Rect uv = sprite ? sprite->uv : kWhole;
    if (type == ImageType::Filled && IsRadial(fillMethod)) {
        const float sweep = 360 * amount;
        // Sectors run clockwise, so a counterclockwise one starts a sweep earlier: a start of 90
        // with a quarter filled covers 0 to 90.
        const float from = Repeat(fillStartAngle, 360) - (fillMethod == FillMethod::Clockwise ? 0 : sweep);
        AddSector(target, fitted, uv, from, from + sweep);
    } else {
        // A simple image also ends here; its amount of 1 keeps the whole quad under every method.
        AddClippedQuad(target, fitted, uv, PartOf(fitted, FilledPart(fillMethod, amount)));
    }
}

}  // namespace vantrel
