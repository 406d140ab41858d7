/// Durable file replacement off the main thread, so that waiting for the disk never holds up a frame.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace vantrel {

/// Replaces a file whole, as Files::WriteAtomically does, on a thread that runs only while there is something to
/// write. Content that is still waiting gives way to newer content, so a burst of changes costs one write.
///
/// A failure is logged on the main thread, by ReportFailures or Finish, as `failureMessage` and the cause, and
/// leaves the old file whole. Destruction waits for the last write. Main thread only.
class FileWriter {
public:
    explicit FileWriter(std::string failureMessage);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    /// Queues `content` to replace `file`.
    void Write(std::filesystem::path file, std::string content);

    /// Whether the file holds the newest content given to Write: false while it waits or is being written, and
    /// after its write failed.
    bool Current() const;

    /// Waits until nothing is waiting or being written, logs what failed, and returns Current().
    bool Finish();

    /// Logs the failures of every writer since the last report. The platform calls this once a frame.
    static void ReportFailures();

private:
    struct State;

    void Report();

    std::string failureMessage;
    std::shared_ptr<State> state;
};

}  // namespace vantrel
