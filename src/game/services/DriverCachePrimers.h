#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/platform/ChildProcess.h"
#include "engine/platform/TemporaryFolder.h"

namespace vantrel {

/// The driver compiles a program's code on the thread that first draws with it, and keeps it in a cache on the disk.
/// A build's first launch on a machine would compile all that the boot warms up and that the first level draws, one
/// program after another, behind the loading screen. Headless copies of the game fill that cache side by side first:
/// each of them warms a share of the boot's states, and one more boots into the player's level and quits at the shop.
/// The boot's own warm-up waits for the shares, and then finds their programs compiled.
class DriverCachePrimers {
public:
    /// The game's executable, which a primer runs. Programs that leave it empty, as tests and tools do, never prime.
    static inline std::filesystem::path executable;

    /// The option that makes the game a primer. Its value is "level", or a share of the boot's states as "2/5".
    static constexpr std::string_view kOption = "--prime-driver-cache";
    static constexpr std::string_view kLevelRole = "level";

    /// A share of the boot's states, as given to the option.
    struct Share {
        int index = 0;
        int count = 1;
    };
    static std::optional<Share> ParseShare(std::string_view role);
    /// Whether `role` is one that a primer is given.
    static bool IsRole(std::string_view role) { return role == kLevelRole || ParseShare(role); }

    /// Set in the process of the level's primer, which boots without the warm-up or the minimum time and quits once
    /// the level is ready.
    static inline bool primingLevel = false;

    /// Starts the primers, unless there is no executable or this build has primed the cache on this machine before.
    /// They boot with a copy of the save, at this size of the screen.
    static std::unique_ptr<DriverCachePrimers> StartIfCold(Vec2i screenSize);

    /// Whether every share of the states has been warmed up; the level's primer may still be running.
    bool SharesDone();
    /// Whether all have ended. The first time that they all have, it records that this build has primed the cache on
    /// this machine, and reports a primer that failed: a later launch would fail the same way.
    bool FinishIfEnded();
    /// Records the priming as FinishIfEnded does, for primers that took too long; destroying this then ends them.
    void GiveUp();

    /// What tells one build, on one driver, from another. Stored after a priming.
    static std::string Fingerprint();
    static std::filesystem::path FingerprintFile();

private:
    explicit DriverCachePrimers(Vec2i screenSize);
    void Record(std::string_view problem);

    TemporaryFolder dataCopy;
    std::vector<std::unique_ptr<ChildProcess>> shares;
    std::unique_ptr<ChildProcess> level;
    bool recorded = false;
};

}  // namespace vantrel
