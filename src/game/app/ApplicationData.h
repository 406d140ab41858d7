#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "game/app/PlayerData.h"

namespace vantrel {

/// The live save record and its file, "playerData.json" in the persistent data folder.
class ApplicationData : public Object {
public:
    static constexpr std::string_view kResourceName = "ApplicationData";

    PlayerData playerData;

    /// Hands the record to the background writer, which replaces the file all or nothing. A failure is logged and
    /// leaves the old file whole, and the record ahead of it: the next save tries again. Nothing is written while
    /// the record is the one that stands in for a file that could not be read, so that the file is only replaced
    /// once there is progress to save.
    void SavePlayerData();

    /// Replaces the record with the file's, once the writer is done with it. Where the file gives no record, the
    /// first load, before any save, starts from the defaults, and a later one keeps the record, which is newer:
    /// - a file that the last save failed to replace is not read;
    /// - a missing file is written at once;
    /// - a file that reads but is no record is kept as "playerData.json.corrupt" (or the next free number, up to 5)
    ///   and then written; if it cannot be kept, it is left as it is, like
    /// - a file that cannot be read (or is not a regular file of at most 1 MiB), which is logged and left alone.
    /// A member of the wrong type or out of its range takes its default.
    void LoadPlayerData();

    /// Starts over with the defaults, and saves them.
    void ClearPlayerData();

private:
    /// Keeps the damaged file, and returns false if it could not (then it stays).
    bool SetAside(std::string_view reason);

    bool inUse = false;                 ///< the record has been loaded or saved
    std::optional<PlayerData> standIn;  ///< the record in place of a file that could not be read
};

}  // namespace vantrel
