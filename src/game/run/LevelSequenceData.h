/// The level catalogue: which levels exist, and in which order they are played.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace vantrel {

class Car;
class PipelineStateCollection;

/// Names a scene of the scene list.
struct SceneField {
    std::string sceneName;

    const std::string& SceneName() const { return sceneName; }
    operator const std::string&() const { return sceneName; }
};

struct LevelData {
    SceneField sceneField;
    Handle<Car> carPrefab;
    Handle<PipelineStateCollection> pipelineStates;  ///< optional; recorded in play, warmed up while the level is built
};

struct UniverseData {
    std::vector<LevelData> levelDatas;  ///< in play order; at least one
};

/// The catalogue asset. Its lookups take the indices of the save record and never run off the end.
class LevelSequenceData : public Object {
public:
    std::vector<UniverseData> universeDatas;  ///< in play order; at least one

    /// The index wraps round.
    const UniverseData& GetUniverseData(int universeIndex) const;
    /// An index past the universe's end selects its last level.
    const LevelData& GetLevelData(int universeIndex, int levelIndex) const;
    /// The first level that is played in that scene, or null.
    const LevelData* GetLevelData(std::string_view sceneName) const;
    /// The level of the active scene, or else the very first one.
    const LevelData& GetCurrentLevelData() const;
};

}  // namespace vantrel
