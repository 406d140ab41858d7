/*
 * Decides whether this launch must fill the driver's cache, runs the child processes that do so,
 * and remembers the outcome in a file. StartIfCold compares the stored fingerprint with the
 * present one and builds the object only if they differ. Its owner then polls SharesDone and
 * FinishIfEnded, or calls GiveUp. Both endings go through Record, which stores the fingerprint
 * even after a failure.
 */
#include "game/services/DriverCachePrimers.h"

#include <algorithm>
#include <charconv>
#include <thread>

#include "engine/core/Hooks.h"
#include "engine/core/Log.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

namespace vantrel {
namespace {

const StartupHook reset([] { DriverCachePrimers::primingLevel = false; });

/// The primers of the states, beside the level's primer and the game: enough to share the processor's cores.
int ShareCount() {
    // The core count may be reported as 0, when it is unknown; the clamp turns that into one
    // share. With 4 cores there is 1 share, with 6 there are 3, and from 8 on there are 5.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 3, 1, 5);
}

// Copies only the files directly in the folder, not its subfolders. A failure throws, which
// StartIfCold turns into a launch without priming.
void CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), to / entry.path().filename());
    }
}

}  // namespace

std::optional<DriverCachePrimers::Share> DriverCachePrimers::ParseShare(std::string_view role) {
    Share share;
    const char* const end = role.data() + role.size();
    const auto [slash, indexError] = std::from_chars(role.data(), end, share.index);
    // For "2/5" the first parse stops at the slash. The test against the end comes before the
    // slash is read, since a role such as "2" leaves nothing to read.
    if (indexError != std::errc() || slash == end || *slash != '/') return std::nullopt;
    const auto [rest, countError] = std::from_chars(slash + 1, end, share.count);
    // The whole text must be used up, so "2/5x" is refused. So is "5/5", as indices run from 0 to
    // count - 1, and with them any count of zero or less.
    if (countError != std::errc() || rest != end || share.index < 0 || share.index >= share.count) return std::nullopt;
    return share;
}

std::unique_ptr<DriverCachePrimers> DriverCachePrimers::StartIfCold(Vec2i screenSize) {
    if (executable.empty()) return nullptr;
    try {
        const std::filesystem::path file = FingerprintFile();
        if (std::filesystem::exists(file) && Files::Read(file) == Fingerprint()) return nullptr;
        // The constructor is private, so make_unique could not call it.
        return std::unique_ptr<DriverCachePrimers>(new DriverCachePrimers(screenSize));
    } catch (const std::exception& error) {
        // The launch compiles on its own, as it would with no cache.
        Log::Warning("[DriverCachePrimers] Not priming the driver's cache: {}", error.what());
        return nullptr;
    }
}

DriverCachePrimers::DriverCachePrimers(Vec2i screenSize) {
    // The copy is filled before any process starts, because each of them is pointed at it instead
    // of the player's own folder.
    CopyFiles(Folders::PersistentData(), dataCopy.Path());
    const std::vector<std::string> common = {"--data-dir", dataCopy.Path().string(), "--size",
                                             std::to_string(screenSize.x) + "x" + std::to_string(screenSize.y),
                                             std::string(kOption)};
    const auto start = [&](const std::string& role) {
        std::vector<std::string> arguments = common;
        arguments.push_back(role);
        return std::make_unique<ChildProcess>(executable, arguments);
    };
    level = start(std::string(kLevelRole));
    const int count = ShareCount();
    // With a count of 5 the roles are "0/5" to "4/5", the form that ParseShare reads.
    for (int index = 0; index < count; ++index) shares.push_back(start(fmt::format("{}/{}", index, count)));
}

bool DriverCachePrimers::SharesDone() {
    return std::ranges::all_of(shares, [](const auto& share) { return share->HasEnded(); });
}

bool DriverCachePrimers::FinishIfEnded() {
    if (!SharesDone() || !level->HasEnded()) return false;
    // Without this, polling again after the end or after GiveUp would record a second time.
    if (recorded) return true;
    const bool succeeded = std::ranges::all_of(shares, [](const auto& share) { return share->Wait() == 0; });
    Record(succeeded && level->Wait() == 0 ? "" : "A primer failed");
    return true;
}

void DriverCachePrimers::GiveUp() {
    if (!recorded) Record("The primers took too long");
}

void DriverCachePrimers::Record(std::string_view problem) {
    recorded = true;
    if (!problem.empty()) Log::Warning("[DriverCachePrimers] {}; later launches of this build do not prime.", problem);
    try {
        // A missing executable makes Fingerprint throw a filesystem_error, which is a system_error
        // and so is caught here as well.
        Files::WriteAtomically(FingerprintFile(), Fingerprint(), Files::Sync::InTheBackground);
    } catch (const std::system_error& error) {
        Log::Warning("[DriverCachePrimers] {}", error.what());
    }
}

std::string DriverCachePrimers::Fingerprint() {
    // Where the game is kept does not matter to the driver's cache.
    const auto built = std::filesystem::last_write_time(executable).time_since_epoch().count();
    return fmt::format("{}\n{}\n{} {}\n", GraphicsDevice::Name(), GraphicsDevice::DriverVersion(),
                       std::filesystem::file_size(executable), built);
}

std::filesystem::path DriverCachePrimers::FingerprintFile() {
    return Folders::PersistentData() / "driverCache.txt";
}

}  // namespace vantrel
