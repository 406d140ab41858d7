/// Small values that outlive the process: one flat JSON object, "preferences.json" in the persistent data folder.
#pragma once

#include <string>

namespace vantrel {

/// The file is read on first use. Changes are written once, at the end of the frame that made them, and at shutdown.
class Preferences {
public:
    static bool HasKey(const std::string& key);

    /// `fallback` when the key is missing or holds anything but a 32-bit integer.
    static int GetInt(const std::string& key, int fallback = 0);
    /// The integer under `key` brought into [low, high] (and logged if it had to be), or `fallback` when the key is
    /// missing or holds no integer.
    static int GetIntWithin(const std::string& key, int low, int high, int fallback = 0);
    static void SetInt(const std::string& key, int value);

    /// Hands the values to the background writer if they changed since the last call. A failure is logged, and leaves
    /// the old file whole; the next change, or the shutdown, tries again. A file that is there but could not be read
    /// is never written over: the values then last only as long as the process, and each change counts as a failed
    /// write.
    static void Save();
};

}  // namespace vantrel
