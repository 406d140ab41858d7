/*
 * Takes rewarded videos from the boot's first request to the caller's answer, and checks what
 * revenue events send to attribution, analytics and the log. A test that needs another advert or
 * analytics service installs it before StartServices, so that the boot already runs against it.
 * After that it steps simulated time or raises the advert events by hand. Answers gather in
 * results, and logged problems are compared as a whole list.
 */
#include "engine/gfx/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/BootTest.h"
#include "game/services/LocalAdverts.h"

namespace vantrel {
namespace {

using Quobel::QuobelKit;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Mode = LocalAdverts::Mode;

class RewardedAdTest : public BootTest {
protected:
    /// Boots as far as the first answer to a request for a video.
    void StartServices() {
        // Registered ahead of Boot, so that the card can be found by its name from the first frame
        // on.
        Resources::Register(AdvertCard::kResourceName, [] {
            const Handle<SceneObject> root = SceneObject::CreateTemplate<RectTransform>("Card");
            Handle<AdvertCard> card = root->AddComponent<AdvertCard>();
            card->countdown = root->AddComponent<Text>();
            card->ring = root->AddComponent<Image>();
            return card;
        });
        Boot();
        Step(3);
    }

    // Each answer adds one entry, so the length of results tells how often the caller was called.
    void Show() {
        QuobelKit::Instance()->ShowRewardedAd([this](bool granted) { results.push_back(granted); });
    }

    std::vector<bool> results;
};

// What a mode should lead to. Mode::None expects no answer at all, not a false one, and nothing on
// offer afterwards.
struct Outcome {
    Mode mode;
    std::vector<bool> results;
    bool readyAgain;

    // GoogleTest prints parameters through this; without it the struct would appear as raw bytes,
    // pointers included.
    friend void PrintTo(const Outcome& outcome, std::ostream* out) { *out << static_cast<int>(outcome.mode); }
};

class RewardedAdOutcomeTest : public RewardedAdTest, public testing::WithParamInterface<Outcome> {};

TEST_P(RewardedAdOutcomeTest, TheCallerHearsOnceEvenAcrossASceneLoad) {
    Services::Install<LocalAdverts>(GetParam().mode);
    StartServices();
    StepSeconds(2.5);
    Show();
    EXPECT_FALSE(QuobelKit::CanOfferRewardedAd());
    EXPECT_THAT(results, IsEmpty());

    StepSeconds(LocalAdverts::kVideoSeconds + 0.1);
    EXPECT_EQ(results, GetParam().results);
    EXPECT_EQ(QuobelKit::CanOfferRewardedAd(), GetParam().readyAgain);
    EXPECT_FALSE(SceneManager::FindFirst<AdvertCard>());
}

const Outcome kOutcomes[] = {
    {Mode::Reward, {true}, true}, {Mode::Skip, {false}, true}, {Mode::Fail, {false}, true}, {Mode::None, {}, false}};
INSTANTIATE_TEST_SUITE_P(Modes, RewardedAdOutcomeTest, testing::ValuesIn(kOutcomes));

TEST_F(RewardedAdTest, FailedLoadsBackOffUpToAMinuteAndStartOverAfterASuccess) {
    LocalAdverts& adverts = Services::Install<LocalAdverts>(Mode::None);
    std::vector<int> waits;
    float lastFailure = 0;
    // std::exchange returns the previous failure's time while storing the present one, and the
    // cast drops fractions, so 2.1 s counts as 2. The first entry runs from time zero and comes to
    // 0.
    const Subscription timing = adverts.OnLoadFailed.Listen([&](const std::string&, const AdError&) {
        waits.push_back(static_cast<int>(Time::Now() - std::exchange(lastFailure, Time::Now())));
    });
    Graphics::SetDrawingEnabled(false);
    StartServices();
    // 195 s cover the waits 2+4+8+16+32+64+64 = 190 and leave a third 64 running. The success
    // raised next does not cancel that wait but resets the count: it ends near 254 s, the
    // following one 2 s later, and the wait of 4 after that would end beyond the 258 s stepped.
    Step(1950, 0.1);
    adverts.OnLoaded.Raise(kUnit, {});
    Step(630, 0.1);
    EXPECT_THAT(waits, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64, 64, 2));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Timed out")));
}

TEST_F(RewardedAdTest, HighRevenueReachesOnlyTheAttributionAndNoSecretIsLogged) {
    std::string log;
    const Subscription logging = Log::OnMessage().Listen([&](Log::Severity, std::string_view line) { log += line; });
    StartServices();
    // Analytics gets 0.6 but not 0.61. The attribution pattern is a prefix of both amounts, hence
    // two matches.
    for (const double revenue : {0.6, 0.61}) Services::Adverts().OnRevenuePaid.Raise(kUnit, {revenue, "Net", kUnit});

    EXPECT_THAT(events, Contains(StartsWith("attribution ad_revenue Net 0.6")).Times(2));
    EXPECT_THAT(events, Contains(StartsWith("ad_impression")).Times(1));
    EXPECT_THAT(log, AllOf(HasSubstr("value=0.6 currency=USD"), Not(HasSubstr(kUnit)), Not(HasSubstr(kToken))));
}

/// Fails in the way that its warning names.
struct FailingAnalytics : EventRecorder {
    explicit FailingAnalytics(std::string_view warning) : warning(warning) {}

    // The warning's prefix picks the failure: "init" throws at once unless app_open is to throw
    // later, "dependencies" reports status 3, and "dependency check" hands over an exception. With
    // other texts the check passes.
    void CheckAndFixDependencies(std::function<void(const DependencyCheck&)> continuation) override {
        const std::runtime_error error("broken");
        if (warning.starts_with("init") && !RefusesToOpen()) throw error;
        continuation({.status = warning.starts_with("dependencies") ? 3 : 0,
                      .failure = warning.starts_with("dependency check") ? std::make_exception_ptr(error) : nullptr});
    }

    void LogEvent(std::string_view name, std::span<const Parameter> /*parameters*/) override {
        if (name == "ad_impression") throw std::runtime_error("broken");
        if (name == "app_open" && RefusesToOpen()) throw std::runtime_error("no app_open");
    }

    /// The check passes, and logging "app_open" throws.
    bool RefusesToOpen() const { return warning.ends_with("no app_open"); }

    std::string_view warning;
};

class FailingAnalyticsTest : public RewardedAdTest, public testing::WithParamInterface<const char*> {};

TEST_P(FailingAnalyticsTest, IsSwitchedOffWithOneWarning) {
    Services::Install<FailingAnalytics>(GetParam());
    StartServices();
    // Raised twice, so that a second warning would show up, while the attribution must still hear
    // of both.
    for (int i = 0; i < 2; ++i) Services::Adverts().OnRevenuePaid.Raise(kUnit, {});
    EXPECT_THAT(TakeProblems(), ElementsAre(testing::EndsWith(GetParam())));
    EXPECT_THAT(events, Contains(StartsWith("attribution ad_revenue")).Times(2));
}

INSTANTIATE_TEST_SUITE_P(Failures, FailingAnalyticsTest,
                         testing::Values("init suppressed: std::runtime_error: broken",
                                         "init suppressed: std::runtime_error: no app_open",
                                         "dependency check failed: std::runtime_error: broken",
                                         "dependencies not available: 3",
                                         "analytics suppressed after failure: std::runtime_error: broken"));

}  // namespace
}  // namespace vantrel
