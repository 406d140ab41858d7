/*
 * Takes a non-blocking exclusive flock on a descriptor of the folder itself, which the object owns
 * from then on; closing it in the destructor ends the hold.
 */
#include "engine/platform/FolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vantrel {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    // Saved first, since close may overwrite errno before the error is built from it.
    const int cause = errno;
    if (descriptor >= 0) close(descriptor);
    if (cause == EWOULDBLOCK)
        throw std::system_error(cause, std::generic_category(),
                                folder.string() + " is in use by another copy of the program; quit that one first");
    throw std::system_error(cause, std::generic_category(), "cannot lock " + folder.string());
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace vantrel
