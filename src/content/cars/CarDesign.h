/// What a car looks like. `CarTemplate` turns a design, with the handling that its entry there gives, into a template.
///
/// Models stand on y = 0 and face +z, about 3.6 m long with the axles at z = ±1.25. Lengths are in metres.
#pragma once

#include <array>
#include <string>

#include "content/models/ModelBuilder.h"

namespace vantrel {

struct WheelStyle {
    Color rim;
    Color hub;
    int spokes = 5;  ///< 0 for a solid disc
    float width = 0.36f;
    float rimShare = 0.58f;  ///< of the radius
    bool knobbly = false;
    bool glowing = false;  ///< the rim shines
};

struct CarDesign {
    static constexpr int kTiers = 5;
    static constexpr float kAxleOffset = 1.25f;

    /// The side from which a reveal shows a tier's new parts.
    enum class View { Front, Side, Rear };

    struct Tier {
        std::string name;
        WheelStyle wheels;
        View view = View::Front;
        ModelBuilder parts;  ///< added to those of the tiers before; the first tier's are the body
    };

    std::string name;
    Color accent;  ///< of its card and its rockets
    float wheelRadius = 0.38f;
    float halfTrack = 0.9f;       ///< from the centre line to the middle of a wheel
    float rearWheelWidening = 1;  ///< a factor
    Vec3 topRocketMount;
    Vec3 sideRocketMount;  ///< the right one
    /// A reveal sees the rockets on top and at the sides together from behind rather than from the side: for a car
    /// whose top rocket sits so far behind the side ones that, from the side, they would span more than a narrow
    /// window.
    bool revealsAllRocketsFromBehind = false;
    std::array<Tier, kTiers> tiers;

    /// Names a tier and answers the pen that draws its parts, finely enough to be dented.
    ModelBuilder BeginTier(int index, std::string tierName, const WheelStyle& wheels, View view) {
        tiers.at(index) = {std::move(tierName), wheels, view, {}};
        return tiers.at(index).parts.Tessellated(0.75f);
    }

    Vec3 WheelCentre(float side, float axle) const { return {side * halfTrack, wheelRadius, axle * kAxleOffset}; }
};

CarDesign DesignKart();
CarDesign DesignPickup();
CarDesign DesignRally();
CarDesign DesignBuggy();
CarDesign DesignHotRod();
CarDesign DesignRover();

}  // namespace vantrel
