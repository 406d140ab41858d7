#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

namespace vantrel {

/// Gives each test a fresh, headless engine with an empty scene and an empty data folder. The test fails when an
/// object leaks, or when a warning or an error is logged that it did not take.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    EngineTest();
    void SetUp() override;
    void TearDown() override;

    /// Quits and starts again with `options`, on the same data folder.
    void Restart();
    void Step(int frames = 1, double frameSeconds = kFrameSeconds);
    void StepSeconds(double seconds);
    /// The warnings and errors logged since the last call.
    std::vector<std::string> TakeProblems();

    /// A new root object with a T, which has woken with the values that `author` gives it.
    template <class T, class... Author>
    static Handle<T> Spawn(std::string name, Author... author) {
        return SceneObject::Create(std::move(name))->template AddComponent<T>(author...);
    }

    TemporaryFolder dataFolder;
    EngineOptions options;  ///< a fixture's constructor may change them
    std::optional<Engine> engine;

private:
    std::vector<std::string> problems;
    Subscription logSubscription;
};

/// Matches a vector within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance,
           "is within " + testing::PrintToString(tolerance) + " of " + testing::PrintToString(expected)) {
    return Distance(arg, expected) <= tolerance;
}

}  // namespace vantrel

namespace glm {

template <int N, class T>
void PrintTo(const vec<N, T>& v, std::ostream* out) {
    for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}

}  // namespace glm
