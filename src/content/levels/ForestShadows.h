#pragma once

namespace vantrel {

struct LevelScene;

/// A dressing that gives everything scattered before it a second baked shadow map, coarse but reaching to the fog. The
/// woods in a mountain's shade are then dark from afar, and not only once the car is among them.
void ForestShadows(LevelScene& scene);

}  // namespace vantrel
