#pragma once

#include <filesystem>

namespace vantrel {

/// An exclusive hold on a folder against every other process that asks for one, by the system's advisory lock: it
/// keeps no one from opening the files, only from holding the folder too. It ends when this is destroyed, or when the
/// process ends, however it ends.
class FolderLock {
public:
    /// Throws when another process holds `folder`, or it cannot be opened.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

}  // namespace vantrel
