#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/platform/FileWriter.h"
#include "game/app/PlayerData.h"

namespace vantrel {

/// The live save record and its file, "playerData.json" in the persistent data folder.
class ApplicationData : public Object {
public:
    static constexpr std::string_view kResourceName = "ApplicationData";

    PlayerData playerData;

    /// Queues the record to replace the file, all or nothing, on a FileWriter. A failure is logged and leaves the
    /// old file whole.
    void SavePlayerData();

    /// Waits for the file, and returns whether it holds the record as it was last saved.
    bool FinishSaving();

    /// Replaces the record with the file's, unless the record is the newer of the two: while a save is under way,
    /// and after one failed.
    /// A missing file is created with the defaults. So is one that cannot be parsed, which is kept as
    /// "playerData.json.corrupt". A member of the wrong type or out of its range takes its default.
    void LoadPlayerData();

    /// Starts over with the defaults, and saves them.
    void ClearPlayerData();

private:
    void StartAfresh();

    FileWriter writer{"[ApplicationData] Progress was not saved"};
};

}  // namespace vantrel
