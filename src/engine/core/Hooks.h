/// Hooks into the start and the end of the engine, declared as constants at namespace scope:
///
///     const StartupHook resetScore([] { score = 0; });
///
/// A process can start the engine many times (every test does), so process-wide state is reset in one of these.
#pragma once

#include <vector>

namespace vantrel {

template <class Moment>
class Hook {
public:
    explicit Hook(void (*action)()) { Actions().push_back(action); }

    static void RunAll() {
        for (const auto action : Actions()) action();
    }

private:
    static std::vector<void (*)()>& Actions() {
        static std::vector<void (*)()> actions;
        return actions;
    }
};

/// Runs when the engine has started, before the first scene loads. The order among hooks is not defined.
using StartupHook = Hook<struct Startup>;
/// Runs when the engine stops, after the scenes are gone and while its systems still work. Whatever objects a
/// process-wide cache holds are destroyed here, or they are reported as leaks.
using ShutdownHook = Hook<struct Shutdown>;

}  // namespace vantrel
