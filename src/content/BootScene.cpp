/*
 * Builds the boot scene in code, one object for each component that does a job, and fills in the
 * fields by hand. The level catalogue goes to the application manager; service settings and
 * recorded pipeline states go to the loader.
 */
#include "content/BootScene.h"

#include "content/ServiceSettings.h"
#include "content/levels/Levels.h"
#include "content/screens/Screens.h"
#include "game/app/ApplicationManager.h"
#include "game/app/InitializesCaller.h"
#include "game/services/ATTProbe.h"
#include "game/services/PSOTracer.h"
#include "game/services/QuobelKit.h"

namespace vantrel {

namespace {

void AddApplicationManager() {
    // The fields are filled after AddComponent returns, so nothing that runs inside that call can
    // see them.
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
    // Sits on the loader's own object and so shares its lifetime.
    loader->attributionSettings = loader->object().AddComponent<AttributionSettings>();
    loader->psoCollection = RecordedPipelineStates();
    // This loading screen is put into the scene, whereas the manager above gets a template.
    loader->loadingScreen = Screens::AddLoadingScreen();
}

/// Each has an object of its own, which it destroys in a release build.
void AddDiagnostics() {
    SceneObject::Create("PSOTracer")->AddComponent<Quobel::PSOTracer>();
    SceneObject::Create("ATTProbe")->AddComponent<ATTProbe>();
}

}  // namespace

void BuildBootScene() {
    AddApplicationManager();
    AddBootLoader();
    AddDiagnostics();
    // Added last, when the manager, the loader and the diagnostics already exist.
    SceneObject::Create("InitializesCaller")->AddComponent<InitializesCaller>();
}

}  // namespace vantrel
