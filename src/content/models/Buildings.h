/// What people have built along the roads.
#pragma once

#include "content/models/Model.h"

namespace vantrel::Models {

// The countryside.

/// 8 m wide, with a door and windows in its gable and along its sides.
Model Cottage(Color walls, Color roof);
/// Red, 10 m wide, with a silo on its right.
Model Barn();
/// The tower alone; its sails go on `kWindmillHub`.
Model Windmill();
/// They turn about the z axis.
Model WindmillSails();
constexpr Vec3 kWindmillHub{0, 14.5f, -3.5f};
/// A post and two rails that run along z for `kFenceLength`.
Model Fence(Color wood);
constexpr float kFenceLength = 4;  ///< m
/// Three round bales in a stack.
Model HayBales();
/// Two poles `span` metres apart, and a string of pennants between them that clears the camera.
Model Bunting(float span);
Model Sailboat(Color sail);

// The desert.

/// A wooden tank on stilts, 15 m tall.
Model WaterTower();
/// A shop, a canopy over two pumps, and a tall sign.
Model FillingStation();
/// 12 m tall; its cables hang from `kPowerPoleArm` and the mirror image of that.
Model PowerPole();
constexpr Vec3 kPowerPoleArm{1.7f, 11.6f, 0};
/// A lattice tower; its wheel goes on `kWindPumpHub`.
Model WindPump();
/// It turns about the z axis.
Model WindPumpWheel();
constexpr Vec3 kWindPumpHub{0, 12, -0.9f};
/// The two steel bows from which a bridge's deck hangs, centred on the origin and `width` apart.
Model BridgeBows(float length, float width, Color steel);
/// A timber viaduct across the road, 70 m long, with a steam train on it.
Model Trestle();
/// A board of arrows that point to the right, or for a negative `direction` to the left.
Model BendSign(float direction);

// The mountains.

/// A timber house with lit windows under a load of snow.
Model Chalet(Color timber);
Model Igloo();
/// 18 m tall; the cable hangs from `kLiftPylonArm` and the mirror image of that.
Model LiftPylon();
constexpr Vec3 kLiftPylonArm{0, 17.5f, 2.6f};
/// Hangs below its origin.
Model Gondola(Color paint);
/// A warning triangle on a striped pole.
Model HazardSign();
/// A tall banner on a pole.
Model CourseFlag(Color cloth);

}  // namespace vantrel::Models
