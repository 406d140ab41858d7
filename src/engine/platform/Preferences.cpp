/*
 * Holds the preferences as one JSON object in memory, read from the file by whichever call needs
 * it first. SetInt changes only that object and sets a flag; Save clears the flag and passes the
 * whole object to the background writer. A file that could not be read blocks writing until the
 * shutdown hook resets the state.
 */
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
bool changed = false;  ///< since the values were last handed to the writer
/// The file is there but could not be read, or kept aside: it may hold flags drawn long ago, so it is not written over.
bool fileLeftAlone = false;

/// Far more than eleven flags and a counter take.
constexpr uintmax_t kMaxFileBytes = 1 << 20;

std::filesystem::path File() {
    return Folders::PersistentData() / "preferences.json";
}

const ShutdownHook closePreferences([] {
    // A failed write is tried once more.
    if (values && !Files::WaitForWrite(File())) changed = true;
    Preferences::Save();
    values.reset();
    fileLeftAlone = false;
});

Json ReadFile() {
    try {
        // With exceptions off, malformed text gives a discarded value, which is not an object and
        // so is treated like any other damaged file.
        Json parsed = Json::parse(Files::Read(File(), kMaxFileBytes), nullptr, false);
        if (parsed.is_object() && std::all_of(parsed.begin(), parsed.end(), std::mem_fn(&Json::is_primitive)))
            return parsed;
        // If the file cannot be set aside, the error thrown lands in the handler below, and the
        // file is left alone. Otherwise its name is free, and later saves may write there.
        Log::Warning("[Preferences] The file is not a flat JSON object; kept as {}.",
                     Files::SetAsideAsCorrupt(File()).string());
    } catch (const std::system_error& error) {
        // A missing file is the normal first start: empty values, and saving allowed.
        if (error.code() != std::errc::no_such_file_or_directory) {
            Log::Warning("[Preferences] Starting empty, and leaving the file as it is: {}.", error.what());
            fileLeftAlone = true;
        }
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
    // Safe to index only after HasKey, since indexing a missing key would insert a null.
    const Json& value = Values()[key];
    // The unsigned case comes first because is_number_integer is true for it as well. A stored
    // 3000000000 does not fit an int and gives the fallback.
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<int>(value.get<uint64_t>())
                          : value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
    return fits ? value.get<int>() : fallback;
}

int Preferences::GetIntWithin(const std::string& key, int low, int high, int fallback) {
    if (!HasKey(key)) return fallback;
    const Json& value = Values()[key];
    if (!value.is_number_integer()) return fallback;
    // Capped before the cast, so that a huge unsigned number stays large and ends up at `high`
    // instead of turning negative.
    const int64_t number = value.is_number_unsigned()
                               ? static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX))
                               : value.get<int64_t>();
    // Needs low <= high. With 0 and 10, a stored 42 returns 10 and logs a warning; the stored
    // value stays 42.
    const int within = static_cast<int>(std::clamp<int64_t>(number, low, high));
    if (within != number) Log::Warning("[Preferences] '{}' was {}; taken as {}.", key, value.dump(), within);
    return within;
}

void Preferences::SetInt(const std::string& key, int value) {
    Values()[key] = value;
    changed = true;
}

void Preferences::Save() {
    // The flag is cleared before the outcome is known, so a failed write is not repeated every
    // frame.
    if (!std::exchange(changed, false)) return;
    if (fileLeftAlone) return Files::ReportUnwritten(File(), "it could not be read at the start, and is left as it is");
    Files::WriteAtomically(File(), Values().dump(2) + '\n', Files::Sync::InTheBackground);
}

}  // namespace vantrel
