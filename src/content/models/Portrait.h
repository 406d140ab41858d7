#pragma once

#include "engine/gfx/Bitmap.h"

namespace vantrel {

class ModelBuilder;

/// A picture of a model for the interface: turned by `view`, seen along +z without perspective, fitted into `size`
/// pixels and outlined in `ink`, on a clear ground. It is drawn in main memory, so no scene's light or fog colours it.
Bitmap DrawPortrait(const ModelBuilder& model, const Quat& view, Vec2i size, Color ink);

}  // namespace vantrel
