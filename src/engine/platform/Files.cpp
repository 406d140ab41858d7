#include "engine/platform/Files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel::Files {
namespace {

namespace fs = std::filesystem;

std::function<int(Step, const fs::path&)> stepObserver;

/// Runs the system call that takes `step`, unless the observer fails it first. Returns the call's result; on
/// failure -1, with errno set.
template <class Call>
auto Take(Step step, const fs::path& subject, Call call) -> decltype(call()) {
    if (stepObserver) {
        if (const int cause = stepObserver(step, subject)) {
            errno = cause;
            return -1;
        }
    }
    return call();
}

[[noreturn]] void Fail(const std::string& what, int cause = errno) {
    throw std::system_error(cause, std::generic_category(), what);
}

class OpenFile {
public:
    OpenFile(fs::path file, int descriptor) : path(std::move(file)), descriptor(descriptor) {}
    OpenFile(fs::path file, int flags, const char* failure) : OpenFile(file, open(file.c_str(), flags | O_CLOEXEC)) {
        if (descriptor < 0) Fail(failure + path.string());
    }
    OpenFile(OpenFile&& other) noexcept
        : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}
    OpenFile& operator=(OpenFile&&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    const fs::path& Path() const { return path; }

    std::string ReadToEnd(uintmax_t maxBytes) const {
        struct stat status {};
        if (fstat(descriptor, &status) != 0) Fail("cannot read " + path.string());
        if (S_ISDIR(status.st_mode)) Fail("cannot read " + path.string(), EISDIR);
        if (!S_ISREG(status.st_mode)) Fail(path.string() + " is not a regular file", EINVAL);
        std::string content;
        std::array<char, 16384> block{};
        while (const ssize_t count = read(descriptor, block.data(), block.size())) {
            if (count > 0)
                content.append(block.data(), static_cast<size_t>(count));
            else if (errno != EINTR)
                Fail("cannot read " + path.string());
            if (content.size() > maxBytes) Fail("cannot read " + path.string(), EFBIG);
        }
        return content;
    }

    void Write(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count =
                Take(Step::Write, path, [&] { return write(descriptor, content.data(), content.size()); });
            if (count >= 0)
                content.remove_prefix(static_cast<size_t>(count));
            else if (errno != EINTR)
                Fail("cannot write " + path.string());
        }
    }

    /// Also reports the write errors that the system only notices late. EINVAL: the file system has nothing to sync.
    void Sync(Step step) const {
        if (Take(step, path, [&] { return fsync(descriptor); }) != 0 && errno != EINVAL)
            Fail("cannot sync " + path.string());
    }

private:
    fs::path path;
    int descriptor;
};

/// The process whose replacement gives its temporary file `name` (see TemporaryFile), as decimal text, or none when
/// `name` is no such name.
std::optional<std::string_view> TemporaryWriter(std::string_view name) {
    constexpr std::string_view kSuffix = ".tmp";
    if (!name.ends_with(kSuffix)) return std::nullopt;
    name.remove_suffix(kSuffix.size());
    const size_t dash = name.rfind('-');
    const size_t dot = dash == std::string_view::npos ? dash : name.rfind('.', dash);
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const auto isNumber = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view writer = name.substr(dot + 1, dash - dot - 1);
    if (!isNumber(writer) || !isNumber(name.substr(dash + 1))) return std::nullopt;
    return writer;
}

/// A new file beside another, under a name that no other write takes, created where nothing is: an existing file or
/// link in its place is never followed. Removed unless it is renamed.
class TemporaryFile : public OpenFile {
public:
    explicit TemporaryFile(const fs::path& beside) : OpenFile(Create(beside)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!renamed) unlink(Path().c_str());
    }

    void RenameTo(const fs::path& file) {
        if (Take(Step::Rename, file, [&] { return rename(Path().c_str(), file.c_str()); }) != 0)
            Fail("cannot replace " + file.string());
        renamed = true;
    }

private:
    static OpenFile Create(const fs::path& beside) {
        constexpr int kNamesToTry = 100;
        static std::atomic<unsigned> writes{0};
        for (int tried = 1;; ++tried) {
            fs::path name = fs::path(beside) +=
                "." + std::to_string(getpid()) + "-" + std::to_string(writes++) + ".tmp";
            const int descriptor = Take(Step::Create, name, [&] {
                return open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            });
            if (descriptor >= 0) return {std::move(name), descriptor};
            if (errno != EEXIST || tried == kNamesToTry) Fail("cannot create " + name.string());
        }
    }

    bool renamed = false;
};

void Replace(const fs::path& file, std::string_view content) {
    TemporaryFile temporary(file);
    temporary.Write(content);
    temporary.Sync(Step::Sync);
    // The new name only outlives a power cut once its folder is on the disk too.
    const OpenFile folder(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY, "cannot open the folder ");
    temporary.RenameTo(file);
    folder.Sync(Step::SyncFolder);
}

