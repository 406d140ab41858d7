/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with its
 * owner.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vantrel {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the X's in place, so the string must be writable and `path` is taken from
    // it afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "vantrel-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without a filesystem exception, which must not
    // leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace vantrel
