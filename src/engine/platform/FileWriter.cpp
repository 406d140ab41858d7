/*
 * Hands the newest content to a detached thread through a `State` that both own and its mutex
 * guards. Write fills the one waiting slot and starts a thread if none is running; the thread
 * empties the slot until it finds nothing new. Failures come back as text, which Report logs on
 * its caller's thread.
 */
#include "engine/platform/FileWriter.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace vantrel {

struct FileWriter::State {
    struct Content {
        std::filesystem::path file;
        std::string text;
    };

    /// The write thread's loop. It ends, and `writing` falls, once nothing waits.
    void WriteAll() {
        std::unique_lock lock(mutex);
        while (waiting) {
            const Content content = *std::exchange(waiting, std::nullopt);
            // Writing without the lock lets Write and Current go on meanwhile, and newer content
            // take the slot.
            lock.unlock();
            std::string error;
            try {
                Files::WriteAtomically(content.file, content.text);
            } catch (const std::system_error& failure) {
                error = failure.what();
            }
            lock.lock();
            // Stays false after a successful write if newer content arrived during it.
            current = error.empty() && !waiting;
            if (!error.empty()) failures.push_back(std::move(error));
        }
        // Falls under the same lock that found the slot empty, so content from Write is either
        // seen by this loop or starts a new thread.
        writing = false;
        idle.notify_all();
    }

    std::mutex mutex;
    std::condition_variable idle;
    std::optional<Content> waiting;
    bool writing = false;
    bool current = true;
    std::vector<std::string> failures;  ///< not yet logged
};

namespace {

/// Every live writer, for the report once a frame.
std::vector<FileWriter*>& Writers() {
    static std::vector<FileWriter*> writers;
    return writers;
}

}  // namespace

FileWriter::FileWriter(std::string failureMessage)
    : failureMessage(std::move(failureMessage)), state(std::make_shared<State>()) {
    Writers().push_back(this);
}

FileWriter::~FileWriter() {
    Finish();
    std::erase(Writers(), this);
}

void FileWriter::Write(std::filesystem::path file, std::string content) {
    const std::scoped_lock lock(state->mutex);
    state->waiting = State::Content{std::move(file), std::move(content)};
    state->current = false;
    if (std::exchange(state->writing, true)) return;
    // The thread holds the state, so it may finish its last steps after the writer is gone.
    std::thread([shared = state] { shared->WriteAll(); }).detach();
}

bool FileWriter::Current() const {
    const std::scoped_lock lock(state->mutex);
    return state->current;
}

bool FileWriter::Finish() {
    {
        std::unique_lock lock(state->mutex);
        // Passes at once when no thread is running.
        state->idle.wait(lock, [&] { return !state->writing; });
    }
    Report();
    return Current();
}

void FileWriter::ReportFailures() {
    for (FileWriter* writer : Writers()) writer->Report();
}

void FileWriter::Report() {
    std::vector<std::string> failures;
    {
        const std::scoped_lock lock(state->mutex);
        // Taking the list under the lock and logging outside it reports each failure once, without
        // holding up the thread.
        failures.swap(state->failures);
    }
    for (const std::string& cause : failures) Log::Error("{}: {}.", failureMessage, cause);
}

}  // namespace vantrel