/// The files replaced in the background, and the thread that writes them, which runs while there is something to
/// write. The files are written one at a time, in the order in which they were first handed over.
class BackgroundWriter {
public:
    /// Never destroyed, so that the thread may finish after the static objects are gone.
    static BackgroundWriter& Instance() {
        static auto* const writer = new BackgroundWriter;  // NOLINT(cppcoreguidelines-owning-memory)
        return *writer;
    }

    void Add(const fs::path& file, std::string content) {
        const std::scoped_lock lock(mutex);
        FileState& state = files[file];
        if (!state.waiting) queue.push_back(file);
        state.waiting = std::move(content);
        if (writing) return;
        try {
            std::thread([this] { WriteAll(); }).detach();
            writing = true;
        } catch (const std::system_error&) {
            // Without a thread now, the next hand-over starts one for both.
        }
    }

    bool Wait(const fs::path& file) {
        std::unique_lock lock(mutex);
        idle.wait(lock, [&] { return !writing || !files.contains(file) || files.at(file).Ended(); });
        const auto found = files.find(file);
        return found == files.end() || (found->second.Ended() && !found->second.failed);
    }

    std::vector<fs::path> WaitForAll() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return !writing; });
        std::vector<fs::path> failed;
        for (const auto& [file, state] : files) {
            if (state.failed || state.waiting) failed.push_back(file);
        }
        return failed;
    }

    void MarkFailed(const fs::path& file, std::string_view why) {
        const std::scoped_lock lock(mutex);
        files[file].failed = true;
        failures.push_back(file.string() + " was not saved: " + std::string(why));
        idle.notify_all();
    }

    std::vector<std::string> TakeFailures() {
        const std::scoped_lock lock(mutex);
        return std::exchange(failures, {});
    }

private:
    /// A file is known here while something waits or is written for it, or while its newest content failed.
    struct FileState {
        std::optional<std::string> waiting;
        bool inProgress = false;
        bool failed = false;

        bool Ended() const { return !waiting && !inProgress; }
    };

    void WriteAll() {
        std::unique_lock lock(mutex);
        while (!queue.empty()) {
            const fs::path file = std::move(queue.front());
            queue.pop_front();
            FileState& state = files[file];
            const std::string content = *std::exchange(state.waiting, std::nullopt);
            state.inProgress = true;
            lock.unlock();
            std::string failure;
            try {
                Replace(file, content);
            } catch (const std::system_error& error) {
                failure = error.what();
            }
            lock.lock();
            state.inProgress = false;
            state.failed = !failure.empty();
            if (state.failed) failures.push_back(file.string() + " was not saved: " + failure);
            if (state.Ended() && !state.failed) files.erase(file);
            idle.notify_all();
        }
        writing = false;
        idle.notify_all();
    }

    std::mutex mutex;
    std::condition_variable idle;
    std::map<fs::path, FileState> files;
    std::deque<fs::path> queue;  ///< the files whose content waits
    bool writing = false;
    std::vector<std::string> failures;
};

}  // namespace

std::string Read(const fs::path& file, uintmax_t maxBytes) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    return OpenFile(file, O_RDONLY | O_NONBLOCK, "cannot open ").ReadToEnd(maxBytes);
}

void WriteAtomically(const fs::path& file, std::string_view content, Sync sync) {
    if (sync == Sync::InTheBackground) return BackgroundWriter::Instance().Add(file, std::string(content));
    Replace(file, content);
}

bool WaitForWrite(const fs::path& file) {
    return BackgroundWriter::Instance().Wait(file);
}

std::vector<std::string> TakeWriteFailures() {
    return BackgroundWriter::Instance().TakeFailures();
}

void ReportUnwritten(const fs::path& file, std::string_view why) {
    BackgroundWriter::Instance().MarkFailed(file, why);
}

std::vector<fs::path> Unwritten() {
    return BackgroundWriter::Instance().WaitForAll();
}

void RemoveStaleTemporaries(const fs::path& folder) {
    // This process's own may still be being written; it removes them itself.
    const std::string self = std::to_string(getpid());
    // What cannot be listed or removed now goes at another start.
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::optional<std::string_view> writer = TemporaryWriter(name);
        std::error_code ignored;
        if (writer && *writer != self && entry->symlink_status(ignored).type() == fs::file_type::regular)
            fs::remove(entry->path(), ignored);
    }
}

fs::path SetAsideAsCorrupt(const fs::path& file) {
    constexpr int kKept = 5;
    for (int number = 1; number <= kKept; ++number) {
        fs::path kept = fs::path(file) += number == 1 ? ".corrupt" : ".corrupt." + std::to_string(number);
        if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) return kept;
        if (errno != EEXIST) Fail("cannot keep " + file.string() + " as " + kept.string());
    }
    Fail("cannot keep " + file.string() + ": the " + std::to_string(kKept) + " names for damaged copies are taken",
         EEXIST);
}

void ObserveSteps(std::function<int(Step, const fs::path&)> observer) {
    stepObserver = std::move(observer);
}

}  // namespace vantrel::Files
