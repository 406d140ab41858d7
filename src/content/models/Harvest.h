/// An autumn valley at dusk. Windows and lanterns are brighter than white, so they bloom.
#pragma once

#include "content/models/Model.h"

namespace vantrel::Models {

/// 14 m tall, with a bough that reaches 7 m towards +x, high enough to hang over a road.
Model GreatMaple(Color leaves, int variant = 0);
/// A crown on a stalk: the least that passes for a tree on a far hillside.
Model FarTree(Color leaves);
/// 1.6 m across.
Model Pumpkin();
/// The same with a glowing face.
Model PumpkinLantern();
/// A group of three, the tallest 2 m.
Model Toadstools();
/// 6 m tall, with its arm towards +x.
Model LampPost();
/// Two poles 15 m apart, and a string of paper lanterns between them that clears the camera.
Model LanternString();
/// A timber house on a stone cellar that reaches down to a river.
Model MillHouse();
/// 9 m across. It turns about the z axis, on the `kMillAxle` of the house.
Model MillWheel();
constexpr Vec3 kMillAxle{-2.6f, 2.2f, -6};
/// A keep with three turrets, 26 m tall.
Model Castle();
/// A stone viaduct 100 m long, whose middle arch spans a road.
Model Viaduct();
/// A notched cliff 18 m tall, and the sheet of water that falls from it to the origin.
Model WaterfallCliff();
Model WaterfallSheet();
/// With a lantern at its bow; the origin is on the waterline.
Model Rowboat();

/// A diamond 6 m tall that faces -z. Its line is tied to the origin, its tail to `kKiteFoot`.
Model Kite(Color cloth, Color trim);
constexpr Vec3 kKiteFoot{0, -4, 0};
/// A ribbon with bows that hangs down from the origin, finely divided so that it can be bent.
Model KiteTail(Color cloth, Color trim);
constexpr float kKiteTailLength = 12;  ///< m
/// From the origin up to that height.
Model KiteLine(float length);

}  // namespace vantrel::Models
