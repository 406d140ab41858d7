/*
 * Draws car parts as simple solids through the pen that the caller has already placed and painted.
 * Each function derives further pens from it and keeps no state of its own, so parts can be drawn
 * in any order. Transforms chain in the pen's local axes: a move after a turn follows the turned
 * axes, and swapping the two puts the part elsewhere. Large surfaces such as shells and cabin
 * roofs keep the caller's tessellation, while most small parts drop it through Plain.
 */
#include "content/cars/CarParts.h"

namespace vantrel::CarParts {
namespace {

ModelBuilder::Ring Corners(const Deck& deck) {
    return Outlines::AtHeight(Outlines::Rectangle({2 * deck.halfWidth, deck.front - deck.back}), deck.y,
                              {0, (deck.front + deck.back) / 2});
}

/// Small parts are never dented much, so they keep their few faces.
ModelBuilder Plain(const ModelBuilder& pen) {
    return pen.Tessellated(0);
}

}  // namespace

void Shell(const ModelBuilder& pen, const std::vector<Section>& sections, float bevel) {
    std::vector<ModelBuilder::Ring> rings;
    for (const Section& section : sections) {
        const Vec2 size(2 * section.halfWidth, section.top - section.bottom);
        // A cut of at most 0.4 of the shorter side leaves a fifth of that side flat, so opposite
        // bevels never meet. A section 0.64 by 0.16 asked for 0.17 gets 0.064.
        const float cut = std::min(bevel, 0.4f * std::min(size.x, size.y));
        rings.push_back(
            Outlines::AtDepth(Outlines::Rectangle(size, cut), section.z, {0, (section.top + section.bottom) / 2}));
    }
    pen.Loft(std::move(rings));
}

void Stripe(const ModelBuilder& pen, const std::vector<Section>& sections, float x, float width) {
    std::vector<ModelBuilder::Ring> rings;
    rings.reserve(sections.size());
    for (const Section& section : sections) {
        // Centred on the section's top, so half of the 0.03 stands above the paint. Pass the same
        // sections as to Shell, or the band leaves the surface.
        rings.push_back(Outlines::AtDepth(Outlines::Rectangle({width, 0.03f}), section.z, {x, section.top}));
    }
    pen.Loft(std::move(rings));
}

void Cabin(const ModelBuilder& pen, const Deck& sill, const Deck& roof) {
    pen.Painted(kGlass).Loft({Corners(sill), Corners(roof)});
    pen.At({0, roof.y + 0.02f, (roof.front + roof.back) / 2})
        .Box({2 * roof.halfWidth + 0.1f, 0.13f, roof.front - roof.back + 0.14f}, 0.045f);
    // One set of three pillars serves both sides. Each takes the same fraction of the sill and of
    // the roof, so it follows the slope of the glass between them.
    const ModelBuilder pillars = Plain(pen).MirroredX();
    for (const float along : {0.0f, 0.45f, 1.0f}) {
        pillars.Tube({{sill.halfWidth - 0.02f, sill.y, Lerp(sill.back, sill.front, along)},
                      {roof.halfWidth - 0.02f, roof.y, Lerp(roof.back, roof.front, along)}},
                     0.062f, 4);
    }
}

void RollCage(const ModelBuilder& pen, const Deck& foot, const Deck& top) {
    constexpr float kBar = 0.05f;
    const ModelBuilder bars = Plain(pen);
    bars.MirroredX().Tube({{foot.halfWidth, foot.y, foot.back},
                           {top.halfWidth, top.y, top.back},
                           {top.halfWidth, top.y, top.front},
                           {foot.halfWidth, foot.y, foot.front}},
                          kBar);
    // These bars already span both sides, so they use the pen that is not mirrored; the mirrored
    // one would draw each twice.
    for (const float z : {top.back, top.front})
        bars.Tube({{-top.halfWidth, top.y, z}, {top.halfWidth, top.y, z}}, kBar);
}

void Windscreen(const ModelBuilder& pen, Vec2 size) {
    // Turning first and then lifting by half the height keeps the lower edge on the origin,
    // whatever the height.
    const ModelBuilder pane = Plain(pen).Turned({-22, 0, 0}).At({0, size.y / 2, 0});
    pane.Painted(kChrome).Extrude(Outlines::Rectangle(size, 0.08f), 0.04f);
    // The chrome behind is a full sheet, not a ring: the glass shows because it is thicker, and
    // the frame is the 0.05 left around it.
    pane.Painted(kGlass).Extrude(Outlines::Rectangle(size - 0.1f, 0.05f), 0.06f);
}

void Fender(const ModelBuilder& pen, float radius, float width, float from, float to) {
    constexpr int kSegments = 5;
    constexpr float kThickness = 0.09f;
    std::vector<ModelBuilder::Ring> rings;
    for (int i = 0; i <= kSegments; ++i) {
        // The ring starts straight above the wheel, which is 90 degrees, hence the subtraction.
        // From 55 to 175 the six rings stand at 55, 79, 103, 127, 151 and 175.
        const Quat turn = Euler(90 - Lerp(from, to, static_cast<float>(i) / kSegments), 0, 0);
        ModelBuilder::Ring ring = Outlines::AtDepth(Outlines::Rectangle({width, kThickness}), 0, {0, radius});
        for (Vec3& corner : ring) corner = turn * corner;
        rings.push_back(std::move(ring));
    }
    Plain(pen).Loft(std::move(rings));
}

void Driver(const ModelBuilder& pen, Color suit, Color helmet) {
    const ModelBuilder driver = Plain(pen);
    driver.Painted(kDark).At({0, 0.25f, -0.27f}).Turned({-10, 0, 0}).Box({0.62f, 0.6f, 0.14f}, 0.05f);
    driver.Painted(suit).At({0, 0.24f, 0}).TaperedBox({0.56f, 0.5f, 0.38f}, {0.9f, 0.85f}, {}, 0.08f);
    driver.Painted(suit).MirroredX().Tube({{0.27f, 0.4f, 0}, {0.32f, 0.27f, 0.25f}, {0.18f, 0.33f, 0.48f}}, 0.075f, 5);
    driver.Painted(kIvory).MirroredX().At({0.17f, 0.34f, 0.5f}).Sphere(0.085f, 0);
    // The gloves and the ends of the arms are placed to meet this ring, so move all three
    // together.
    driver.Painted(kRubber).At({0, 0.32f, 0.53f}).Turned({-62, 0, 0}).Torus(0.18f, 0.03f, 8, 4);

    const ModelBuilder head = driver.At({0, 0.72f, 0.02f});
    head.Painted(helmet).Sphere(0.3f, 1);
    // A cylinder rises from its base, so the shift by half its 0.1 centres the band on the helmet.
    // Its radius of 0.31 lifts it just clear of the 0.3 sphere.
    head.Painted(suit).Turned({0, 0, 90}).At({0, -0.05f, 0}).Cylinder(0.31f, 0.1f, 12);
    head.Painted(kRubber).At({0, -0.01f, 0.19f}).Box({0.44f, 0.2f, 0.27f}, 0.07f);
}

void RoundLamp(const ModelBuilder& pen, float radius, Color light) {
    const ModelBuilder lamp = Forwards(Plain(pen));
    lamp.Lathe({{radius * 0.55f, -radius * 0.8f}, {radius, -radius * 0.1f}, {radius, radius * 0.3f}}, 8);
    // The lens reaches 0.5 of the radius forwards and the housing 0.3, so the light bulges out of
    // its rim.
    Glowing(lamp, light).Cone(radius * 0.86f, radius * 0.5f, 8, radius * 0.55f);
}

void LampRow(const ModelBuilder& pen, int count, float radius) {
    const float spacing = radius * 2.25f;
    // Centres the row on the origin: four lamps of radius 0.1 are 0.225 apart and start at
    // -0.3375. A single lamp sits at 0.
    const float first = -spacing * static_cast<float>(count - 1) / 2;
    pen.Painted(kDark).At({0, -radius, -0.03f}).Box({spacing * static_cast<float>(count), 0.07f, 0.1f});
    for (int i = 0; i < count; ++i) RoundLamp(pen.At({first + spacing * static_cast<float>(i), 0, 0}), radius);
}

void Grille(const ModelBuilder& pen, Vec2 size) {
    const ModelBuilder grille = Plain(pen);
    grille.Painted(kChrome).Extrude(Outlines::Rectangle(size, 0.06f), 0.1f);
    // Slots are 0.11 of the width at a pitch of 0.17, which leaves chrome bars of 0.06 between
    // them.
    for (int slot = -2; slot <= 2; ++slot) {
        grille.Painted(kRubber)
            .At({size.x * 0.17f * static_cast<float>(slot), 0, 0.03f})
            .Box({size.x * 0.11f, size.y - 0.1f, 0.06f});
    }
}

void Engine(const ModelBuilder& pen) {
    const ModelBuilder engine = Plain(pen);
    engine.Painted(kSteel).At({0, 0.16f, 0}).Box({0.5f, 0.34f, 0.72f}, 0.05f);
    // Leans outwards on the positive x side; the mirror makes the other half of the V. It derives
    // from `engine`, not from the steel pen, so the covers keep the caller's paint.
    const ModelBuilder bank = engine.MirroredX().At({0.14f, 0.2f, 0}).Turned({0, 0, -38});
    bank.Painted(kDark).At({0, 0.1f, 0}).Box({0.22f, 0.22f, 0.64f});
    bank.At({0, 0.24f, 0}).Box({0.25f, 0.1f, 0.68f}, 0.035f);
    Forwards(engine.Painted(kChrome).At({0, 0.2f, -0.41f})).Cylinder(0.13f, 0.82f, 8);
}

void Blower(const ModelBuilder& pen) {
    const ModelBuilder blower = Plain(pen).Painted(kChrome);
    blower.At({0, 0.1f, 0}).Box({0.36f, 0.22f, 0.5f}, 0.06f);
    // The top is shallower but shifted forwards, so the front stays upright at about z = 0.29 for
    // the intakes and only the back slopes.
    blower.At({0, 0.3f, 0.03f}).TaperedBox({0.54f, 0.2f, 0.52f}, {1, 0.7f}, {0, 0.08f}, 0.04f);
    for (const float x : {-0.16f, 0.0f, 0.16f}) {
        Forwards(blower.Painted(kBrakeLight).At({x, 0.3f, 0.27f})).Cylinder(0.07f, 0.04f, 8);
    }
}

void Exhaust(const ModelBuilder& pen, const std::vector<Vec3>& path, float radius) {
    const ModelBuilder pipe = Plain(pen).Painted(kChrome);
    pipe.Tube(path, radius);
    // The mouth continues the last leg of the path, so the path needs at least two points and the
    // last two must differ.
    const Quat alongEnd = FromToRotation(kUp, path.back() - path[path.size() - 2]);
    const ModelBuilder mouth = pipe.Transformed(TRS(path.back(), alongEnd));
    mouth.Cone(radius, radius * 1.6f, 8, radius * 1.45f);
    mouth.Painted(kRubber).At({0, radius * 1.5f, 0}).Cylinder(radius * 1.1f, radius * 0.2f, 8);
}

void Wing(const ModelBuilder& pen, float span, float height, Color endPlates) {
    // The turn dips the front edge. The end plates are drawn from this pen and tilt along; the
    // struts start from the untilted one and end at its origin.
    const ModelBuilder blade = pen.At({0, height, -0.15f}).Turned({10, 0, 0});
    blade.Box({span, 0.08f, 0.55f}, 0.03f);
    Plain(blade).Painted(endPlates).MirroredX().At({span / 2, 0.03f, 0}).Box({0.07f, 0.32f, 0.66f}, 0.03f);
    Plain(pen).Painted(kDark).MirroredX().Tube({{span * 0.24f, 0, 0.05f}, {span * 0.24f, height, -0.15f}}, 0.05f, 4);
}

void Fin(const ModelBuilder& pen, float length, float height) {
    // The turn points the outline's x forwards. The tip ends at -0.68 of the length, behind the
    // foot at -0.5, which gives the sweep.
    Plain(pen)
        .Turned({0, -90, 0})
        .Extrude({{length / 2, 0}, {-length * 0.4f, height}, {-length * 0.68f, height}, {-length / 2, 0}}, 0.08f,
                 0.02f);
}

void Thruster(const ModelBuilder& pen, float radius, float length, Color flame) {
    const ModelBuilder nozzle = Backwards(Plain(pen));
    nozzle.Lathe({{radius * 0.6f, 0}, {radius, length * 0.25f}, {radius, length * 0.75f}}, 10);
    nozzle.Painted(kDark).At({0, length * 0.75f, 0}).Cone(radius * 0.92f, length * 0.25f, 10, radius * 0.85f);
    // Starts where the dark cone ends, at the full length, so the flame sticks out by a quarter of
    // the radius.
    Glowing(nozzle, flame).At({0, length, 0}).Cone(radius * 0.7f, radius * 0.25f, 10, radius * 0.35f);
}

void Pennant(const ModelBuilder& pen, float height) {
    // Must match the last point of the mast below, or the flag comes loose from it.
    const ModelBuilder top = Plain(pen).At({0, height, -0.2f});
    Plain(pen).Painted(kDark).Tube({kZero, {0, height * 0.6f, -0.05f}, {0, height, -0.2f}}, 0.02f, 4);
    top.Turned({0, 70, 0}).Extrude({{0, 0}, {0.5f, -0.16f}, {-0.04f, -0.3f}}, 0.03f);
}

void Roundel(const ModelBuilder& pen, std::string_view number, float radius) {
    Plain(pen).Painted(kIvory).Extrude(Outlines::Circle(radius, 12), 0.04f);
    Plain(pen).Painted(kRubber).At({0, 0, -0.03f}).Text(number, radius * 1.1f);
}

void Wheel(const ModelBuilder& pen, float radius, const WheelStyle& style) {
    constexpr int kSides = 14;
    const ModelBuilder wheel = Plain(pen).Turned({0, 0, 90});
    const float side = style.width / 2;
    const float rim = radius * style.rimShare;
    // Knobs are 0.1 deep and centred 0.05 inside the radius, so they end exactly on it. The
    // lowered tread lets them stand out 0.04 without making the wheel larger.
    const float tread = style.knobbly ? radius - 0.04f : radius;
    const float shoulder = 0.07f;
    // The profile returns to its first point, which closes the tyre into a ring with a hole for
    // the rim.
    wheel.Painted(kRubber).Lathe({{rim, -side},
                                  {tread - shoulder, -side},
                                  {tread, shoulder - side},
                                  {tread, side - shoulder},
                                  {tread - shoulder, side},
                                  {rim, side},
                                  {rim, -side}},
                                 kSides);
    if (style.knobbly)
        wheel.Painted(kDark).Radial(kSides / 2 + 3).At({radius - 0.05f, 0, 0}).Box({0.1f, style.width * 0.94f, 0.13f});

    const ModelBuilder metal = style.glowing ? Glowing(wheel, style.rim) : wheel.Painted(style.rim);
    const float lip = side + 0.015f;
    metal.Lathe({{rim * 0.84f, -lip}, {rim * 1.03f, -lip}, {rim * 1.03f, lip}, {rim * 0.84f, lip}, {rim * 0.84f, -lip}},
                kSides);
    (style.spokes > 0 ? wheel.Painted(kDark) : metal)
        .At({0, 0.04f - side, 0})
        .Cylinder(rim * 0.9f, style.width - 0.08f, 8);
    // Zero spokes must skip this, since their width divides by the count; the cylinder above is
    // then the metal disc itself.
    if (style.spokes > 0)
        metal.Radial(style.spokes)
            .At({rim / 2, 0, 0})
            .Box({rim * 0.9f, style.width - 0.01f, rim * 1.5f / static_cast<float>(style.spokes)});
    wheel.Painted(style.hub).At({0, -side - 0.04f, 0}).Cylinder(rim * 0.36f, style.width + 0.08f, 6);
}

void Rocket(const ModelBuilder& pen, float radius) {
    // From here on lengths are in radii, from -3.5 at the nozzle to 3.5 at the nose. CarTemplate
    // sizes the capsule collider and places the jet by the same figures.
    const ModelBuilder rocket = pen.Scaled(radius);
    rocket.Painted(kDark).At({0, -3.5f, 0}).Cone(0.85f, 0.7f, 10, 0.55f);
    rocket.Painted(kIvory).Lathe({{0.7f, -2.9f}, {1, -2}, {1, 1.5f}}, 10);
    rocket.Lathe({{1.02f, 1.5f}, {0.75f, 2.6f}, {0.05f, 3.5f}}, 10);
    rocket.At({0, -0.4f, 0}).Cylinder(1.05f, 0.6f, 10);
    // The fins' inner corners lie inside the hull, so no gap shows where they join it.
    rocket.Turned({0, 45, 0}).Radial(4).Extrude({{0.8f, -1.1f}, {1.9f, -2.4f}, {1.9f, -3.3f}, {0.7f, -2.7f}}, 0.2f);
}

}  // namespace vantrel::CarParts
