/*
 * Keeps one data folder for the whole process and works out the user's usual folders from the
 * environment. Until SetPersistentData has succeeded once, PersistentData gives an empty path.
 */
#include "engine/platform/Folders.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <SDL.h>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

fs::path persistentData;

fs::path Home() {
    const char* home = SDL_getenv("HOME");
    // Without HOME this falls back on the working directory, whereas ApplicationData throws.
    return home ? fs::path(home) : fs::current_path();
}

}  // namespace

const fs::path& Folders::PersistentData() {
    return persistentData;
}

void Folders::SetPersistentData(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Creating a folder that already exists is no error, so this check is what finds one that
    // cannot be listed, written or entered.
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::system_error(error, "cannot use the data folder " + folder.string());
    // Assigned last, so a failure keeps the previous folder, and made absolute, so a later change
    // of working directory does not move it.
    persistentData = fs::absolute(folder);
}

fs::path Folders::ApplicationData(const std::string& applicationName) {
    // By the base-directory rules, a relative path in the variable is invalid and ignored.
    const char* const dataHome = SDL_getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / applicationName;
    const char* const home = SDL_getenv("HOME");
    if (!home || !fs::path(home).is_absolute())
        throw std::runtime_error("cannot find a data folder: neither XDG_DATA_HOME nor HOME is an absolute path");
    return fs::path(home) / ".local/share" / applicationName;
}

fs::path Folders::Desktop() {
    return Home() / "Desktop";
}
fs::path Folders::Documents() {
    return Home() / "Documents";
}

}  // namespace vantrel
