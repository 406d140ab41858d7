/*
 * Gives boot tests a small game to start: a boot scene with the application and the kit, two
 * levels, and a log of recorded events. SetUp only registers the scenes; their objects come into
 * being when Boot loads the first of them. A derived fixture that overrides SetUp or TearDown has
 * to call the one here.
 */
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/app/ApplicationManager.h"
#include "game/run/LevelSequenceData.h"
#include "game/screens/LoadingScreen.h"
#include "game/services/LocalRecorders.h"
#include "game/services/QuobelKit.h"
#include "support/EngineTest.h"

namespace vantrel {

/// A boot scene and two empty levels, "First" and "Second". Having no run controller, they never report ready.
class BootTest : public EngineTest {
protected:
    static constexpr const char* kToken = "secrettoken1";
    static constexpr const char* kUnit = "0123456789abcdef";

    void SetUp() override {
        EngineTest::SetUp();
        // Registered first, because Boot loads scene 0. The function runs on each load, so going
        // back to this scene spawns a second application and a second kit.
        SceneManager::Register("Boot", [] {
            const Handle<ApplicationManager> application = Spawn<ApplicationManager>("Application");
            // Lets the application outlive the change from the boot scene to a level; the kit
            // needs the same.
            application->_persistent = true;
            application->levelSequenceData = Resources::Shared<LevelSequenceData>("Catalogue", BuildCatalogue);
            application->loadingScreenPrefab = Resources::Shared<LoadingScreen>("Loading", BuildLoadingScreen);

            const Handle<Quobel::QuobelKit> kit = Spawn<Quobel::QuobelKit>("Kit");
            kit->_persistent = true;
            kit->attributionToken = kToken;
            kit->rvAdUnitId = kUnit;
            kit->attributionSettings = kit->object().AddComponent<AttributionSettings>();
            // The kit gets a live copy as its cover, while the application keeps the template for
            // later loads.
            kit->loadingScreen = Instantiate(application->loadingScreenPrefab);
        });
        SceneManager::Register("First", [] {});
        SceneManager::Register("Second", [] {});
    }

    static void Boot() { SceneManager::Load(0); }
    static const std::string& Scene() { return SceneManager::ActiveSceneName(); }
    static Handle<LoadingScreen> Cover() { return SceneManager::FindFirst<LoadingScreen>(); }

    std::vector<std::string> events;

private:
    static Handle<LevelSequenceData> BuildCatalogue() {
        Handle<LevelSequenceData> catalogue = Create<LevelSequenceData>();
        // The order gives the level indices: a save with levelIndex 1 opens "Second", and a
        // missing save opens "First".
        catalogue->universeDatas = {{{{{"First"}}, {{"Second"}}}}};
        return catalogue;
    }

    static Handle<LoadingScreen> BuildLoadingScreen() {
        const Handle<SceneObject> root = SceneObject::CreateTemplate<RectTransform>("Loading");
        root->AddComponent<Canvas>();
        // The loading screen fades through this group, so the template needs both.
        root->AddComponent<CanvasGroup>();
        return root->AddComponent<LoadingScreen>();
    }

    // Declared after events, so it is destroyed first and the listener cannot write to a vector
    // that is gone.
    Subscription recording = OnEventRecorded().Listen([this](std::string_view event) { events.emplace_back(event); });
};

}  // namespace vantrel
