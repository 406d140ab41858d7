/// The game's interface, ready to be put into a scene that is being built.
#pragma once

#include "engine/core/Object.h"

namespace vantrel {

class GameUIManager;
class LoadingScreen;

namespace Screens {

/// Adds a level's canvas with all its screens, and returns their manager for `GameManager::gameUIManager`.
Handle<GameUIManager> AddToLevel();

/// The shared template of the loading screen, a canvas of its own.
Handle<LoadingScreen> LoadingScreenPrefab();
/// Adds a loading screen, for the boot scene.
Handle<LoadingScreen> AddLoadingScreen();

}  // namespace Screens
}  // namespace vantrel
