// A component that no scene uses is either dead code or a feature that the player never gets to see.
#include <regex>
#include <set>

#include "e2e/GameTest.h"
#include "engine/platform/Files.h"

namespace vantrel {
namespace {

/// The components that a level at rest does not hold.
const std::set<std::string> kNotInLevels = {
    // In the boot scene.
    "ATTProbe", "InitializesCaller", "PSOTracer",
    // Templates, and what is made from one when the occasion comes.
    "AdvertCard", "Coin", "LoadingScreen", "RateDialog", "Tag", "UniverseUI",
    // For authoring.
    "BoxColliderGizmoDrawer", "GPUTerrainHybridScatterExporter", "PathSceneTool", "RenderPassExtractor",
    "TerrainAndHybridScatterBundleExporter",
    // Available to scenes, but used by none.
    "CollisionListener", "CustomAttributes", "PointerListener", "RocketBoosterUI",
    "ScreenSpaceUIElementWorldTransformFollower"};

/// The first base of each class in the headers under a folder.
std::map<std::string, std::string> ReadBaseClasses(const std::filesystem::path& folder) {
    const std::regex declaration(R"(^class (\w+)(?: final)? : public (?:\w+::)*(\w+))");
    std::map<std::string, std::string> bases;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".h") continue;
        std::istringstream text(Files::Read(entry.path()));
        std::smatch match;
        for (std::string line; std::getline(text, line);) {
            if (!line.starts_with("class ") || !std::regex_search(line, match, declaration)) continue;
            // A template may derive from a specialisation of itself.
            if (match[1] != match[2]) bases[match[1]] = match[2];
        }
    }
    return bases;
}

/// Those outside the engine, whose own are a toolbox, and from which no other derives.
std::set<std::string> DeclaredComponents() {
    const std::filesystem::path sources = VANTREL_SOURCE_FOLDER;
    const auto bases = ReadBaseClasses(sources);
    std::set<std::string> components;
    for (const auto& [name, base] : bases) {
        std::string root = base;
        while (root != "Component" && bases.contains(root)) root = bases.at(root);
        // These templates are components whatever they are given.
        if (root == "Component" || root == "Singleton" || root == "Caching" || root == "CachingComponent")
            components.insert(name);
    }
    for (const auto& [name, base] : bases) components.erase(base);
    for (const auto& [name, base] : ReadBaseClasses(sources / "engine")) components.erase(name);
    return components;
}

using ComponentCensusTest = GameTest;

TEST_F(ComponentCensusTest, EveryComponentStandsInSomeLevelOrIsAccountedFor) {
    std::set<std::string> missing = DeclaredComponents();
    ASSERT_THAT(missing, testing::IsSupersetOf({"Car", "GameManager", "Track", "UpgradeScreen"}));
    const auto tickOff = [&] {
        for (const Handle<Component>& component : SceneManager::FindAll<Component>(true)) {
            const std::string name = TypeName(typeid(*component));
            missing.erase(name.substr(name.rfind(':') + 1));
        }
    };
    for (const LevelEntry& level : ListLevels()) {
        SkipTo(level.Save(0, 1));
        tickOff();
    }
    PlayRun();
    StepSeconds(1);
    tickOff();
    EXPECT_EQ(missing, kNotInLevels) << testing::PrintToString(std::vector(missing.begin(), missing.end()));
}

}  // namespace
}  // namespace vantrel
