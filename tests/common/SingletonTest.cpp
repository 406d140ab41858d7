/*
 * Checks that a singleton lookup settles on one instance, across duplicates, scene loads and a
 * restart. The manager logs its lifecycle hooks into a shared list, whose order is then compared
 * as a whole.
 */
#include "common/Singleton.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

std::vector<std::string> calls;

class Manager : public Singleton<Manager> {
    void OnAwake() override { calls.emplace_back("awake"); }
    void OnStart() override { calls.emplace_back("start"); }
    void OnDestroy() override { calls.emplace_back(Instance() ? "found" : "not found"); }
};

class SingletonTest : public EngineTest {
protected:
    // The log outlives a single test, so it is emptied before each one.
    SingletonTest() { calls.clear(); }

    static void LoadSceneWithManager(bool persistent) {
        SceneManager::Load("Scene", [&] { Spawn<Manager>("Manager")->_persistent = persistent; });
    }
};

TEST_F(SingletonTest, TheLookupRemovesSurplusCopiesAndFollowsSceneLoads) {
    EXPECT_FALSE(Manager::Instance());
    Spawn<Manager>("One");
    Spawn<Manager>("Two");
    const Handle<Manager> survivor = Manager::Instance();
    Step();
    EXPECT_THAT(SceneManager::FindAll<Manager>(true), ElementsAre(survivor));

    // The survivor is not persistent, so it goes with its scene and the lookup has to find the new
    // one.
    LoadSceneWithManager(false);
    EXPECT_FALSE(survivor);
    EXPECT_TRUE(Manager::Instance());
}

TEST_F(SingletonTest, ALaterCopyOfAPersistentManagerNeverRuns) {
    LoadSceneWithManager(true);
    const Handle<Manager> first = Manager::Instance();
    LoadSceneWithManager(true);
    Step();
    EXPECT_THAT(SceneManager::FindAll<Manager>(true), ElementsAre(first));

    Restart();
    // Two copies were loaded but only one awoke and started. The surplus one still finds the first
    // while being destroyed; the first, destroyed by the restart, finds nothing.
    EXPECT_THAT(calls, ElementsAre("awake", "start", "found", "not found"));
    EXPECT_FALSE(Manager::Quitting());
}

}  // namespace
}  // namespace vantrel
