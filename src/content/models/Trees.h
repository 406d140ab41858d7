/// Trees and smaller plants, light enough to be scattered by the hundred. Each variant is another shape.
#pragma once

#include "content/models/Model.h"

namespace vantrel::Models {

/// A pen for leaves: lighter and warmer where they face the sky.
ModelBuilder Foliage(const ModelBuilder& pen, Color leaves);

/// About 7 m tall, with a crown of three lumps.
Model Broadleaf(Color leaves, int variant = 0);
/// A broadleaf hung with fruit.
Model FruitTree(Color leaves, Color fruit);
/// A slim column, 10 m tall.
Model Poplar(Color leaves);
/// Three tiers, 9 m tall.
Model Pine(Color needles);
Model SnowyPine(Color needles);
/// Bare and crooked, 5 m tall.
Model DeadTree(Color bark);
/// About 2.5 m across.
Model Bush(Color leaves, int variant = 0);
/// A patch of blooms 2 m across, big enough to be seen at speed.
Model Flowers(Color petals);
/// A saguaro 5 m tall, with one to three arms.
Model Cactus(int variant = 0);
/// A knee-high rosette of blades.
Model Agave(Color leaves);
/// A clump of bulrushes 2 m tall.
Model Reeds();

}  // namespace vantrel::Models
