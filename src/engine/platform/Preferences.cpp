#include "engine/platform/Preferences.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Hooks.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

namespace vantrel {
namespace {

using Json = nlohmann::json;

std::optional<Json> values;
bool changed = false;  ///< since the last attempt to write
bool unsaved = false;  ///< the last attempt failed

const ShutdownHook closePreferences([] {
    changed |= unsaved;
    Preferences::Save();
    values.reset();
    unsaved = false;
});

std::filesystem::path File() {
    return Folders::PersistentData() / "preferences.json";
}

Json ReadFile() {
    try {
        if (!std::filesystem::exists(File())) return Json::object();
        Json parsed = Json::parse(Files::Read(File()), nullptr, false);
        if (parsed.is_object() && std::all_of(parsed.begin(), parsed.end(), std::mem_fn(&Json::is_primitive)))
            return parsed;
        Log::Warning("[Preferences] The file is not a flat JSON object; kept as {}.",
                     Files::SetAsideAsCorrupt(File()).string());
    } catch (const std::system_error& error) {
        Log::Warning("[Preferences] Starting empty: {}.", error.what());
    }
    return Json::object();
}

Json& Values() {
    if (!values) values = ReadFile();
    return *values;
}

}  // namespace

bool Preferences::HasKey(const std::string& key) {
    return Values().contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    if (!HasKey(key)) return fallback;
    const Json& value = Values()[key];
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<int>(value.get<uint64_t>())
                          : value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
    return fits ? value.get<int>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    Values()[key] = value;
    changed = true;
}

bool Preferences::Save() {
    if (!std::exchange(changed, false)) return !unsaved;
    try {
        Files::WriteAtomically(File(), Values().dump(2) + '\n', Files::Sync::InTheBackground);
        unsaved = false;
    } catch (const std::system_error& error) {
        Log::Error("[Preferences] Not saved: {}.", error.what());
        unsaved = true;
    }
    return !unsaved;
}

}  // namespace vantrel
