/*
 * Lists the levels in play order and hands them out twice: to the scene manager as functions that
 * build them, and to the catalogue as entries with a car and pipeline states. A scene and its
 * entry meet only through the level's name. The states are cut from one embedded text by heading
 * lines.
 */
#include "content/levels/Levels.h"

#include <sstream>

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelDescriptions.h"
#include "engine/core/EmbeddedFile.h"
#include "engine/core/Resources.h"
#include "engine/gfx/PipelineStateCollection.h"
#include "engine/scene/SceneManager.h"
#include "game/run/LevelSequenceData.h"

namespace vantrel {

/// Recorded.graphicsstate, which `make pipeline-states` writes.
std::span<const EmbeddedFile> EmbeddedPipelineStates();

namespace {

/// In play order.
std::vector<std::vector<LevelDescription>> Universes() {
    using namespace LevelDescriptions;
    return {{Meadow(), Canyon(), Glacier()}, {Coast(), Autumn(), Starway()}};
}

}  // namespace

void RegisterLevelScenes() {
    for (const auto& universe : Universes()) {
        // The lambda holds its own copy of the description, because the list it comes from is gone
        // once the loop ends.
        for (const LevelDescription& level : universe)
            SceneManager::Register(level.name, [level] { BuildLevel(level); });
    }
}

Handle<LevelSequenceData> LevelCatalogue() {
    return Resources::Shared<LevelSequenceData>("LevelCatalogue", [] {
        auto catalogue = Create<LevelSequenceData>();
        for (const auto& universe : Universes()) {
            auto& levels = catalogue->universeDatas.emplace_back().levelDatas;
            for (const LevelDescription& level : universe) {
                levels.push_back({{level.name}, CarTemplate(level.car), RecordedPipelineStates(level.name)});
            }
        }
        return catalogue;
    });
}

Handle<PipelineStateCollection> RecordedPipelineStates(std::string_view level) {
    std::istringstream lines{std::string(EmbeddedPipelineStates().front().content)};
    const std::string heading = PipelineStatesHeading(level);
    std::string section;
    bool inSection = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(PipelineStatesHeading(""))) {
            // An empty name makes the bare "# " that starts every heading. For "Canyon", the line
            // "# Canyon" turns copying on and "# Glacier" turns it off again; the headings
            // themselves are left out. A level without a heading ends up with empty text.
            inSection = level.empty() || line == heading;
        } else if (inSection) {
            section += line + '\n';
        }
    }
    Handle<PipelineStateCollection> states = Create<PipelineStateCollection>();
    states->Deserialize(section);
    return states;
}

std::string PipelineStatesHeading(std::string_view level) {
    return fmt::format("# {}", level);
}

}  // namespace vantrel
