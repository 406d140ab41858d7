#include "authoring/StateRecording.h"

#include "content/levels/Levels.h"
#include "engine/core/Owned.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/PipelineStateCollection.h"
#include "engine/gfx/Renderer.h"
#include "game/app/ApplicationManager.h"
#include "playtest/CasualPlayer.h"

namespace vantrel {
namespace {

constexpr int kUpgrades = 14;  ///< enough to get far, and the next purchase is one with a reveal
constexpr int kRockets = 1;

/// One run does not set off every effect, so this adds what the scene's renderers and the templates' would draw with.
void AddStatesOfRenderers(PipelineStateCollection& states) {
    for (const Object* object : ObjectTable::LiveObjects()) {
        const auto* renderer = dynamic_cast<const Renderer*>(object);
        if (!renderer) continue;
        for (const Handle<Material>& material : renderer->sharedMaterials) {
            if (material) states.Add(*material);
        }
    }
}

/// The states of the shop and a run of one level, up to the moment when the next level is loaded.
std::string RecordLevel(CasualPlayer& player, const LevelEntry& level) {
    Json save = level.Save(kUpgrades, kRockets);
    save["coinCount"] = std::numeric_limits<int32_t>::max();
    // Tracing begins after the boot, whose warm-up would keep the last recording's states in this one for ever.
    player.Boot(save, {"UPGRADE_FX", "ROCKETS", "DAMAGE_SPANNERS", "PERMANENT_JOYSTICK"});
    const auto states = CreateOwned<PipelineStateCollection>();
    states->BeginTrace();
    Graphics::SetDrawingEnabled(true);

    player.Tap("UpgradeScreen/Car");
    player.WaitForState("MajorUpgrade");
    player.PlayRun();
    AddStatesOfRenderers(*states);
    const Subscription leaving = ApplicationManager::OnSceneChanged.Listen([&] { states->EndTrace(); });
    player.Continue();
    states->EndTrace();
    return states->Serialize();
}

}  // namespace

std::string RecordPipelineStates() {
    CasualPlayer player;
    player.options.screenSize = {180, 320};
    player.options.framesPerSecond = 15;

    std::string recorded;
    for (const LevelEntry& level : player.ListLevels()) {
        recorded += PipelineStatesHeading(level.name) + '\n' + RecordLevel(player, level);
    }
    player.Quit();
    return recorded;
}

}  // namespace vantrel
