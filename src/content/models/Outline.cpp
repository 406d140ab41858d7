/*
 * Makes flat outlines and turns them into inset copies, rings in space and triangles. An outline
 * is a bare list of corners whose last joins its first, so the loops wrap their indices with a
 * modulo. `Inset` and `Triangulate` take either winding because they read the sign of `SignedArea`
 * first.
 */
#include "content/models/Outline.h"

#include <algorithm>
#include <cmath>

#include "dorvan/paths/MathUtility.h"

namespace vantrel::Outlines {
namespace {

using Dorvan::Utility::MathUtility::PointInTriangle;
using Dorvan::Utility::MathUtility::SideOfLine;

/// Keeps the tip of a very sharp corner from shooting through the far side when it is inset.
constexpr float kLeastMitre = 0.25f;

// `turns` counts whole turns anticlockwise from +x, so 0.25 points up and -0.25 down.
Vec2 OnCircle(float radius, float turns) {
    const float angle = glm::radians(360 * turns);
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
}

// The direction of travel turned a quarter anticlockwise: going along +x gives +y.
Vec2 LeftOf(Vec2 from, Vec2 to) {
    return Normalized(Vec2(from.y - to.y, to.x - from.x));
}

}  // namespace

Outline Rectangle(Vec2 size, float bevel) {
    const float x = size.x / 2, y = size.y / 2;
    if (bevel <= 0) return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    // A cut can't pass the middle of a side. At that limit corners coincide: size 2 by 1 with
    // bevel 0.8 is cut by 0.5, and both corners on the right become (1, 0). `Triangulate` drops
    // such doubles.
    const float cut = std::min({bevel, x, y});
    return {{cut - x, -y}, {x - cut, -y}, {x, cut - y},  {x, y - cut},
            {x - cut, y},  {cut - x, y},  {-x, y - cut}, {-x, cut - y}};
}

Outline Circle(float radius, int sides) {
    Outline outline;
    // The half step puts the first and last corners on either side of straight down, which makes
    // the bottom flat.
    for (int i = 0; i < sides; ++i) outline.push_back(OnCircle(radius, (i + 0.5f) / sides - 0.25f));
    return outline;
}

Outline Star(float outerRadius, float innerRadius, int tips) {
    Outline outline;
    for (int i = 0; i < 2 * tips; ++i) {
        outline.push_back(OnCircle(i % 2 == 0 ? outerRadius : innerRadius, 0.25f + i * 0.5f / tips));
    }
    return outline;
}

float SignedArea(const Outline& outline) {
    float doubled = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Twice the signed area of the triangle between the origin and this side; what lies
        // outside the outline cancels out.
        doubled += a.x * b.y - a.y * b.x;
    }
    return doubled / 2;
}

Outline Inset(const Outline& outline, float distance) {
    // The inside is on the left of anticlockwise sides and on the right of clockwise ones.
    const float leftwards = SignedArea(outline) > 0 ? distance : -distance;
    const std::size_t count = outline.size();
    Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        // Adding `count` first keeps the unsigned index from wrapping below zero at corner 0.
        const Vec2 before = LeftOf(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = LeftOf(outline[i], outline[(i + 1) % count]);
        // Moves the corner so that both sides shift by `distance`. On a straight run the normals
        // agree and 2n / 2 gives n; at a right angle the corner moves by the full distance along
        // both.
        inset.push_back(outline[i] + (before + after) * (leftwards / std::max(1 + dot(before, after), kLeastMitre)));
    }
    return inset;
}

std::vector<Vec3> AtDepth(const Outline& outline, float z, Vec2 offset) {
    std::vector<Vec3> ring;
    for (Vec2 corner : outline) ring.emplace_back(corner + offset, z);
    return ring;
}

std::vector<Vec3> AtHeight(const Outline& outline, float y, Vec2 offset) {
    std::vector<Vec3> ring;
    for (Vec2 corner : outline) ring.emplace_back(corner.x + offset.x, y, corner.y + offset.y);
    return ring;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    const int winding = SignedArea(outline) > 0 ? 1 : -1;
    std::vector<int> left;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // A side without length would leave a corner that can't be an ear. The indices kept still
        // refer to the full outline.
        if (outline[i] != outline[(i + 1) % outline.size()]) left.push_back(static_cast<int>(i));
    }

    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<int, 3>& corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        // An ear bends the way the outline winds and holds no other remaining corner. Points are
        // compared by position, so a corner that merely touches the triangle's own doesn't block
        // it.
        return SideOfLine(a, b, c) == winding && std::ranges::none_of(left, [&](int other) {
                   const Vec2 point = outline[other];
                   return point != a && point != b && point != c && PointInTriangle(a, b, c, point);
               });
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        std::size_t ear = 0;
        while (ear < left.size() && !isEar(cornerAt(ear))) ++ear;
        if (ear == left.size()) break;  // what remains has no area
        triangles.push_back(cornerAt(ear));
        // Cutting an ear removes one corner, so a square yields two triangles before the loop
        // ends.
        left.erase(left.begin() + ear);
    }
    return triangles;
}

}  // namespace vantrel::Outlines
