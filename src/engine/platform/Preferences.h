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
    static void SetInt(const std::string& key, int value);

    /// Writes the changes made since the last call, if any. A failure is logged, leaves the old file whole and
    /// returns false; the next change, or the shutdown, tries again.
    static bool Save();
};

}  // namespace vantrel
