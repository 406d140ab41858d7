#include "content/BootScene.h"

#include "content/ServiceSettings.h"
#include "content/levels/Levels.h"
#include "content/screens/Screens.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/PipelineStateCollection.h"
#include "game/app/ApplicationManager.h"
#include "game/services/QuobelKit.h"

namespace vantrel {
namespace {

/// What a level shows from the start is compiled behind the loading screen anyway. These would stall a flight.
Handle<PipelineStateCollection> StatesFirstNeededInFlight() {
    const Handle<PipelineStateCollection> states = Create<PipelineStateCollection>();
    for (const char* shader :
         {"Standard/Lit", "Standard/LitTransparent", "Standard/Unlit", "Standard/UnlitTransparent", "Standard/Particle",
          "Standard/ParticleAdditive", "Particles/Figure", "Particles/Solid"}) {
        states->Add(*Create<Material>(shader));
    }
    return states;
}

void AddApplicationManager() {
    const auto manager = SceneObject::Create("ApplicationManager")->AddComponent<ApplicationManager>();
    manager->_persistent = true;
    manager->levelSequenceData = LevelCatalogue();
    manager->loadingScreenPrefab = Screens::LoadingScreenPrefab();
}

void AddBootLoader() {
    const auto loader = SceneObject::Create("QuobelKit")->AddComponent<Quobel::QuobelKit>();
    loader->_persistent = true;
    loader->attributionToken = ServiceSettings::kAttributionToken;
    loader->rvAdUnitId = ServiceSettings::kRewardedAdUnit;
    loader->adPlatformName = ServiceSettings::kAdPlatform;
    loader->adRevenueSource = ServiceSettings::kAdRevenueSource;
    loader->attributionSettings = loader->object().AddComponent<AttributionSettings>();
    loader->psoCollection = StatesFirstNeededInFlight();
    loader->loadingScreen = Screens::AddLoadingScreen();
}

}  // namespace

void BuildBootScene() {
    AddApplicationManager();
    AddBootLoader();
}

}  // namespace vantrel
