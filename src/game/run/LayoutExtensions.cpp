/*
 * Runs UpdateCoroutine for a layout group as a routine on the GameManager instance.
 */
#include "game/run/LayoutExtensions.h"

#include "common/TimingExtensions.h"
#include "game/run/GameManager.h"

namespace vantrel::Extensions {

void Update(const Handle<LayoutGroup>& layoutGroup) {
    GameManager::Instance()->StartRoutine(UpdateCoroutine(layoutGroup));
}

}  // namespace vantrel::Extensions
