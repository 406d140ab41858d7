/// The beach, and what floats off it. For things that float, the origin is on the waterline.
#pragma once

#include "content/models/Model.h"

namespace vantrel::Models {

/// About 9 m tall, leaning towards +x; the more so, the higher the variant.
Model Palm(int variant = 0);
/// With a towel and a ball.
Model Parasol(Color cloth);
Model BeachHut(Color paint);
Model LifeguardTower();
/// 7 m tall.
Model Sandcastle();
/// 24 m tall.
Model Lighthouse();
/// A thatched hut on stilts, to stand in the water.
Model StiltHut();
/// A pillar of rock 16 m tall, with a palm on its green cap.
Model SeaStack(int variant = 0);
/// Two of them joined above a road.
Model SeaArch();
/// The pylon and the stays of a bridge, astride a road. The stays reach 34 m along it both ways.
Model BridgePylon(Color paint);
/// The legs of a fairground wheel, and the wheel, which turns about z on a hub this high.
constexpr float kBigWheelHub = 16;
Model BigWheelStand();
Model BigWheel();

/// A three-master 26 m long, with her bow towards -z.
Model Galleon();
Model Buoy();
/// Spouting, with its head towards -z.
Model Whale();
/// Three dolphins on a circle of 5 m about z. Turned about that axis below the surface, they leap one after another.
Model Dolphins();

}  // namespace vantrel::Models
