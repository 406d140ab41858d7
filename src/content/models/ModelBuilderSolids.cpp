/// The solids of a `ModelBuilder`. All but the sphere are lofts.

#include <algorithm>
#include <stdexcept>

#include "content/models/ModelBuilder.h"

namespace vantrel {
namespace {

using Ring = ModelBuilder::Ring;

/// Positive when the faces that `Loft` makes of these rings look outwards.
float SignedVolume(const std::vector<Ring>& rings) {
    // With a point of the first ring as origin, that ring's cap adds nothing, so the sides and the
    // last cap are enough. In a loop the last ring starts here too, and its cap adds nothing
    // either.
    const Vec3 origin = rings.front().front();
    float volume = 0;
    const auto add = [&](Vec3 a, Vec3 b, Vec3 c) { volume += dot(a - origin, cross(b - origin, c - origin)); };
    const std::size_t count = rings.front().size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
            add(rings[r][i], rings[r][next], rings[r + 1][next]);
            add(rings[r][i], rings[r + 1][next], rings[r + 1][i]);
        }
        add(rings.back().front(), rings.back()[i], rings.back()[next]);
    }
    return volume;
}

// Expects corners on the unit sphere and pushes the middle of each edge out onto it. All patches
// go equally deep and neighbours compute the same middles, so no cracks appear.
void AddSpherePatch(const ModelBuilder& pen, Vec3 a, Vec3 b, Vec3 c, int subdivisions) {
    if (subdivisions <= 0) return pen.Triangle(a, b, c);
    const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
    AddSpherePatch(pen, a, ab, ca, subdivisions - 1);
    AddSpherePatch(pen, b, bc, ab, subdivisions - 1);
    AddSpherePatch(pen, c, ca, bc, subdivisions - 1);
    AddSpherePatch(pen, ab, bc, ca, subdivisions - 1);
}

}  // namespace

void ModelBuilder::Loft(std::vector<Ring> rings, CappedEnds ends) const {
    if (rings.size() < 2 || rings.front().size() < 3) return;
    const std::size_t count = rings.front().size();
    // `SignedVolume` and the quads index every ring by the first one's count, so this check has to
    // come before them.
    if (std::ranges::any_of(rings, [&](const Ring& ring) { return ring.size() != count; })) {
        throw std::invalid_argument("The rings of a loft must have equally many points.");
    }
    // Reversing the order of the rings flips the side faces. The end flags are swapped along with
    // it, so that an end left open stays the same end of the solid.
    if (SignedVolume(rings) < 0) {
        std::ranges::reverse(rings);
        std::swap(ends.first, ends.last);
    }

    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t next = (i + 1) % count;
            Quad(rings[r][i], rings[r][next], rings[r + 1][next], rings[r + 1][i]);
        }
    }
    if (rings.front() == rings.back()) return;
    if (ends.first) Polygon(Ring(rings.front().rbegin(), rings.front().rend()));
    if (ends.last) Polygon(rings.back());
}

void ModelBuilder::Box(Vec3 size, float bevel) const {
    TaperedBox(size, Vec2(1), Vec2(0), bevel);
}

void ModelBuilder::TaperedBox(Vec3 size, Vec2 topScale, Vec2 topShift, float bevel) const {
    // Half the smallest side is the limit: a box 0.5 m high turns a bevel of 0.3 into 0.25, where
    // the two middle rings meet.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    const auto ring = [&](float height, float inset) {
        const float share = size.y > 0 ? height / size.y : 0;
        // For a width of 2, a top scale of 0.5 and a bevel of 0.1, the top ring is 2 * 0.5 - 0.2 =
        // 0.8 wide. The clamp to 0 keeps a top narrower than two bevels from crossing over itself.
        const Vec2 footprint = glm::max(Vec2(size.x, size.z) * Lerp(Vec2(1), topScale, share) - 2 * inset, 0.0f);
        Outline outline = Outlines::Rectangle(footprint, bevel);
        if (inset > 0) {
            // Each corner doubled, so that the cut corners of the next ring close into triangles.
            const Outline c = Outlines::Rectangle(footprint);
            outline = {c[0], c[1], c[1], c[2], c[2], c[3], c[3], c[0]};
        }
        return Outlines::AtHeight(outline, height - size.y / 2, topShift * share);
    };
    if (bevel <= 0) return Loft({ring(0, 0), ring(size.y, 0)});
    Loft({ring(0, bevel), ring(bevel, 0), ring(size.y - bevel, 0), ring(size.y, bevel)});
}

