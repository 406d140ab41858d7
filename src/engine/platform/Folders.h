/// Where the application keeps files, and where its tools put theirs.
#pragma once

#include <filesystem>
#include <string>

namespace vantrel {

class Folders {
public:
    /// The folder of the save file and the preferences. It exists and is writable while an engine runs.
    static const std::filesystem::path& PersistentData();

    /// Creates `folder` if need be and makes it the persistent data folder. Throws if files cannot be kept there.
    static void SetPersistentData(const std::filesystem::path& folder);

    /// The user's own data folder for the named application, by the system's convention.
    static std::filesystem::path ApplicationData(const std::string& applicationName);

    static std::filesystem::path Desktop();
    static std::filesystem::path Documents();
};

}  // namespace vantrel
