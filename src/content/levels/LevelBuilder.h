/// The one builder behind every level, and its steps. Each step has a file of its own.
#pragma once

#include "content/levels/LevelScene.h"

namespace vantrel {

/// Creates a level's road, ground and light, undressed and with nothing to play. The description must outlive the
/// result.
LevelScene BuildLandscape(const LevelDescription& description);

/// Creates its whole scene: the landscape, the gameplay and the dressings.
void BuildLevel(const LevelDescription& description);

namespace LevelSteps {

/// The track, its road and its ramps, and the gravel bed that stops the car past the finish.
void AddRoad(LevelScene& scene);
/// The start gantry, the distance boards and the finish arch.
void AddSigns(LevelScene& scene);
/// The garage that the road leaves from, which closes the view behind the road's start.
void AddGarage(LevelScene& scene);
/// The hidden stamps and the terrain that is generated from them.
void AddGround(LevelScene& scene);
/// Sun, sky, fog and shadow maps.
void AddLighting(LevelScene& scene);
/// The main camera, without the rig that moves it.
void AddCamera(LevelScene& scene);
/// The exporter, listing what the scene holds by now.
void AddExporter(LevelScene& scene);

}  // namespace LevelSteps
}  // namespace vantrel
