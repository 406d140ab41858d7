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

void SetSaveFileAside(std::string_view reason) {
    try {
        Log::Warning("[ApplicationData] The save file is unusable ({}); kept as {}.", reason,
                     Files::SetAsideAsCorrupt(SaveFile()).string());
    } catch (const std::system_error& error) {
        Log::Error("[ApplicationData] The save file is unusable ({}) and cannot be kept: {}.", reason, error.what());
    }
}

std::optional<PlayerData> ReadSaveFile() {
    try {
        if (!std::filesystem::exists(SaveFile())) return std::nullopt;
        const Json json = JsonHelper::Parse(Files::Read(SaveFile()));
        if (!json.is_object()) throw JsonError("expected an object");
        return ReadSoundMembers(json);
    } catch (const std::runtime_error& error) {
        SetSaveFileAside(error.what());
        return std::nullopt;
    }
}

}  // namespace

bool ApplicationData::SavePlayerData() {
    try {
        Files::WriteAtomically(SaveFile(), JsonHelper::Serialize(playerData, Formatting::Indented),
                               Files::Sync::InTheBackground);
        aheadOfFile = false;
    } catch (const std::system_error& error) {
        Log::Error("[ApplicationData] Progress was not saved: {}.", error.what());
        aheadOfFile = true;
    }
    return !aheadOfFile;
}

void ApplicationData::LoadPlayerData() {
    if (aheadOfFile) return;
    if (const std::optional<PlayerData> saved = ReadSaveFile()) {
        playerData = *saved;
    } else {
        StartAfresh();
    }
}

bool ApplicationData::ClearPlayerData() {
    std::error_code reportedByTheSave;
    std::filesystem::remove(SaveFile(), reportedByTheSave);
    return StartAfresh();
}

bool ApplicationData::StartAfresh() {
    playerData = {};
    return SavePlayerData();
}

}  // namespace vantrel
