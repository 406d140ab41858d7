#include "content/levels/Levels.h"

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelDescriptions.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/run/LevelSequenceData.h"

namespace vantrel {
namespace {

/// In play order.
std::vector<std::vector<LevelDescription>> Universes() {
    using namespace LevelDescriptions;
    return {{Meadow(), Canyon(), Glacier()}, {Coast(), Autumn(), Starway()}};
}

}  // namespace

void RegisterLevelScenes() {
    for (const auto& universe : Universes()) {
        for (const LevelDescription& level : universe)
            SceneManager::Register(level.name, [level] { BuildLevel(level); });
    }
}

Handle<LevelSequenceData> LevelCatalogue() {
    return Resources::Shared<LevelSequenceData>("LevelCatalogue", [] {
        auto catalogue = Create<LevelSequenceData>();
        for (const auto& universe : Universes()) {
            auto& levels = catalogue->universeDatas.emplace_back().levelDatas;
            for (const LevelDescription& level : universe) levels.push_back({{level.name}, CarTemplate(level.car)});
        }
        return catalogue;
    });
}

}  // namespace vantrel
