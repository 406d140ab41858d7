/*
 * Exercises the caches that carry objects from one load of a level to the next. Entries are stored
 * under keys that begin with a scene's name, and LevelCacheRegistry::RetainOnly tells each
 * registered cache which scene to keep. Most tests store plain objects, trigger a change of level
 * or low memory, step a frame so that pending destruction happens, and then ask the handles what
 * is still alive. The settings hash is tested at the end.
 */
#include "dorvan/cache/CachingComponent.h"
#include "dorvan/cache/GPUTerrainCache.h"
#include "dorvan/cache/LevelAssets.h"
#include "dorvan/cache/LevelCache.h"
#include "dorvan/cache/SettingsHash.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace vantrel::Dorvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The smallest entry that LevelCache accepts: it names its cache, lists the objects it owns, and
// says whether it may be stored and whether it fits a request.
struct SizedEntry {
    static constexpr std::string_view kCacheName = "Sized";

    Handle<Object> object;
    int size = 0;

    std::vector<ObjectId> OwnedObjects() const { return {object.Id()}; }
    bool IsStorable() const { return bool(object); }
    // Receives the second argument of TryGet. Entries from StoreNew have size 0, so asking for 0
    // fits and asking for 1 does not.
    bool Suits(int wanted) const { return size == wanted; }
};
// A type and name of its own give the strict cache a store apart from the other one.
struct StrictEntry : SizedEntry {
    static constexpr std::string_view kCacheName = "Strict";
};
using Cache = LevelCache<SizedEntry>;
using StrictCache = LevelCache<StrictEntry, StaleObjects::Destroy>;

class LevelCacheTest : public EngineTest {
protected:
    // The returned handle turns false once its object is destroyed, which is how the tests see
    // what a cache let go.
    template <class Target = Cache>
    static Handle<Object> StoreNew(const std::string& key) {
        typename Target::Entry entry;
        entry.object = Create<Object>();
        Target::Store(key, entry);
        return entry.object;
    }
};

TEST(LevelCacheKeyTest, AKeyBelongsOnlyToItsOwnScene) {
    EXPECT_TRUE(LevelCacheKey::ShouldKeep("Level_03::a", "Level_03"));
    // The scene's name must be followed by exactly two colons, and case counts. Level_030 merely
    // begins with the same letters.
    for (const char* key : {"Level_030::a", "Level_03:a", "Level_03", "level_03::a", ""}) {
        EXPECT_FALSE(LevelCacheKey::ShouldKeep(key, "Level_03")) << key;
    }
    // An empty scene name keeps nothing, not even a key whose scene part is empty as well.
    EXPECT_FALSE(LevelCacheKey::ShouldKeep("::a", ""));
}

TEST_F(LevelCacheTest, KeysUseTheIdentifierOrElseThePath) {
    Handle<CachingComponent> component;
    SceneManager::Load("Dunes", [&] {
        component = SceneObject::Create("Mesh", SceneObject::Create("World"))->AddComponent<CachingComponent>();
    });
    EXPECT_EQ(GPUTerrainCache::MakeKey(component.Get()), "Dunes::World/Mesh");
    component->runtimeCacheGuid = "a1b2";
    EXPECT_EQ(GPUTerrainCache::MakeKey(component.Get()), "Dunes::a1b2");
    EXPECT_EQ(GPUTerrainCache::MakeKey(nullptr), "");
}

// Follows two ways of going stale: one object is replaced under its key, the other refused for its
// size. Either way the cache stops managing it but destroys it only when another level is
// retained, since something in the level may still use it.
TEST_F(LevelCacheTest, StaleObjectsAreLeftToTheirHoldersUntilTheLevelIsLeft) {
    const Handle<Object> replaced = StoreNew("A::x");
    const Handle<Object> unsuited = StoreNew("A::x");
    EXPECT_EQ(Cache::TryGet("A::x", 0)->object, unsuited);
    EXPECT_FALSE(Cache::TryGet("A::x", 1));
    // The refused request above has already dropped the entry, so even the size that fitted before
    // finds nothing.
    EXPECT_FALSE(Cache::TryGet("A::x", 0));
    LevelCacheRegistry::RetainOnly("A");
    Step();
    EXPECT_TRUE(replaced && unsuited);
    EXPECT_FALSE(Cache::ManagedByCache(replaced) || Cache::ManagedByCache(unsuited));

    LevelCacheRegistry::RetainOnly("B");
    Step();
    EXPECT_FALSE(replaced || unsuited);
}

TEST_F(LevelCacheTest, AStrictCacheDestroysStaleObjectsButNotOnesStoredAgain) {
    const Handle<Object> replaced = StoreNew<StrictCache>("A::x");
    const Handle<Object> current = StoreNew<StrictCache>("A::x");
    // Stores the very entry that is already there. Treating it as replaced would destroy the
    // object that is still in use.
    StrictCache::Store("A::x", *StrictCache::TryGet("A::x", 0));
    Step();
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(StrictCache::ManagedByCache(current));

    EXPECT_FALSE(StrictCache::TryGet("A::x", 1));
    Step();
    EXPECT_FALSE(current);
}

TEST_F(LevelCacheTest, UsersDestroyOnlyWhatTheCacheDidNotTake) {
    // Nothing is kept under an empty key, so that object is still its user's to destroy.
    for (const std::string key : {"A::x", ""}) {
        const Handle<Object> object = StoreNew(key);
        // The copy is handed over and the first handle stays behind to show whether the object
        // survived.
        Handle<Object> held = object;
        Cache::DestroyUnlessManaged(held);
        Step();
        EXPECT_EQ(bool(object), !key.empty());
    }
    // Destroys the object behind the cache's back. The entry must then count as missing and not
    // return a dead handle.
    DestroyImmediate(Cache::TryGet("A::x", 0)->object);
    EXPECT_FALSE(Cache::TryGet("A::x", 0));
}

