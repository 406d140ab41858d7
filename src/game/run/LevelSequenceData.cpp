/*
 * Finds levels either by their place in play order, with the index brought into range, or by scene
 * name, and answers with references into the catalogue itself.
 */
#include "game/run/LevelSequenceData.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"

namespace vantrel {

const UniverseData& LevelSequenceData::GetUniverseData(int universeIndex) const {
    if (universeDatas.empty()) throw std::out_of_range("The level catalogue is empty.");
    // With three universes, index 4 gives 4 % 3 = 1, the second one.
    return universeDatas.at(universeIndex % std::ssize(universeDatas));
}

const LevelData& LevelSequenceData::GetLevelData(int universeIndex, int levelIndex) const {
    const std::vector<LevelData>& levels = GetUniverseData(universeIndex).levelDatas;
    // In a universe of five levels, index 7 becomes 4; with no levels the index is -1 and `at`
    // throws.
    return levels.at(std::min(levelIndex, static_cast<int>(levels.size()) - 1));
}

const LevelData* LevelSequenceData::GetLevelData(std::string_view sceneName) const {
    for (const UniverseData& universe : universeDatas) {
        for (const LevelData& level : universe.levelDatas) {
            if (level.sceneField.sceneName == sceneName) return &level;
        }
    }
    return nullptr;
}

const LevelData& LevelSequenceData::GetCurrentLevelData() const {
    const LevelData* level = GetLevelData(SceneManager::ActiveSceneName());
    return level ? *level : GetLevelData(0, 0);
}

}  // namespace vantrel
