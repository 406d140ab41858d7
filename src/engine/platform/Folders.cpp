#include "engine/platform/Folders.h"

#include <cerrno>
#include <memory>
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
    return home ? fs::path(home) : fs::current_path();
}

}  // namespace

const fs::path& Folders::PersistentData() {
    return persistentData;
}

void Folders::SetPersistentData(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::system_error(error, "cannot use the data folder " + folder.string());
    persistentData = fs::absolute(folder);
}

fs::path Folders::ApplicationData(const std::string& applicationName) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", applicationName.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(std::string("cannot find a data folder: ") + SDL_GetError());
    return folder.get();
}

fs::path Folders::Desktop() {
    return Home() / "Desktop";
}
fs::path Folders::Documents() {
    return Home() / "Documents";
}

}  // namespace vantrel
