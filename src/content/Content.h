/// The entry point of everything authored.
#pragma once

namespace vantrel {

constexpr int kBootSceneIndex = 0;

/// Registers the scenes, the boot scene first, and the resources that code finds by name. Call it once for each engine;
/// loading the boot scene then starts the game.
void InstallContent();

}  // namespace vantrel
