/// The layers and the tags that the game's scenes and templates share.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Layers.h"

namespace vantrel {

class Tag;

/// The road and the terrain: what the camera keeps clear of, and what the pulled car and the best line rest on.
/// Scenery stays on the default layer.
constexpr int kGroundLayer = 3;
constexpr int kWaterLayer = 4;  ///< triggers tagged "Water"
constexpr int kSnowLayer = 5;   ///< triggers tagged "Snowdrift"
constexpr int kCarLayer = 6;
constexpr int kBackdropLayer = 7;  ///< clouds and landmarks: what the sea mirrors

/// Lets these layers be found by name: "Ground", "Water", "Snow", "Car" and "Backdrop".
void NameGameLayers();

Handle<Tag> CarColliderTag();
Handle<Tag> SlideColliderTag();

}  // namespace vantrel
