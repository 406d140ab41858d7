/*
 * Checks helpers that edit, compare and index sequences, deal a list's elements out one at a time,
 * and turn text into enumerators. What has been dealt is remembered outside the tests' own
 * variables, in unusedElementsListDatasList(), so the draws in a test build on one another and
 * their order matters. Draw() turns the dealt objects into a string of names that shows content
 * and order together.
 */
#include <list>
#include <set>

#include "common/CollectionExtensions.h"
#include "common/DeckExtensions.h"
#include "common/EnumExtensions.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using namespace Extensions;
using testing::ElementsAre;
using Numbers = std::vector<int>;

// Zero is neither the first enumerator nor the lowest, so falling back to zero and sorting by
// number both show in the results.
enum class Gear { Top = 5, Neutral = 0, Reverse = -1 };
BOOST_DESCRIBE_ENUM(Gear, Top, Neutral, Reverse)

class CollectionExtensionsTest : public EngineTest {
protected:
    static SceneObjects Letters() {
        return {SceneObject::Create("A"), SceneObject::Create("B"), SceneObject::Create("C")};
    }

    static std::string Draw(const SceneObjects& list, int times, GetOrderType order = GetOrderType::FirstToLast) {
        std::string names;
        for (int i = 0; i < times; ++i) names += GetUnusedElement(list, order)->Name();
        return names;
    }
};

TEST_F(CollectionExtensionsTest, EditsKeepTheOrderAndTouchFirstMatchesOnly) {
    Numbers list{2, 1, 2, 3, 1};
    EXPECT_THAT(Remove(list, 1), ElementsAre(2, 2, 3, 1));
    EXPECT_EQ(Remove(list, 9), list);
    EXPECT_THAT(RemoveAtIndex(std::array{4, 5, 6}, 1), ElementsAre(4, 6));
    for (const int index : {-1, 5}) EXPECT_THROW(RemoveAtIndex(list, index), std::out_of_range);
    // The calls above left list untouched: 2, 1, 2, 3, 1 loses its later duplicates to become 2,
    // 1, 3; then 3 is already there and only 4 is appended.
    RemoveDuplicates(list);
    AddIfNotInList(list, 3);
    AddIfNotInList(list, 4);
    EXPECT_THAT(list, ElementsAre(2, 1, 3, 4));
}

TEST_F(CollectionExtensionsTest, ComparisonsAndIndices) {
    EXPECT_TRUE(HasSameElementsAs(Numbers{1, 1, 2}, Numbers{2, 2, 1}));
    EXPECT_FALSE(IsEqualToList(Numbers{1, 2}, Numbers{1, 2, 3}));
    EXPECT_FALSE(IsEqualToList(Numbers{1, 2}, Numbers{1, 3}));
    for (const auto& [index, value] : {std::pair{-1, 0}, {1, 8}, {2, 0}})
        EXPECT_EQ(GetValueAtIndexOrDefault(std::list{7, 8}, index), value) << index;
    // The pairs fit a half index of (count - 1) / 2 in integers: 5 gives 2, so 3 is the first
    // beyond; 0 gives 0, so 1 is.
    for (const auto& [count, firstBeyond] : {std::pair{5, 3}, {4, 2}, {0, 1}}) {
        EXPECT_FALSE(IndexIsBeyondHalfIndex(Numbers(count), firstBeyond - 1)) << count;
        EXPECT_TRUE(IndexIsBeyondHalfIndex(Numbers(count), firstBeyond)) << count;
    }
}

TEST_F(CollectionExtensionsTest, DestroyedAndDoomedEntriesAreFoundOut) {
    const std::vector list{Spawn<Component>("Gone"), Spawn<Component>("Doomed"), Spawn<Component>("Kept")};
    EXPECT_FALSE(HasNull(list));
    DestroyImmediate(list[0]);
    DestroyAndMarkAsBeingDestroyed(list[1]->object());
    EXPECT_TRUE(HasNull(list));
    EXPECT_THAT(GetListWithoutNullsAndValuesBeingDestroyed(list), ElementsAre(list[2]));
}

TEST_F(CollectionExtensionsTest, ListsOfTheSameElementsShareADeck) {
    const SceneObjects list = Letters();
    ResetUnusedElementsList(list);
    EXPECT_TRUE(unusedElementsListDatasList().empty());
    EXPECT_EQ(Draw(list, 4), "ABCA");
    // Four draws emptied the deck, refilled it and took A, which leaves B and C. The reordered
    // list continues that deck with B, where a deck of its own would begin with C.
    EXPECT_EQ(Draw({list[2], list[0], list[1]}, 1), "B");
    ResetUnusedElementsList(list);
    EXPECT_EQ(Draw(list, 6, GetOrderType::LastToFirst), "CBACBA");
    EXPECT_FALSE(GetUnusedElement(SceneObjects()));
    EXPECT_EQ(unusedElementsListDatasList().size(), 2);
    Restart();
    EXPECT_TRUE(unusedElementsListDatasList().empty());
}

TEST_F(CollectionExtensionsTest, RandomCyclesAreAllThePermutations) {
    const SceneObjects list = Letters();
    std::set<std::string> cycles;
    // Three draws use up one deck of three, so every string is a complete permutation. If the six
    // are equally likely, the chance that 100 cycles miss one is below one in ten million.
    for (int i = 0; i < 100; ++i) cycles.insert(Draw(list, 3, GetOrderType::Random));
    EXPECT_THAT(cycles, ElementsAre("ABC", "ACB", "BAC", "BCA", "CAB", "CBA"));
}

TEST(EnumExtensionsTest, NamesAndNumbersAreReadAndAllElseIsZero) {
    using enum Gear;
    EXPECT_THAT(Utils::GetEnumValuesList<Gear>(), ElementsAre(Reverse, Neutral, Top));
    for (const auto& [text, gear] : {std::pair{"Top", Top},
                                     {"5", Top},
                                     {"-1", Reverse},
                                     {"top", Neutral},
                                     {"5x", Neutral},
                                     {"4", Neutral},
                                     {"", Neutral}})
        EXPECT_EQ(ToEnum<Gear>(text), gear) << text;
}

}  // namespace
}  // namespace vantrel
