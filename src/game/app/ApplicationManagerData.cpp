/*
 * Keeps the shared save record in one handle, fetched through Resources on first use, and at
 * startup registers its factory and clears the manager's static state.
 */
#include "engine/core/Hooks.h"
#include "engine/core/Resources.h"
#include "game/app/ApplicationManager.h"

namespace vantrel {
namespace {

Handle<ApplicationData> applicationData;

const StartupHook resetStatics([] {
    Resources::Register(ApplicationData::kResourceName, [] { return Create<ApplicationData>(); });
    ApplicationManager::pendingCoinReward = 0;
    ApplicationManager::OnSceneChanged.Clear();
});

}  // namespace

Handle<ApplicationData> ApplicationManager::appData() {
    // Later calls skip the lookup for as long as the handle is set.
    if (!applicationData) applicationData = Resources::Load<ApplicationData>(ApplicationData::kResourceName);
    return applicationData;
}

}  // namespace vantrel
