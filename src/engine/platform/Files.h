/// Whole-file reading and writing. Failures throw std::system_error, whose text names the file and the cause.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::Files {

std::string Read(const std::filesystem::path& file);

/// When the new content of a replaced file has to be on the disk.
enum class Sync {
    BeforeReturning,  ///< a power cut straight after the call keeps it
    /// Another thread syncs the file and its folder moments after the call, so that waiting for the disk never holds
    /// up a frame. Until then the new content is the system's to write: a kill keeps it, and on file systems that
    /// write a replacing file's data before its rename (ext4 by default) a power cut leaves the old content or the
    /// new.
    InTheBackground,
};

/// Replaces `file` so that a crash, a kill or a full disk leaves either the old content or the new, whole. A full
/// disk is reported by this call, however `sync` is chosen.
void WriteAtomically(const std::filesystem::path& file, std::string_view content, Sync sync = Sync::BeforeReturning);

/// The failures of the background syncs that have finished since the last call. With `wait`, it waits for all.
std::vector<std::string> TakeSyncFailures(bool wait);

/// Moves an unreadable file out of the way, to its own name plus ".corrupt", and returns that path.
std::filesystem::path SetAsideAsCorrupt(const std::filesystem::path& file);

}  // namespace vantrel::Files
