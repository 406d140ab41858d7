/// Stone and ice. Each variant is another shape.
#pragma once

#include "content/models/Model.h"

namespace vantrel::Models {

/// A boulder 2 m across with a smaller one beside it.
Model Rock(Color stone, int variant = 0);
/// The same under moss or snow.
Model CappedRock(Color stone, Color cap, int variant = 0);
/// A banded sandstone spire 16 m tall that balances a cap stone.
Model Hoodoo(int variant = 0);
/// A sheer, banded sandstone tower on a cone of scree, 40 m tall and 50 m across at its foot.
Model Butte(int variant = 0);
/// A natural bridge of sandstone that clears a road and all that jumps on it.
Model StoneArch();
/// The same in ice, with snow on its back and icicles below.
Model IceArch();
/// A cluster of crystals up to 6 m tall.
Model IceShards(int variant = 0);
/// A snow-capped block of glacier ice, 12 m tall and as wide.
Model Serac(int variant = 0);
/// A heap of snow that fills a box of 1 m each way.
Model SnowHeap();

}  // namespace vantrel::Models
