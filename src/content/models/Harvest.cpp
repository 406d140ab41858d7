/*
 * Draws the autumn scenery: trees, pumpkins, lamps, a mill, a castle, a viaduct, a waterfall and
 * kites. Public functions hand a name, a drawing function and its arguments to Model::Of. Drawing
 * functions build on one another, so a change to DrawPumpkin also alters the lantern carved from
 * it, and one to DrawLantern alters lamp post, viaduct and rowboat. House parts come from
 * BuildingParts. Tall structures reach well below their origin, so that they can stand on sloping
 * ground.
 */
#include "content/models/Harvest.h"

#include "content/models/BuildingParts.h"
#include "content/models/Trees.h"
#include "engine/math/Random.h"

namespace vantrel::Models {
namespace {

using namespace BuildingParts;

// Its red and green are above 1, brighter than a hex colour can say, so that lamps and windows
// outshine painted surfaces.
constexpr Color kLamplight{2.6f, 1.25f, 0.3f};
constexpr Color kIron = Color::Hex(0x403450);
constexpr Color kMasonry = Color::Hex(0xD8C0B4);
constexpr Color kSlate = Color::Hex(0x2C8494);
constexpr Color kScarlet = Color::Hex(0xE83C2C);
constexpr Color kRind = Color::Hex(0xFF8418);

void DrawGreatMaple(const ModelBuilder& pen, Color leaves, int variant) {
    // The seed depends on the variant alone, so a variant gives the same tree each time. Every
    // lump draws its offset first and then its size; adding or reordering lumps changes those that
    // follow.
    RandomStream random(variant + 1);
    const ModelBuilder wood = pen.Painted(kDarkTimber);
    wood.Tube({{0, -2, 0}, {0.2f, 3, 0}, {0.9f, 7, 0}, {0.6f, 11, 0}}, 0.85f, 5, 0.4f);
    wood.Tube({{0.6f, 6, 0}, {3, 9, 0}, {5, 11.5f, 0}}, 0.42f, 4, 0.22f);
    wood.Tube({{0.3f, 4.5f, 0}, {-2.6f, 8.5f, 0.5f}}, 0.36f, 4, 0.2f);
    const ModelBuilder crown = Foliage(pen, leaves).Jittered(0.25f, variant);
    crown.At({0.6f, 12, 0}).Scaled({1, 0.8f, 1}).Sphere(4, 1);
    // The first two lumps sit on the ends of the two branches above, so they have to move along
    // with them.
    for (const Vec3& lump : {Vec3(5, 12, 0), Vec3(-2.8f, 9.4f, 0.5f), Vec3(2.2f, 10.4f, -2.6f), Vec3(2, 11, 2.8f)})
        crown.At(lump + 0.5f * random.InsideUnitSphere()).Scaled({1, 0.8f, 1}).Sphere(random.Range(2.4f, 3.0f), 0);
}

void DrawFarTree(const ModelBuilder& pen, Color leaves) {
    // A single five-sided solid without a trunk, kept simple for trees seen from afar.
    Foliage(pen, leaves).Jittered(0.3f).Lathe({{0, -1}, {2.7f, 2.2f}, {2.1f, 5.2f}, {0, 6.8f}}, 5);
}

void DrawPumpkin(const ModelBuilder& pen) {
    constexpr int kRibs = 6;
    std::vector<ModelBuilder::Ring> rings;
    // Each ring is a star whose inner radius is nine tenths of the outer, which gives shallow
    // ribs. The rings go from the underside up, widest at 0.3 m.
    for (const Vec2& level : {Vec2(0.5f, -0.15f), Vec2(0.85f, 0.3f), Vec2(0.82f, 0.8f), Vec2(0.42f, 1.15f)})
        rings.push_back(Outlines::AtHeight(Outlines::Star(level.x, 0.9f * level.x, kRibs), level.y));
    pen.Painted(kRind).Loft(rings);
    pen.Painted(Color::Hex(0x5C8430)).Tube({{0, 1.1f, 0}, {0.12f, 1.5f, 0}}, 0.13f, 3);
}

void DrawPumpkinLantern(const ModelBuilder& pen) {
    DrawPumpkin(pen);
    // Just the right half of the face is drawn and then mirrored. The eye keeps off the middle and
    // becomes two, while the mouth starts at x = 0 and joins its other half. The pieces are sunk
    // partly into the rind.
    const ModelBuilder face = pen.MirroredX().Painted(kLamplight).At({0, 0, -0.74f});
    face.Extrude({{0.12f, 0.62f}, {0.42f, 0.62f}, {0.27f, 0.86f}}, 0.2f);
    face.Extrude({{0, 0.44f}, {0.1f, 0.36f}, {0.2f, 0.46f}, {0.46f, 0.52f}, {0.26f, 0.24f}, {0, 0.2f}}, 0.22f);
}

void DrawToadstools(const ModelBuilder& pen) {
    for (const auto& [place, size] :
         {std::pair{kZero, 1.0f}, {Vec3(1.3f, 0, -0.4f), 0.6f}, {Vec3(-0.8f, 0, -0.9f), 0.42f}}) {
        const ModelBuilder toadstool = pen.At(place).Scaled(size);
        toadstool.Painted(kTrim).At({0, -0.6f, 0}).Cone(0.36f, 1.9f, 4, 0.22f);
        toadstool.Painted(kScarlet).Lathe({{1.1f, 1.2f}, {0.7f, 1.8f}, {0, 2.05f}}, 6);
        // The tilt of 32 degrees lays the dots along the cap's flank, which leans in by 0.4 over a
        // rise of 0.6, about 34 degrees.
        toadstool.Painted(kTrim).Radial(6).At({0, 1.52f, -0.84f}).Turned({32, 0, 0}).Decal(Outlines::Circle(0.16f, 4));
    }
}

// The origin is the middle of the glass. The roof starts at its upper edge, 0.35 up, and ends at
// 0.77, by which callers hang or stand it.
void DrawLantern(const ModelBuilder& pen) {
    pen.Painted(kLamplight).TaperedBox({0.42f, 0.7f, 0.42f}, {1.4f, 1.4f});
    pen.Painted(kIron).At({0, 0.35f, 0}).Cone(0.58f, 0.42f, 4);
}

void DrawLampPost(const ModelBuilder& pen) {
    pen.Painted(kIron).Tube({{0, -1.5f, 0}, {0, 5.4f, 0}, {0.25f, 6.2f, 0}, {0.75f, 6.1f, 0}}, 0.17f, 4, 0.08f);
    // Puts the tip of the lantern's roof at 5.35 + 0.77 = 6.12, right at the end of the post's
    // arm.
    DrawLantern(pen.At({0.72f, 5.35f, 0}));
}

void DrawLanternString(const ModelBuilder& pen) {
    constexpr int kSpans = 8;
    constexpr float kHalfSpan = 7.5f, kHeight = 12.5f;
    constexpr Color kPapers[] = {kLamplight, {2.6f, 0.55f, 0.25f}};
    std::vector<Vec3> string;
    for (int knot = 0; knot <= kSpans; ++knot) {
        // Runs from -1 to 1 across the span. The string is at 12.5 m on the poles and sags to 11
        // in the middle.
        const float x = 2 * static_cast<float>(knot) / kSpans - 1;
        string.emplace_back(kHalfSpan * x, kHeight - 1.5f * (1 - x * x), 0);
        // Knots 0 and 8 are on the poles and carry no lantern, which leaves seven. The knot has to
        // be added to the string before this, or the string would stop short of the poles.
        if (knot % kSpans == 0) continue;
        pen.Painted(kPapers[knot % 2])
            .At(string.back())
            .Lathe({{0, -1.05f}, {0.48f, -0.8f}, {0.48f, -0.3f}, {0, 0}}, 5);
    }
    pen.Painted(kIron).Tube(string, 0.05f, 3);
    pen.MirroredX().Painted(kDarkTimber).At({kHalfSpan, -5, 0}).Cone(0.28f, kHeight + 5.4f, 5, 0.16f);
}

void DrawMillHouse(const ModelBuilder& pen) {
    constexpr float kDepth = 9;
    const std::vector<Vec2> gable{{4, 6.5f}, {0, 11}};
    // The masonry is 0.4 wider and deeper than the plaster walls and covers them up to y 2.5,
    // reaching down to -5.5.
    pen.Painted(kMasonry.Scaled(0.8f)).At({0, -1.5f, 0}).Box({8.4f, 8, kDepth + 0.4f}, 0.2f);
    DrawWalls(pen.Painted(kTrim), gable, kDepth);
    DrawRoof(pen.Painted(kScarlet), gable, kDepth, 0.5f);
    pen.Painted(kMasonry).At({2, 10, 1.5f}).Box({1.2f, 4, 1.2f});
    pen.Painted(kDarkTimber).At({0, 6.3f, 0}).Box({8.2f, 0.35f, kDepth + 0.2f});
    // Repeats what is drawn with it on the back gable, half a turn round.
    const ModelBuilder gables = pen.Radial(2).At({0, 0, -kDepth / 2});
    for (float x : {0.0f, -3.9f, 3.9f}) gables.Painted(kDarkTimber).At({x, 4.4f, 0}).Box({0.35f, 3.8f, 0.2f});
    DrawOpening(gables.At({0, 8, 0}), {1.2f, 1.4f}, kLamplight);
    DrawOpening(gables.MirroredX().At({2, 4.4f, 0}), {1.4f, 1.7f}, kLamplight);
    // Turned a quarter, z -4 is the side wall, as the gable is 4 m wide to either side.
    DrawOpening(pen.Radial(2).Turned({0, 90, 0}).MirroredX().At({2.2f, 4.4f, -4}), {1.4f, 1.7f}, kLamplight);
}

void DrawMillWheel(const ModelBuilder& pen) {
    // The wheel is built lying down, as rings, spokes and axle are all made about the y axis, and
    // this pen then stands it up to turn about z.
    const ModelBuilder flat = pen.Turned({90, 0, 0});
    for (float side : {-0.8f, 0.8f}) flat.Painted(kDarkTimber).At({0, side, 0}).Torus(3.8f, 0.45f, 12, 4);
    // The paddles are 1.7 wide, enough to bridge the two rims at -0.8 and 0.8.
    flat.Painted(kTimber).Radial(12).At({3.8f, 0, 0}).Box({1.8f, 1.7f, 0.35f});
    flat.Painted(kDarkTimber).Radial(6).Tube({kZero, {3.8f, 0, 0}}, 0.22f, 4);
    flat.Painted(kIron).At({0, -2, 0}).Cylinder(0.5f, 4, 6);
}

// Roof, windows and flag follow from radius and height. With 2 and 12 the roof is 6 high and ends
// at 18, and the flag starts at 17.7, inside its tip.
void DrawTurret(const ModelBuilder& pen, float radius, float height) {
    pen.Painted(kMasonry).Mottled(0.04f).Lathe(
        {{1.15f * radius, -8}, {radius, height - 3}, {1.25f * radius, height - 2}, {1.25f * radius, height}}, 8);
    pen.Painted(kSlate).At({0, height, 0}).Cone(1.5f * radius, 3 * radius, 8);
    pen.Painted(kLamplight).Radial(4).At({0, height - 5, 0.85f * radius}).Box({0.8f, 1.6f, 0.5f});
    pen.Painted(kScarlet).At({0, height + 3 * radius - 0.3f, 0}).Extrude({{0, 0}, {0, 1.5f}, {2.4f, 1}}, 0.1f);
}

void DrawCastle(const ModelBuilder& pen) {
    // Centred on the origin, so it spans y -8 to 8. The turrets start at -8 as well, and the
    // battlements at 8.4 are sunk slightly into its top.
    pen.Painted(kMasonry).At({0, 0, 0}).Box({12, 16, 7});
    for (float x : {-3.0f, -1.0f, 1.0f, 3.0f}) pen.Painted(kMasonry).At({x, 8.4f, -3.1f}).Box({1.1f, 1, 0.8f});
    pen.Painted(kLamplight)
        .At({0, 0, -3.5f})
        .Extrude({{-1.2f, -2}, {-1.2f, 3}, {0, 4.2f}, {1.2f, 3}, {1.2f, -2}}, 0.3f);
    DrawTurret(pen.At({-6, 0, -2}), 2, 12);
    DrawTurret(pen.At({6, 0, -2}), 1.8f, 10.5f);
    DrawTurret(pen.At({0.5f, 0, 2}), 2.6f, 18);
}

void DrawViaduct(const ModelBuilder& pen) {
    constexpr int kArcSteps = 8;
    constexpr float kBay = 21, kRadius = 8.6f, kSpring = 7.5f, kDeck = 18;
    for (float middle : {-2 * kBay, -kBay, 0.0f, kBay, 2 * kBay}) {
        const ModelBuilder bay = pen.At({middle, 0, 0});
        // Wall and arch are one outline: from the left foot up round the deck to the right foot,
        // then back over the arch from right to left. The order matters, as the arc's last point
        // closes onto the first corner. The legs are 10.5 - 8.6 = 1.9 m wide and form a 3.8 m pier
        // with the next bay's.
        Outline wall{{-kRadius, -8},    {-kBay / 2, -8}, {-kBay / 2, kDeck},
                     {kBay / 2, kDeck}, {kBay / 2, -8},  {kRadius, -8}};
        std::vector<Vec3> arc;
        for (int step = 0; step <= kArcSteps; ++step) {
            const float angle = kPi * static_cast<float>(step) / kArcSteps;
            wall.emplace_back(kRadius * std::cos(angle), kSpring + kRadius * std::sin(angle));
            // Follows the arch's edge 0.1 in front of the wall, whose face is at -2.
            arc.emplace_back(wall.back(), -2.1f);
        }
        bay.Painted(Color::Hex(0xC87C64)).Extrude(wall, 4);
        bay.Painted(kMasonry).Tube(arc, 0.5f, 4);
        bay.Painted(kMasonry).At({0, kDeck + 0.4f, 0}).Box({kBay, 0.9f, 4.8f});
        bay.MirroredX().Painted(kMasonry).At({kBay / 2 - 1.1f, kSpring, 0}).Box({2.2f, 0.8f, 4.8f});
        DrawLantern(bay.MirroredX().At({kBay / 2, 13, -2.6f}).Scaled(1.8f));
    }
}

void DrawWaterfallCliff(const ModelBuilder& pen) {
    // Facets that look upwards above 3 m become golden ledges, the rest bare rock.
    const ModelBuilder cliff = pen.Mottled(0.06f).Jittered(0.6f).Painted([](Vec3 centre, Vec3 normal) {
        return normal.y > 0.6f && centre.y > 3 ? Color::Hex(0xE8A434) : Color::Hex(0xA88894);
    });
    const std::vector<Vec2> pillar{{6, -3}, {5, 5}, {4.8f, 11}, {4.4f, 17}, {0, 18}};
    // One outline, scaled differently, serves for all five pillars. The middle one stands 2.5 m
    // further back than its neighbours, which leaves a recess for the falling water, and its top
    // is at 18 * 0.92 = 16.56.
    cliff.At({0, 0, 8}).Scaled({1.2f, 0.92f, 1}).Lathe(pillar, 6);
    cliff.At({7.5f, 0, 5.5f}).Scaled({1, 1.1f, 1.2f}).Lathe(pillar, 6);
    cliff.At({-7.5f, 0, 5.5f}).Scaled({0.9f, 1, 1.2f}).Lathe(pillar, 6);
    cliff.MirroredX().At({8, 0, 0}).Scaled({0.7f, 0.35f, 0.7f}).Lathe(pillar, 5);
}

void DrawWaterfallSheet(const ModelBuilder& pen) {
    // The edges lie 1.5 m behind the middle, so that the sheet bulges forwards and its sides run
    // back into the rock.
    const auto across = [](float half, float y, float z) {
        return ModelBuilder::Ring{{-half, y, z + 1.5f}, {-0.6f * half, y, z}, {0.6f * half, y, z}, {half, y, z + 1.5f}};
    };
    // Starts behind the lip, crosses it at 16.6, just above the middle pillar's top, and widens on
    // its way down to below the water. These heights have to follow the cliff's.
    pen.Loft({across(2.4f, 17, 6), across(2.6f, 16.6f, 2.6f), across(2.8f, 14, 1.2f), across(3.1f, 8, 0.3f),
              across(3.6f, -1, -0.3f)});
    // Balls of spray at the foot, smaller towards the sides: radius 1.6 at x = 1 and 1.16 at -3.2.
    for (float x : {-3.2f, -1.2f, 1.0f, 3.0f}) pen.At({x, 0.2f, -1}).Sphere(1.8f - 0.2f * std::abs(x), 0);
}

void DrawRowboat(const ModelBuilder& pen) {
    const Outline plan{{0, -2.6f}, {1, -1}, {1, 1.2f}, {0.6f, 2.2f}, {-0.6f, 2.2f}, {-1, 1.2f}, {-1, -1}};
    pen.Painted([](Vec3, Vec3 normal) { return normal.y > 0.1f ? kTimber : kScarlet; })
        .Loft({Outlines::AtHeight(Outlines::Inset(plan, 0.35f), -0.3f), Outlines::AtHeight(plan, 0.7f),
               Outlines::AtHeight(Outlines::Inset(plan, 0.2f), 0.25f)});
    pen.Painted(kTrim).At({0, 0.5f, 0.3f}).Box({1.8f, 0.1f, 0.5f});
    pen.Painted(kIron).At({0, 0.3f, -1.9f}).Cylinder(0.06f, 1.8f, 3);
    DrawLantern(pen.At({0, 2.2f, -1.9f}));
}

void DrawKite(const ModelBuilder& pen, Color cloth, Color trim) {
    constexpr float kBacklit = 1.08f;
    const Vec3 corners[] = {{0, 2, 0}, {2.4f, 0, 0.5f}, kKiteFoot, {-2.4f, 0, 0.5f}};
    // The panels meet in the middle, and the remainder joins the fourth corner to the first again.
    // Opposite panels share a colour, and each is drawn in both windings to show from the front
    // and the back.
    for (int i = 0; i < 4; ++i) {
        const ModelBuilder panel = pen.Painted((i % 2 == 0 ? cloth : trim).Scaled(kBacklit));
        panel.Triangle(kZero, corners[i], corners[(i + 1) % 4]);
        panel.Triangle(kZero, corners[(i + 1) % 4], corners[i]);
        pen.Painted(kIron).Tube({kZero, corners[i]}, 0.06f, 3);
    }
}

void DrawKiteTail(const ModelBuilder& pen, Color cloth, Color trim) {
    constexpr int kSteps = 24, kStepsPerBow = 4;
    constexpr float kStep = kKiteTailLength / kSteps, kHalfWidth = 0.12f;
    for (int step = 1; step <= kSteps; ++step) {
        // Each piece of ribbon reaches from its own knot up to the one before. Counting from 1
        // therefore joins the first to the origin and ends the last at kKiteTailLength.
        const ModelBuilder knot = pen.At({0, -kStep * static_cast<float>(step), 0});
        knot.Painted(kTrim).Quad({-kHalfWidth, 0, 0}, {-kHalfWidth, kStep, 0}, {kHalfWidth, kStep, 0},
                                 {kHalfWidth, 0, 0});
        // Every fourth knot carries a bow, six in all. Division and remainder run from left to
        // right: step 12 is bow 3, which is odd and gets the trim.
        if (step % kStepsPerBow != 0) continue;
        knot.MirroredX()
            .Painted(step / kStepsPerBow % 2 == 0 ? cloth : trim)
            .Triangle({0, 0, -0.05f}, {0.8f, 0.45f, -0.05f}, {0.8f, -0.45f, -0.05f});
    }
}

void DrawKiteLine(const ModelBuilder& pen, float length) {
    // Goes on 4 m below the origin, while `length` counts upwards from it.
    pen.Painted(kTrim).Tube({4.0f * kDown, length * kUp}, 0.035f, 3);
}

}  // namespace

Model GreatMaple(Color leaves, int variant) {
    return Model::Of("GreatMaple", DrawGreatMaple, leaves, variant);
}

Model FarTree(Color leaves) {
    return Model::Of("FarTree", DrawFarTree, leaves);
}

Model Pumpkin() {
    return Model::Of("Pumpkin", DrawPumpkin);
}

Model PumpkinLantern() {
    return Model::Of("PumpkinLantern", DrawPumpkinLantern);
}

Model Toadstools() {
    return Model::Of("Toadstools", DrawToadstools);
}

Model LampPost() {
    return Model::Of("LampPost", DrawLampPost);
}

Model LanternString() {
    return Model::Of("LanternString", DrawLanternString);
}

Model MillHouse() {
    return Model::Of("MillHouse", DrawMillHouse);
}

Model MillWheel() {
    return Model::Of("MillWheel", DrawMillWheel);
}

Model Castle() {
    return Model::Of("Castle", DrawCastle);
}

Model Viaduct() {
    return Model::Of("Viaduct", DrawViaduct);
}

Model WaterfallCliff() {
    return Model::Of("WaterfallCliff", DrawWaterfallCliff);
}

Model WaterfallSheet() {
    return Model::Of("WaterfallSheet", DrawWaterfallSheet);
}

Model Rowboat() {
    return Model::Of("Rowboat", DrawRowboat);
}

Model Kite(Color cloth, Color trim) {
    return Model::Of("Kite", DrawKite, cloth, trim);
}

Model KiteTail(Color cloth, Color trim) {
    return Model::Of("KiteTail", DrawKiteTail, cloth, trim);
}

Model KiteLine(float length) {
    return Model::Of("KiteLine", DrawKiteLine, length);
}

}  // namespace vantrel::Models
