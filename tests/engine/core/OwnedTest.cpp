#include <string>
#include <vector>

#include "engine/core/Owned.h"
#include "engine/math/Math.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

struct Token : Object {};

struct Record {
    std::string label;
    Owned<Token> token;
};

/// Its destructor takes the implicit move away, so containers copy it.
struct RecordWithDestructor {
    Owned<Token> token;
    ~RecordWithDestructor() {}  // NOLINT(modernize-use-equals-default): a user-provided one is the point
};

struct MoveMayThrow {
    MoveMayThrow() = default;
    MoveMayThrow(const MoveMayThrow&) = default;
    MoveMayThrow(MoveMayThrow&&) noexcept(false) {}
};

struct RecordWithThrowingMember {
    Owned<Token> token;
    MoveMayThrow member;
};

/// GLM's copy may throw, and it declares no move.
struct RecordWithPosition {
    Owned<Token> token;
    Vec3 position;
};

static_assert(KeepsOwned<Record>);
static_assert(!KeepsOwned<RecordWithDestructor>);
static_assert(!KeepsOwned<RecordWithThrowingMember>);
static_assert(!KeepsOwned<RecordWithPosition>);

/// Grows a vector one record at a time and tells how many records still hold their token.
template <class R>
int HeldAfterGrowing(int count) {
    std::vector<R> records;
    std::vector<Handle<Token>> made;
    for (int i = 0; i < count; ++i) {
        records.emplace_back();
        records.back().token = CreateOwned<Token>();
        made.push_back(records.back().token);
    }
    int held = 0;
    for (int i = 0; i < count; ++i) held += records[i].token == made[i] && made[i] ? 1 : 0;
    return held;
}

class OwnedTest : public EngineTest {};

TEST_F(OwnedTest, OnlyTheRecordsThatTheRuleRejectsLoseTheirTargetsWhenAVectorGrows) {
    EXPECT_EQ(HeldAfterGrowing<Record>(9), 9);
    // What the rule guards against: the copies start empty and the originals take their targets with them.
    EXPECT_EQ(HeldAfterGrowing<RecordWithDestructor>(9), 1);
    EXPECT_EQ(HeldAfterGrowing<RecordWithThrowingMember>(9), 1);
    EXPECT_EQ(HeldAfterGrowing<RecordWithPosition>(9), 1);
}

TEST_F(OwnedTest, ACopyStartsEmptyAndTheOriginalKeepsItsTarget) {
    Record original{"a", CreateOwned<Token>()};
    const Handle<Token> target = original.token;
    const Record copy = original;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_FALSE(copy.token);
    EXPECT_EQ(original.token, target);
    original.token.Reset();
    EXPECT_FALSE(target);
}

}  // namespace
}  // namespace vantrel
