/// Whole-file reading and writing. Failures throw std::system_error, whose text names the file and the cause.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::Files {

/// Reads a regular file of at most `maxBytes`. Anything else (a folder, a FIFO, a device, a larger file) is refused
/// at once, without waiting for a writer or reading on without end.
std::string Read(const std::filesystem::path& file, uintmax_t maxBytes = UINTMAX_MAX);

/// Who waits for the disk when a file is replaced.
enum class Sync {
    BeforeReturning,  ///< the caller: the call returns once the new content outlives a power cut
    /// A writer thread, so that waiting for the disk never holds up a frame. The call hands the content over and
    /// returns; content handed over for a file whose older content has not started yet takes its place, so only the
    /// newest is written. A failure is kept for TakeWriteFailures.
    InTheBackground,
};

/// Replaces `file` so that a crash, a kill, a full disk or a power cut leaves either the old content or the new,
/// whole: the content goes into a new temporary file beside it, which is synced, renamed over `file`, and then the
/// folder is synced, in that order. A failure leaves no temporary file, and the old file unless the folder's sync
/// failed: then the new content is in place, but may not outlive a power cut.
void WriteAtomically(const std::filesystem::path& file, std::string_view content, Sync sync = Sync::BeforeReturning);

/// Waits until nothing is waiting or being written for `file` in the background, and returns whether the newest
/// content it was given is on the disk (true when it was given none).
bool WaitForWrite(const std::filesystem::path& file);

/// The failures of the background writes that have ended since the last call, each naming the file and the cause.
std::vector<std::string> TakeWriteFailures();

/// Counts the newest content for `file` as a background write that failed because of `why`, until a later one succeeds.
void ReportUnwritten(const std::filesystem::path& file, std::string_view why);

/// Waits for every background write, and returns the files whose newest content could not be written.
std::vector<std::filesystem::path> Unwritten();

/// Removes the temporary files that the replacements of other processes left in `folder` when they were killed before
/// their rename. Only for a folder that no other process can be writing to, such as one whose lock is held.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

/// Moves a damaged file out of the way, to the first free one of its own name plus ".corrupt", ".corrupt.2" to
/// ".corrupt.5", and returns that path. None is ever replaced: when all are taken, this throws and `file` stays.
std::filesystem::path SetAsideAsCorrupt(const std::filesystem::path& file);

/// The steps of a replacement, in their order.
enum class Step { Create, Write, Sync, Rename, SyncFolder };

/// For tests: called before each step of every replacement, on the thread that takes it, with the file that the step
/// works on. A result other than 0 fails the step with that errno, as if the system had. Set only while no write is
/// under way; an empty function ends it.
void ObserveSteps(std::function<int(Step, const std::filesystem::path&)> observer);

}  // namespace vantrel::Files
