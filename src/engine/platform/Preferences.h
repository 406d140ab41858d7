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

    /// Queues the changes made since the last call, if any, for a FileWriter. A failure is logged, leaves the old
    /// file whole, and is tried again with the next change or at shutdown.
    static void Save();

    /// Waits for the file, and returns whether it holds every change that Save has queued.
    static bool FinishSaving();
};

}  // namespace vantrel
