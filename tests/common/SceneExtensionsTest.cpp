/*
 * Checks walks over an object tree, component lookups, layers, tags, destruction, delayed actions
 * and world scale. SetUp() builds the same seven-object tree afresh before a test, and Names()
 * flattens a result into a string, so that content and order are compared together. Destruction
 * and delayed actions take effect as frames are stepped, so the checks before and after a step
 * expect different things.
 */
#include "common/ComponentExtensions.h"
#include "common/Tag.h"
#include "common/TimingExtensions.h"
#include "common/TransformExtensions.h"
#include "engine/scene/Layers.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using namespace Extensions;
using testing::ElementsAre;

class Marker : public Component {};

/// A has the children B and C; B has D and E, C has F, and D has G.
class SceneExtensionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tree['A'] = SceneObject::Create("A");
        // Parents come before their children: a letter not yet in the map would give a null handle
        // as the parent.
        for (const char* link : {"AB", "AC", "BD", "BE", "CF", "DG"}) {
            tree[link[1]] = SceneObject::Create({link[1]}, tree[link[0]]);
        }
    }

    template <class T>
    static std::string Names(const std::vector<Handle<T>>& objects) {
        std::string names;
        for (const Handle<T>& object : objects) names += object->Name();
        return names;
    }

    std::map<char, Handle<SceneObject>> tree;
};

TEST_F(SceneExtensionsTest, WalksListChildrenBeforeTheirDescendants) {
    // A node's children are listed together, then each child's subtree in turn. G, under D,
    // therefore comes before F, under C, which a level by level walk would reverse.
    EXPECT_EQ(Names(GetAllChildren(*tree['A'], true, true)), "ABCDEGF");
    EXPECT_EQ(Names(GetAllDirectParents(*tree['G'])), "DBA");
    EXPECT_TRUE(IsSonOf(*tree['G'], *tree['A']));
    EXPECT_FALSE(IsSonOf(*tree['A'], *tree['A']));

    tree['B']->SetActive(false);
    EXPECT_EQ(Names(GetChildren(*tree['A'])), "BC");
    // Leaving out inactive objects drops B's whole subtree, not just B.
    EXPECT_EQ(Names(GetAllChildren(*tree['A'], false)), "CF");
}

TEST_F(SceneExtensionsTest, LookupsTakeOneComponentAnObjectInTheOrderOfTheWalk) {
    // G gets two markers but appears once, and the result follows the walk, not the order in which
    // the markers were added.
    for (const char name : {'G', 'G', 'C', 'B'}) tree[name]->AddComponent<Marker>();
    EXPECT_EQ(Names(GetAllChildrenWithComponent<Marker>(*tree['A'])), "BCG");
    EXPECT_EQ(GetFirstDirectParentWithComponent<Marker>(*tree['G'])->Name(), "B");
    EXPECT_FALSE(GetFirstDirectParentWithComponent<Marker>(*tree['B']));

    const Handle<Marker> marker = GetOrAddComponent<Marker>(*tree['B']);
    EXPECT_EQ(tree['B']->Components().size(), 1U);
    EXPECT_TRUE(FindComponentInChildrenByName<Marker>(*marker, "G"));
    EXPECT_FALSE(FindComponentInChildrenByName<Marker>(*marker, "C"));
    EXPECT_THAT(TakeProblems(), ElementsAre(testing::EndsWith("Marker with name 'C' not found under 'B'.")));
}

TEST_F(SceneExtensionsTest, ALayerIsSetByNameOnAWholeSubtreeOrNotAtAll) {
    const Handle<SceneObject> root = SceneObject::Create("Root");
    const Handle<SceneObject> hidden = SceneObject::Create("Hidden");
    hidden->transform().SetParent(&root->transform());
    hidden->SetActive(false);
    Layers::Define(9, "Props");

    Extensions::ChangeLayerOnMeAndAllMyChildren(*root, "Props");
    // The name has to be resolved before any object changes, so that the failed call leaves layer
    // 9 in place.
    EXPECT_ANY_THROW(Extensions::ChangeLayerOnMeAndAllMyChildren(*root, "Unknown"));
    EXPECT_EQ(root->Layer(), 9);
    EXPECT_EQ(hidden->Layer(), 9);
}

