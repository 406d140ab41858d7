/*
 * Pins down the life of scene objects: the order of component hooks, scene loads, templates and
 * their copies, parenting, and shutdown. Tracers append the hooks they get to one shared string,
 * and a test empties it with Take to see just what happened since the last look. Some comparisons
 * read the start or the end of the string alone, where the frame hooks beside it do not matter.
 */
#include "support/EngineTest.h"

namespace vantrel {
namespace {

// SceneTest clears this at construction, because components that go down with the previous test's
// engine can still write to it after that test's last Take.
std::string trace;

struct Tracer : Component {
    std::string label;
    int order = 0;
    bool hidesWhileWaking = false;

    int ExecutionOrder() const override { return order; }
    void Note(const char* hook) const { trace += fmt::format("{}.{} ", label, hook); }
    void OnWake() override {
        Note("wake");
        // Hides the object from within its own wake, before the enable that would otherwise
        // follow.
        if (hidesWhileWaking) object().SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Linked : Component {
    Handle<Transform> inner;
    Handle<SceneObject> outer;
    std::vector<Handle<Linked>> peers;
    Transient<std::vector<int>> cache;
    Event<> pressed;
    int presses = 0;

    void Press() { ++presses; }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { trace.clear(); }

    static Handle<Tracer> AddTracer(const std::string& label, const Handle<Tracer>& parent = nullptr) {
        const auto object = SceneObject::Create(label, parent ? &parent->transform() : nullptr);
        // The label is set in the callback, before the component can wake, so that the first hook
        // already has a name to write.
        return object->AddComponent<Tracer>([&](Tracer& tracer) { tracer.label = label; });
    }

    static std::string Take() { return std::exchange(trace, {}); }
};

TEST_F(SceneTest, ComponentsLiveByExecutionOrderThenParentsFirst) {
    Handle<Tracer> a;
    SceneManager::Load("Test", [&] {
        a = AddTracer("a");
        AddTracer("b", a);
        // The order can still be changed after AddTracer returns: within a load nothing wakes
        // until the builder is done.
        AddTracer("c")->order = -1;
        EXPECT_EQ(Take(), "");
    });
    EXPECT_EQ(Take(), "c.wake c.enable a.wake a.enable b.wake b.enable ");
    // A frame of 0.02 seconds is long enough for one physics step, so each tracer notes "step"
    // once.
    Step(1, 0.02);
    EXPECT_EQ(Take(), "c.start a.start b.start c.step a.step b.step c.frame a.frame b.frame c.late a.late b.late ");

    Destroy(Handle(&a->object()));
    // Destroy is put off to the end of the frame: the handle holds until then, the late hooks
    // still run, and both disables come before the first destroy.
    EXPECT_TRUE(a);
    Step(1, 0.001);
    EXPECT_THAT(Take(), testing::EndsWith("b.late a.disable b.disable a.destroy b.destroy "));
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, AnObjectThatHidesWhileWakingPutsOffItsStartAndItsChildren) {
    Handle<Tracer> screen;
    SceneManager::Load("Test", [&] {
        screen = AddTracer("s");
        screen->hidesWhileWaking = true;
        AddTracer("c", screen);
    });
    Step(2);
    EXPECT_EQ(Take(), "s.wake ");
    screen->object().SetActive(true);
    Step(1, 0.001);
    // The wake is not repeated, as the object has had it. The child was held back with its parent
    // and wakes now, and both start after the two enables.
    EXPECT_THAT(Take(), testing::StartsWith("s.enable c.wake c.enable s.start c.start "));
}

TEST_F(SceneTest, AHeldLoadWaitsThenDestroysTheOldSceneBeforeTheNewOneWakes) {
    const auto kept = Spawn<Linked>("Kept");
    SceneManager::KeepAcrossLoads(kept->object());
    // Disabled before the load, so its end shows as a destroy with no disable.
    AddTracer("old")->SetEnabled(false);
    const auto load = SceneManager::LoadAsync(SceneManager::Register("Next", [] { AddTracer("new"); }));
    load->allowSceneActivation = false;
    Take();
    Step(5);
    // After five frames the held load still stands at kReady, and no hook of either scene has run.
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_EQ(Take(), "");

    load->allowSceneActivation = true;
    Step();
    EXPECT_THAT(Take(), testing::StartsWith("old.destroy new.wake new.enable new.start "));
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
}

TEST_F(SceneTest, ALoadThatMayTakeOverAtOnceDestroysTheOldSceneBeforeItBuildsTheNewOne) {
    const Handle<Tracer> old = AddTracer("old");
    // Starts as true, so a builder that never ran fails the test as well.
    bool builtBesideTheOld = true;
    const auto load = SceneManager::LoadAsync(SceneManager::Register("Next", [&] {
        builtBesideTheOld = bool(old);
        AddTracer("new");
    }));
    Take();
    Step();
    EXPECT_FALSE(builtBesideTheOld);
    EXPECT_THAT(Take(), testing::StartsWith("old.disable old.destroy new.wake new.enable new.start "));
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
}

TEST_F(SceneTest, InstancesPointInnerReferencesAtTheirOwnParts) {
    const auto outside = SceneObject::Create("Outside");
    const auto original = Resources::Shared<Linked>("Template", [&] {
        auto root = SceneObject::CreateTemplate("Root")->AddComponent<Linked>();
        const auto child = SceneObject::Create("Child", &root->transform())->AddComponent<Linked>();
        root->inner = &child->transform();
        root->outer = outside;
        root->peers = {child, root};
        root->cache = std::vector{1};
        // Bind and Add differ in a copy: the bound listener is carried over and turned to the
        // copy's own child, the added one is dropped. Raise on the copy thus gives its child one
        // press, and its root and the template none.
        root->pressed.Bind(child.Get(), &Linked::Press);
        root->pressed.Add(root.Get(), &Linked::Press);
        return root;
    });
    const auto copy = Instantiate(original, {1, 2, 3}, kIdentity);

    const auto child = copy->transform().Find("Child");
    EXPECT_FALSE(original->HasWoken());
    EXPECT_TRUE(copy->HasWoken());
    EXPECT_EQ(copy->Name(), "Root(Clone)");
    EXPECT_EQ(child->Position(), Vec3(1, 2, 3));
    // inner and peers pointed into the template and now point into the copy; outer pointed outside
    // it and is left alone.
    EXPECT_TRUE(copy->inner == child && copy->outer == outside && copy->peers[1] == copy);
    EXPECT_TRUE(copy->cache.empty());
    copy->pressed.Raise();
    EXPECT_EQ(copy->peers[0]->presses, 1);
    EXPECT_EQ(copy->presses + original->presses + original->peers[0]->presses, 0);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    Transform& parent = SceneObject::Create("Parent")->transform();
    parent.SetPositionAndRotation({5, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = SceneObject::Create("Child")->transform();
    child.SetPosition({7, 0, 0});
    child.SetParent(&parent);
    // The child lies 2 along x from the parent. Turned by 90 degrees, the parent has its z axis
    // along x, and its scale of 2 halves the distance, which gives (0, 0, 1).
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 1), 1e-5f));
    EXPECT_THAT(child.LossyScale(), IsNear(kOne, 1e-5f));
    // This would close a loop in the hierarchy.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
    // With false the local values stay, so (0, 0, 1) now counts as the world position.
    child.SetParent(nullptr, false);
    EXPECT_THAT(child.Position(), IsNear(Vec3(0, 0, 1), 1e-5f));
}

TEST_F(SceneTest, OutsidePlayModeOrdinaryComponentsSleepAndLeaksAreReported) {
    options.playing = false;
    Restart();
    AddTracer("a");
    Step();
    EXPECT_EQ(Take(), "");

    // Created and not destroyed, so the shutdown counts it; the tracer's object goes down with its
    // scene and is not reported.
    Create<Object>();
    engine.reset();
    EXPECT_THAT(TakeProblems(), testing::ElementsAre("[Engine] Leaked 1 of Object."));
}

}  // namespace
}  // namespace vantrel