void ModelBuilder::Extrude(const Outline& outline, float depth, float bevel, CappedEnds ends) const {
    using Outlines::AtDepth;
    const float half = depth / 2;
    bevel = std::min(bevel, half);
    if (bevel <= 0) return Loft({AtDepth(outline, -half), AtDepth(outline, half)}, ends);
    const Outline face = Outlines::Inset(outline, bevel);
    Loft({AtDepth(face, -half), AtDepth(outline, bevel - half), AtDepth(outline, half - bevel), AtDepth(face, half)},
         ends);
}

// The profile may run up or down, since `Loft` sorts out the facing. A radius of 0 shrinks a ring
// to a point, and the quads there become triangles.
void ModelBuilder::Lathe(const std::vector<Vec2>& profile, int sides) const {
    std::vector<Ring> rings;
    rings.reserve(profile.size());
    for (Vec2 point : profile) rings.push_back(Outlines::AtHeight(Outlines::Circle(point.x, sides), point.y));
    Loft(std::move(rings));
}

void ModelBuilder::Cylinder(float radius, float height, int sides, float bevel) const {
    bevel = std::min({bevel, radius, height / 2});
    if (bevel <= 0) return Cone(radius, height, sides, radius);
    Lathe({{radius - bevel, 0}, {radius, bevel}, {radius, height - bevel}, {radius - bevel, height}}, sides);
}

void ModelBuilder::Cone(float radius, float height, int sides, float topRadius) const {
    Lathe({{radius, 0}, {topRadius, height}}, sides);
}

void ModelBuilder::Torus(float radius, float thickness, int sides, int tubeSides) const {
    Outline profile = Outlines::Circle(thickness / 2, std::max(tubeSides, 3));
    for (Vec2& point : profile) point.x += radius;
    // Repeating the first point makes the last ring equal the first, which tells `Loft` to leave
    // out the caps.
    profile.push_back(profile.front());
    Lathe(profile, sides);
}

void ModelBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides, float endRadius) const {
    if (path.size() < 2) return;
    const std::size_t last = path.size() - 1;
    std::vector<Ring> rings;
    Vec3 heading = kForward;
    Quat frame;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 arriving = i > 0 ? Normalized(path[i] - path[i - 1]) : kZero;
        const Vec3 leaving = i < last ? Normalized(path[i + 1] - path[i]) : kZero;
        const Vec3 bisector = Normalized(arriving + leaving);
        // A ring inside the path faces midway between the two segments that meet there. Turning
        // the frame on from the previous heading, rather than building it afresh, keeps the rings
        // from twisting against each other.
        frame = FromToRotation(std::exchange(heading, bisector), bisector) * frame;

        // The taper goes by point number, not by length: three points from 0.2 to 0.1 get 0.2,
        // 0.15 and 0.1 wherever the middle one lies.
        const float here = endRadius < 0 ? radius : Lerp(radius, endRadius, static_cast<float>(i) / last);
        Ring& ring = rings.emplace_back(Outlines::AtDepth(Outlines::Circle(here, sides), 0));
        for (Vec3& point : ring) point = path[i] + frame * point;
    }
    Loft(std::move(rings));
}

void ModelBuilder::Sphere(float radius, int subdivisions) const {
    // An icosahedron: two poles, and two rings of five corners that are turned half a step against each other.
    const auto corner = [](int step) {
        // The remainder makes step 11 the very same corner as step 1, without rounding
        // differences, so the last round closes on the first.
        const float angle = glm::radians(36.0f * (step % 10));
        return Normalized(Vec3(std::sin(angle), step % 2 == 0 ? 0.5f : -0.5f, std::cos(angle)));
    };
    const ModelBuilder pen = Scaled(radius);
    // Five rounds of one top, two middle and one bottom triangle give the 20. Their corner order
    // decides the facing, as `Triangle`, unlike `Loft`, does not work out which side is outside.
    for (int i = 0; i < 10; i += 2) {
        AddSpherePatch(pen, kUp, corner(i), corner(i + 2), subdivisions);
        AddSpherePatch(pen, corner(i), corner(i + 1), corner(i + 2), subdivisions);
        AddSpherePatch(pen, corner(i + 1), corner(i + 3), corner(i + 2), subdivisions);
        AddSpherePatch(pen, kDown, corner(i + 3), corner(i + 1), subdivisions);
    }
}

}  // namespace vantrel