TEST_F(LevelCacheTest, LowMemoryKeepsOnlyTheLevelBuiltLast) {
    const Handle<Object> current = StoreNew("A::x");
    // No level has been retained yet, so there is nothing to tell current from inactive: the cache
    // reports that and drops nothing.
    Application::OnLowMemory().Raise();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("no active scene")));

    LevelCacheRegistry::RetainOnly("A");
    // An empty name must not replace A as the current level, or the next low memory would take A's
    // object too.
    LevelCacheRegistry::RetainOnly("");
    const Handle<Object> other = StoreNew("B::x");
    Application::OnLowMemory().Raise();
    Step();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("inactive levels")));
    EXPECT_TRUE(current);
    EXPECT_FALSE(other);
}

TEST_F(LevelCacheTest, AnotherLevelsEntriesLastUntilALevelStartsAndItsOwnAreKept) {
    const Handle<Object> other = StoreNew("A::x");
    const Handle<Object> own = StoreNew("B::x");
    bool otherAtBuild = false;
    // The flag records, from inside B's build, that A's object was still alive at that moment.
    SceneManager::LoadAsync(SceneManager::Register("B", [&] { otherAtBuild = bool(other); }));
    Step();
    EXPECT_TRUE(otherAtBuild);
    EXPECT_TRUE(other);

    LevelCacheRegistry::RetainOnly("B");
    Step();
    EXPECT_FALSE(other);
    EXPECT_TRUE(own);
}

TEST_F(LevelCacheTest, ALevelsAssetsAreBuiltOnceAndGoWithWhatTheyMadeWhenAnotherLevelStarts) {
    int builds = 0;
    Handle<Object> part;
    const auto asset = [&] {
        return LevelAssets::Shared<Object>("A", "x", [&] {
            ++builds;
            // Made while the asset is being built but not returned. It must still live and die
            // with the asset.
            part = Create<Object>();
            return Create<Object>();
        });
    };
    const Handle<Object> first = asset();
    LevelCacheRegistry::RetainOnly("A");
    Step();
    EXPECT_EQ(asset(), first);
    EXPECT_TRUE(part);
    EXPECT_EQ(builds, 1);

    LevelCacheRegistry::RetainOnly("B");
    Step();
    EXPECT_FALSE(first || part);
    // Asking again after the asset has gone builds a new one, which the count of 2 confirms.
    EXPECT_TRUE(asset());
    EXPECT_EQ(builds, 2);
}

TEST_F(LevelCacheTest, ALevelsAssetsStayWhileItsSceneIsLoaded) {
    const auto shared = [](const char* scene) { return LevelAssets::Shared<Object>(scene, "x", Create<Object>); };
    Handle<Object> played;
    SceneManager::Load("A", [&] { played = shared("A"); });
    LevelCacheRegistry::RetainOnly("A");
    Handle<Object> waiting;
    const auto load = SceneManager::LoadAsync(SceneManager::Register("B", [&] { waiting = shared("B"); }));
    // Holds B between built and active, so that two scenes are loaded at once and neither may lose
    // its assets.
    load->allowSceneActivation = false;
    Step();

    Application::OnLowMemory().Raise();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("inactive levels")));
    EXPECT_TRUE(waiting) << "the level that waits to be activated";
    LevelCacheRegistry::RetainOnly("B");
    EXPECT_TRUE(played) << "the level still in play";

    load->allowSceneActivation = true;
    Step();
    // The same call that spared A's asset before now destroys it, because B has replaced A. No
    // step follows, so it has to be gone at once.
    LevelCacheRegistry::RetainOnly("B");
    EXPECT_FALSE(played);
    EXPECT_TRUE(waiting);
}

TEST_F(LevelCacheTest, CachesAreToldInOrderEvenWhenOneThrows) {
    std::string calls;
    // These callbacks refer to the local string, so they must not run after this test has ended.
    LevelCacheRegistry::Register("First", [&](std::string_view) { calls += "old "; });
    LevelCacheRegistry::Register("Faulty", [](std::string_view) { throw std::runtime_error("broken"); });
    LevelCacheRegistry::Register("Last", [&](std::string_view scene) { calls += scene; });
    // Registering a name again replaces its callback but keeps its place, so "new" comes before
    // the "A" that Last adds.
    LevelCacheRegistry::Register("First", [&](std::string_view) { calls += "new "; });
    LevelCacheRegistry::RetainOnly("A");
    EXPECT_EQ(calls, "new A");

    Restart();
    EXPECT_THAT(TakeProblems(), testing::Contains(HasSubstr("broken")));
}

TEST(SettingsHashTest, FoldsNumbersAndTreatsEqualFloatsAlike) {
    // The hash starts at 17 and multiplies by 31 before each value: 17 * 31 + 2 = 529, then 529 *
    // 31 plus the bits of 1.0f, which are 0x3F800000.
    EXPECT_EQ(SettingsHash().Add(2).Add(1.0f).Value(), (17 * 31 + 2) * 31 + 0x3F800000);
    // Negative zero has its sign bit set but equals zero, so it must hash alike.
    EXPECT_EQ(SettingsHash().Add(-0.0f).Value(), SettingsHash().Add(0).Value());
    // NaN shares the hash of infinity, whatever its payload.
    EXPECT_EQ(SettingsHash().Add(std::nanf("7")).Value(), SettingsHash().Add(kInfinity).Value());
}

}  // namespace
}  // namespace vantrel::Dorvan
