#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "game/app/PlayerData.h"

namespace vantrel {

/// The live save record and its file, "playerData.json" in the persistent data folder.
class ApplicationData : public Object {
public:
    static constexpr std::string_view kResourceName = "ApplicationData";

    PlayerData playerData;

    /// Replaces the file, all or nothing. A failure is logged, leaves the old file whole and returns false.
    bool SavePlayerData();

    /// Replaces the record with the file's, unless the last save failed and the record is the newer of the two.
    /// A missing file is created with the defaults. So is one that cannot be parsed, which is kept as
    /// "playerData.json.corrupt". A member of the wrong type or out of its range takes its default.
    void LoadPlayerData();

    /// Starts over with the defaults, and returns whether they were saved.
    bool ClearPlayerData();

private:
    bool StartAfresh();

    bool aheadOfFile = false;
};

}  // namespace vantrel
