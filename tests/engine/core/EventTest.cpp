/*
 * Checks in which order an Event calls its handlers and when it lets go of them. Handlers are
 * registered either as an object with a member function, or as a callable that lives as long as
 * its Subscription.
 */
#include "engine/core/Event.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

struct Listener : Object {
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
    void HearTwice(int value) { heard.push_back(2 * value); }
};

using EventTest = EngineTest;
using testing::ElementsAre;

TEST_F(EventTest, HandlersAreKnownByOwnerAndMemberAndDieWithTheOwner) {
    Event<int> event;
    const auto a = Create<Listener>();
    const auto b = Create<Listener>();
    event.Add(a.Get(), &Listener::Hear);
    event.Add(a.Get(), &Listener::HearTwice);
    event.Add(b.Get(), &Listener::Hear);
    event.Remove(a.Get(), &Listener::Hear);
    // Adding it again puts it at the end, so the object hears 2 * 3 = 6 before 3.
    event.Add(a.Get(), &Listener::Hear);
    event.Raise(3);
    EXPECT_THAT(a->heard, ElementsAre(6, 3));
    EXPECT_THAT(b->heard, ElementsAre(3));

    DestroyImmediate(a);
    DestroyImmediate(b);
    EXPECT_FALSE(event.HasHandlers());
    // The handle still refers to the destroyed object, and using it throws.
    EXPECT_THROW(a->Hear(1), DeadHandleError);
}

TEST_F(EventTest, ChangesDuringARaiseSkipRemovedHandlersAndDeferNewOnes) {
    Event<> event;
    std::string calls;
    Subscription second;
    Subscription third;
    const Subscription first = event.Listen([&] {
        calls += '1';
        // Dropping the subscription during the raise keeps the second handler from being called,
        // though it was registered when the raise began.
        second = {};
        if (calls.size() == 1) third = event.Listen([&] { calls += '3'; });
    });
    second = event.Listen([&] { calls += '2'; });
    event.Raise();
    event.Raise();
    // The first raise gives "1", since the new handler has to wait; the second gives "1" and then
    // "3".
    EXPECT_EQ(calls, "113");
}

}  // namespace
}  // namespace vantrel
