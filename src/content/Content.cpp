/*
 * Gathers the naming and registering into one call.
 */
#include "content/Content.h"

#include "content/BootScene.h"
#include "content/GameLayers.h"
#include "content/levels/Levels.h"
#include "content/screens/ServiceScreens.h"
#include "engine/scene/SceneManager.h"

namespace vantrel {

void InstallContent() {
    NameGameLayers();
    // Registered before the level scenes, to match kBootSceneIndex, which is 0.
    SceneManager::Register("Boot", BuildBootScene);
    RegisterLevelScenes();
    Screens::RegisterServiceScreens();
}

}  // namespace vantrel