TEST_F(SceneExtensionsTest, AMarkedObjectIsRecognisedUntilItIsGone) {
    // Marking renames C at once, but the object lives until the step. Its child F carries no mark
    // and is recognised only after it has been destroyed along with C.
    DestroyAndMarkAsBeingDestroyed(*tree['C']);
    EXPECT_EQ(tree['C']->Name(), "C (BeingDestroyed)");
    EXPECT_TRUE(IsNullOrBeingDestroyed(tree['C']));
    EXPECT_FALSE(IsNullOrBeingDestroyed(tree['F']));
    Step();
    EXPECT_TRUE(IsNullOrBeingDestroyed(tree['F']));
}

TEST_F(SceneExtensionsTest, InstancesArePlacedAndKnownByTheirTemplatesName) {
    tree['C']->transform().SetLocalPosition({1, 1, 5});
    const Handle<SceneObject> copy = Utils::InstantiateUIElement(tree['C'], &tree['G']->transform(), {10, 20});
    EXPECT_EQ(copy->transform().LocalPosition(), Vec3(10, 20, 0));
    EXPECT_TRUE(Utils::ObjectsHaveSameTemplateName(*Instantiate(copy), *tree['C']));
    EXPECT_FALSE(Utils::ObjectsHaveSameTemplateName(*copy, *tree['B']));
}

TEST_F(SceneExtensionsTest, TagsAreComparedByNameAcrossAllHolders) {
    const Handle<Tag> tag = Spawn<Tag>("Car");
    const Handle<Marker> referenced = tree['F']->AddComponent<Marker>();
    // One holder has the references, the other the tag. The search has to join them, and E, which
    // has no Marker, is passed over for F.
    tree['B']->AddComponent<TagHolder>()->referencedObjectsList = {tree['E'], tree['F']};
    tree['B']->AddComponent<TagHolder>()->tag = Spawn<Tag>("Car");

    Handle<Marker> found;
    EXPECT_TRUE(HasTagWithReferencedComponent(*tree['B'], tag, found));
    EXPECT_EQ(found, referenced);
    EXPECT_FALSE(HasTag(*tree['B'], Spawn<Tag>("car")));
    EXPECT_FALSE(HasTagWithReferencedComponent(*tree['D'], tag, found));
    // A failed search clears the handle left by the earlier success.
    EXPECT_FALSE(found);
}

TEST_F(SceneExtensionsTest, DelayedActionsFollowTheirClockAndCanBeStopped) {
    const Handle<Marker> host = Spawn<Marker>("Host");
    std::string done;
    // While game time stands still, the game action, the fixed update and the timed destruction
    // wait, but the real-time and next-frame actions run.
    Time::SetScale(0);
    InvokeActionAfterSeconds(
        *host, [&] { done += "game "; }, 0.5f);
    InvokeActionAfterSeconds(
        *host, [&] { done += "real "; }, 0.5f, false);
    InvokeActionAfterNextFixedUpdate(*host, [&] { done += "step "; });
    InvokeActionNextFrame(*host, [&] { done += "frame "; });
    InvokeActionNextFrame(*host, {});
    StopCoroutine(*host, InvokeActionAtTheEndOfTheFrame(*host, [&] { done += "stopped "; }));
    const Handle<SceneObject> instance =
        InstantiateAndDestroyAfterSeconds(*host, tree['C'], kUp, kIdentity, nullptr, 0.5f);
    EXPECT_EQ(done, "");

    StepSeconds(1);
    EXPECT_EQ(done, "frame real ");
    EXPECT_TRUE(instance);

    Time::SetScale(1);
    StepSeconds(0.6);
    EXPECT_EQ(done, "frame real step game ");
    EXPECT_FALSE(instance);
}

TEST_F(SceneExtensionsTest, AWorldScaleIsReachedUnderAScaledParent) {
    tree['A']->transform().SetLocalScale({2, 0, 1});
    Transform& child = tree['B']->transform();
    SetLossyScaleX(child, 1);
    // The parent's y scale is 0, which no local scale can make up for, so the wanted 3 is stored
    // undivided. For x, the parent's 2 gives a local 1 / 2.
    SetLossyScaleY(child, 3);
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f, 3, 1));
}

}  // namespace
}  // namespace vantrel
