#include "content/Content.h"

#include "content/BootScene.h"
#include "content/levels/Levels.h"
#include "content/screens/ServiceScreens.h"
#include "engine/scene/SceneManager.h"

namespace vantrel {

void InstallContent() {
    SceneManager::Register("Boot", BuildBootScene);
    RegisterLevelScenes();
    Screens::RegisterServiceScreens();
}

}  // namespace vantrel
