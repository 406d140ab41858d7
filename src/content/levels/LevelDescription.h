/// What tells one level from another. `BuildLevel` turns a description into a scene.
///
/// Places are given by world z, which is also the player's distance: the slingshot stands at the origin, and the road
/// must keep making headway along +z. Lengths are in metres, angles in degrees.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/cars/Cars.h"
#include "dorvan/terrain/TerrainPalette.h"
#include "engine/math/Curve.h"

namespace vantrel {

struct LevelScene;

namespace Synth {
struct Recipe;
}  // namespace Synth

struct RoadStyle {
    float width = 11;  ///< between the kerbs
    int lanes = 3;
    Color surface = Color::Hex(0x687088);
    Color markings = Color::Hex(0xFAFAF0);
    Color kerb = Color::Hex(0xF04A3E);   ///< alternates with the markings' colour
    Color verge = Color::Hex(0xC2B38C);  ///< the road's flanks, and the girders and piers of its bridges
    Color rail = Color::Hex(0xF4F6FA);
    Color post = Color::Hex(0x8794AD);
    Color accent = Color::Hex(0x1F7BF2);  ///< boards, gantry and arch
    Color ramp = Color::Hex(0xFFC425);
    std::optional<Color> catchBed;  ///< the gravel that stops the car past the finish; by default the verge's colour
    float glow = 0;                 ///< self-illumination of the markings and the roadside; about 1 blooms
    float pierDepth = 30;           ///< how far bridges reach down; 0 leaves them floating
    std::string shader = "Road/Tarmac";
    /// Lays a ramp's deck in the road's own shader rather than in its colour, for a road that is drawn in light.
    bool rampDeckInRoadShader = false;
};

/// How the road is built from `from` up to the next stretch.
struct RoadStretch {
    enum class Footing {
        Ground,  ///< the terrain is raised to meet the road
        Bridge,  ///< it is left as low as it is
        Gap,     ///< no road at all; put a ramp before it
    };

    float from = 0;
    bool railed = true;
    Footing footing = Footing::Ground;
};

/// It spans the road from rail to rail, because a ramp that one wheel can miss rolls the car.
struct Ramp {
    float z = 0;  ///< of its foot
    float length = 10;
    float height = 0.9f;
};

/// A shape that is pressed into the ground. The road is cut through whatever stands in its way.
struct Landform {
    enum class Shape {
        Hill,
        Peak,
        Mesa,
        Basin,  ///< dug out, for ponds, rivers and gorges
    };

    Shape shape = Shape::Hill;
    float x = 0;  ///< from the road's centre
    float z = 0;
    Vec2 radius{40, 40};  ///< across and along
    float height = 15;    ///< above the road there; a basin's depth below it
    float yaw = 0;
};

/// A row of landforms of random size along both sides of the road, which also closes off both of its ends.
struct HillRange {
    Landform::Shape shape = Landform::Shape::Hill;
    float offset = 60;  ///< from the road's centre
    float radius = 40;  ///< typical; they stand about this far apart
    float height = 15;  ///< typical
};

struct GroundStyle {
    Dorvan::TerrainPalette palette;  ///< the detail map's alpha is the roadside; the other channels are the dressings'
    Color dust = Color::Hex(0xD9C9A0);  ///< what the car throws up off the road
    float width = 260;                  ///< of the terrain, beyond what the road's bends take up
    /// Typical height of the rolling ground above the road, from the road's centre (0) to the terrain's edge (1).
    Curve profile = Curve::Smooth({{0.08f, -0.3f}, {0.3f, 3}, {1, 9}});
    float facetSize = 3;     ///< coarser ground leaves more triangles for scenery; up to 3.8 stays clear of the road
    float swellLength = 70;  ///< from one rise of that ground to the next
    float embankmentSlope = 0.45f;  ///< rise over run, where the road lies above the ground
    float cuttingSlope = 0.6f;      ///< and where it lies below
    std::vector<HillRange> ranges;
    std::vector<Landform> landforms;
    int seed = 1;
};

struct SkyStyle {
    Color top = Color::Hex(0x2F86F0);
    Color horizon = Color::Hex(0xC8EBFF);
    Color bottom = Color::Hex(0xB4DCF0);
    Color sun = Color::Hex(0xFFF0CC);
    float sunIntensity = 0.55f;
    float sunElevation = 46;
    float sunBearing = -132;  ///< where it stands, clockwise from +z
    Color ambientSky{0.56f, 0.61f, 0.74f};
    Color ambientGround{0.44f, 0.43f, 0.48f};
    float fogStart = 130;
    float fogEnd = 300;  ///< also the camera's far plane
    float bloom = 0.6f;
    std::string shader = "Standard/Sky";
};

struct LevelDescription {
    /// Adds scatter, props, water or hazards to a level whose road, ground, light and gameplay are in place.
    using Dressing = std::function<void(LevelScene&)>;

    std::string name;  ///< of the scene

    /// Points that the road's centre passes through, from about z = 80 on. The last one is the finish. A straight,
    /// level launch strip comes before them and a run-out after.
    std::vector<Vec3> route;
    RoadStyle road;
    std::vector<RoadStretch> stretches;  ///< by rising z; before the first, the road is railed and on the ground
    std::vector<Ramp> ramps;
    std::optional<GroundStyle> ground;  ///< none for a road through the void
    SkyStyle sky;

    CarKind car = CarKind::Kart;
    const Synth::Recipe* ambience = nullptr;  ///< its background loop, one of `Synth::Ambiences`
    std::vector<float> slingshotForces;       ///< one a tier, N/m
    std::vector<Dressing> dressings;          ///< applied in order

    float Length() const { return route.back().z; }
};

}  // namespace vantrel
