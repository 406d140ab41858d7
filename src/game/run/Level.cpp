#include "game/run/Level.h"

#include "dorvan/cache/LevelCacheRegistry.h"
#include "dorvan/terrain/GPUTerrainGenerator.h"
#include "engine/core/Hooks.h"
#include "engine/gfx/PipelineStateCollection.h"
#include "engine/gfx/PropertyBlock.h"
#include "game/app/ApplicationManager.h"
#include "game/run/LevelSequenceData.h"
#include "game/slingshot/RopeVisual.h"
#include "game/slingshot/Slingshot.h"
#include "track/Track.h"
#include "track/TrackTerrain.h"
#include "track/TrackTerrainLine.h"

namespace vantrel {
namespace {

/// The scene of the level that started last, which a retry shares.
std::string startedLevel;
const ShutdownHook forgetStartedLevel([] { startedLevel.clear(); });

}  // namespace

float Level::StartDistance() const {
    return slingshot->transform().Position().z;
}

bool Level::ReleaseOtherLevels() {
    builtAnew = std::exchange(startedLevel, object().SceneName()) != object().SceneName();
    Dorvan::LevelCacheRegistry::RetainOnly(object().SceneName());
    return builtAnew;
}

Handle<PipelineStateCollection> Level::PipelineStates() const {
    const LevelData* levelData = ApplicationManager::Instance()->levelSequenceData->GetLevelData(object().SceneName());
    return levelData ? levelData->pipelineStates : nullptr;
}

void Level::Initialize() {
    // The other levels' results went at the end of the last frame; the programs that only they drew with go now.
    const Handle<PipelineStateCollection> states = builtAnew ? PipelineStates() : nullptr;
    if (states) states->ReleaseOtherPrograms();

    slingshot->ropeVisual->isReleased = false;
    ShaderGlobals().SetFloat("_FinishDistance", FinishDistance());
    if (track) track->UpdateAllSceneTools();

    terrainGenerators = object().GetComponentsInChildren<Dorvan::GPUTerrainGenerator>();
    for (const auto& generator : terrainGenerators) generator->Initialize();

    if (const float best = ApplicationManager::playerData().bestLevelDistance; best > 0) {
        PlaceBestLine(best);
    } else {
        bestLine->object().SetActive(false);
    }
    // The ground strips have stamped the terrain by now, and take no part in play.
    for (const auto& strip : object().GetComponentsInChildren<TrackTerrain>()) strip->object().SetActive(false);

    // So do the programs that generated the terrain, before the level is first drawn, its shadows are baked and play's
    // programs are compiled.
    if (states) {
        states->EndBuild();
        states->ReleaseOtherPrograms();
    }
}

bool Level::IsReady() const {
    return std::ranges::none_of(terrainGenerators, [](const auto& generator) {
        return generator && generator->IsActiveAndEnabled() && !generator->IsReady();
    });
}

Routine Level::WaitForReady(float timeoutSeconds) const {
    const double deadline = Time::PreciseRealNow() + timeoutSeconds;
    while (!IsReady()) {
        if (Time::PreciseRealNow() >= deadline) {
            Log::Warning("[Level] WaitForReady timed out after {:.1f}s. Proceeding anyway.", timeoutSeconds);
            co_return;
        }
        co_await NextFrame();
    }
}

void Level::PlaceBestLine(float distance) const {
    bestLine->zPos = StartDistance() + distance;
    bestLine->UpdateMesh();
}

}  // namespace vantrel
