/*
 * Draws the walls, roofs, openings and lattice legs that the building models share, each from a
 * few measurements and in the space of the pen it is given.
 */
#include "content/models/BuildingParts.h"

namespace vantrel::BuildingParts {

void DrawWalls(const ModelBuilder& pen, const std::vector<Vec2>& half, float depth) {
    Outline gable{{half.front().x, -kFoundation}};
    gable.insert(gable.end(), half.begin(), half.end());
    // Starts one before the last corner, so the ridge isn't doubled: two gable corners and the
    // foundation's make five in all.
    for (std::size_t i = gable.size() - 1; i-- > 0;) gable.push_back(gable[i] * Vec2(-1, 1));
    pen.Extrude(gable, depth);
}

void DrawRoof(const ModelBuilder& pen, const std::vector<Vec2>& half, float depth, float thickness) {
    constexpr float kOverhang = 0.8f;
    std::vector<Vec2> underside = half;
    underside.front() += glm::normalize(half[0] - half[1]) * kOverhang;
    Outline slope = underside;
    // The top side is pushed outwards too, except at x = 0, where it has to stay on the mirror
    // plane to meet the other half.
    for (auto corner = underside.rbegin(); corner != underside.rend(); ++corner)
        slope.push_back(*corner + Vec2(corner->x > 0 ? thickness / 2 : 0, thickness));
    pen.MirroredX().Extrude(slope, depth + 2 * kOverhang);
}

void DrawOpening(const ModelBuilder& pen, Vec2 size, Color fill) {
    constexpr float kFrame = 0.18f, kLift = 0.06f;
    // Frame and fill are lifted off the wall by different amounts, so that neither flickers
    // against what lies behind it.
    pen.Painted(kTrim).At({0, 0, -kLift}).Decal(Outlines::Rectangle(size + 2 * kFrame));
    pen.Painted(fill).At({0, 0, -2 * kLift}).Decal(Outlines::Rectangle(size));
}

void DrawLattice(const ModelBuilder& pen, float footWidth, float topWidth, float height, int storeys, float thickness) {
    const auto corner = [&](int storey, float side) {
        const float share = static_cast<float>(storey) / static_cast<float>(storeys);
        const float width = Lerp(footWidth, topWidth, share);
        return Vec3(side * width, Lerp(-1.0f, height, share), width);
    };
    const ModelBuilder sides = pen.Radial(4);
    sides.Tube({corner(0, 1), corner(storeys, 1)}, thickness, 3);
    // The braces change sides with each storey and so form a zigzag, which the radial pen repeats
    // on the other three faces.
    for (int storey = 0; storey < storeys; ++storey) {
        const float side = storey % 2 == 0 ? 1 : -1;
        sides.Tube({corner(storey, side), corner(storey + 1, -side)}, thickness * 0.6f, 3);
    }
}

}  // namespace vantrel::BuildingParts
