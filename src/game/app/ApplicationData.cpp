#include "game/app/ApplicationData.h"

#include <optional>
#include <system_error>

#include "common/JsonHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "game/app/PlayerDataDescription.h"

namespace vantrel {
namespace {

std::filesystem::path SaveFile() {
    return Folders::PersistentData() / "playerData.json";
}

/// Far beyond what play reaches, and low enough for a counter to be raised or added to another without overflowing.
constexpr int32_t kMaxCount = 1'000'000'000;

/// The one member that is a coordinate; the other numbers are indices, counts and a distance.
bool MayBeNegative(std::string_view member) {
    return member == "bestLevelFlagPoleX";
}

PlayerData ReadSoundMembers(const Json& json) {
    PlayerData record;
    ForEachField(record, [&]<class Member>(const char* name, Member& member) {
        if (!json.contains(name)) return;
        try {
            const auto value = JsonHelper::FromJson<Member>(json[name]);
            if (value < Member{} && !MayBeNegative(name)) throw JsonError("expected a number that is not negative");
            if constexpr (std::same_as<Member, int32_t>) {
                if (value > kMaxCount) throw JsonError("expected a smaller number");
            }
            member = value;
        } catch (const JsonError& error) {
            Log::Warning("[ApplicationData] The saved '{}' takes its default: {}.", name, error.what());
        }
    });
    return record;
}

/// Far beyond what a record takes.
constexpr uintmax_t kMaxFileBytes = 1 << 20;

/// The file's record, or none when there is no file. Throws std::system_error when the file cannot be read, and
/// JsonError when what was read is no record.
std::optional<PlayerData> ReadSaveFile() {
    std::string text;
    try {
        text = Files::Read(SaveFile(), kMaxFileBytes);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        throw;
    }
    const Json json = JsonHelper::Parse(text);
    if (!json.is_object()) throw JsonError("expected an object");
    return ReadSoundMembers(json);
}

}  // namespace

void ApplicationData::SavePlayerData() {
    inUse = true;
    if (standIn && playerData == *standIn) return;
    standIn.reset();
    Files::WriteAtomically(SaveFile(), JsonHelper::Serialize(playerData, Formatting::Indented),
                           Files::Sync::InTheBackground);
}

void ApplicationData::LoadPlayerData() {
    const bool atStart = !std::exchange(inUse, true);
    // After a failed save the record is ahead of the file; the failure was logged.
    if (!Files::WaitForWrite(SaveFile()) && !atStart) return;
    if (atStart) playerData = {};
    try {
        if (const std::optional<PlayerData> saved = ReadSaveFile()) {
            playerData = *saved;
            standIn.reset();
            return;
        }
        if (!atStart) Log::Warning("[ApplicationData] {} is gone; the progress is saved again.", SaveFile().string());
    } catch (const JsonError& error) {
        if (!SetAside(error.what())) return;
    } catch (const std::system_error& error) {
        Log::Error("[ApplicationData] {}; the file is left as it is until there is progress to save.", error.what());
        standIn = playerData;
        return;
    }
    standIn.reset();
    SavePlayerData();
}

void ApplicationData::ClearPlayerData() {
    std::error_code reportedByTheSave;
    std::filesystem::remove(SaveFile(), reportedByTheSave);
    playerData = {};
    standIn.reset();
    SavePlayerData();
}

bool ApplicationData::SetAside(std::string_view reason) {
    try {
        Log::Warning("[ApplicationData] The save file is unusable ({}); kept as {}.", reason,
                     Files::SetAsideAsCorrupt(SaveFile()).string());
        return true;
    } catch (const std::system_error& error) {
        Log::Error("[ApplicationData] The save file is unusable ({}), and is left as it is: {}.", reason, error.what());
        standIn = playerData;
        return false;
    }
}

}  // namespace vantrel
