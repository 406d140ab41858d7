#include "engine/platform/Files.h"

#include <array>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace vantrel::Files {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(fs::path file, int flags)
        : path(std::move(file)), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor < 0) Fail("cannot open");
    }
    OpenFile(OpenFile&& other) noexcept
        : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}
    OpenFile& operator=(OpenFile&&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    std::string ReadToEnd() const {
        std::string content;
        std::array<char, 16384> block{};
        while (const ssize_t count = read(descriptor, block.data(), block.size())) {
            if (count > 0)
                content.append(block.data(), static_cast<size_t>(count));
            else if (errno != EINTR)
                Fail("cannot read");
        }
        return content;
    }

    void Write(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = write(descriptor, content.data(), content.size());
            if (count >= 0)
                content.remove_prefix(static_cast<size_t>(count));
            else if (errno != EINTR)
                Fail("cannot write");
        }
    }

    /// Also reports the write errors that the system only notices late. EINVAL: the file system has nothing to sync.
    void Sync() const {
        if (fsync(descriptor) != 0 && errno != EINVAL) Fail("cannot sync");
    }

    /// Gives the open file another name, and takes that name.
    void MoveTo(const fs::path& name);

private:
    [[noreturn]] void Fail(const std::string& what) const {
        const int cause = errno;
        throw std::system_error(cause, std::generic_category(), what + " " + path.string());
    }

    fs::path path;
    int descriptor;
};

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) throw std::system_error(error, "cannot replace " + to.string());
}

void OpenFile::MoveTo(const fs::path& name) {
    Rename(path, name);
    path = name;
}

/// The new name only outlives a power cut once its folder is on the disk too.
OpenFile OpenFolderOf(const fs::path& file) {
    return {fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY};
}

/// The files replaced with Sync::InTheBackground, and the thread that syncs them, which runs while there is something
/// to sync. It syncs what was opened at the replacement, so a file or folder removed since is no failure.
class BackgroundSyncs {
public:
    /// Never destroyed, so that the thread may finish after the static objects are gone.
    static BackgroundSyncs& Instance() {
        static auto* const syncs = new BackgroundSyncs;  // NOLINT(cppcoreguidelines-owning-memory)
        return *syncs;
    }

    void Add(OpenFile file, OpenFile folder) {
        const std::scoped_lock lock(mutex);
        waiting.emplace_back(std::move(file), std::move(folder));
        if (syncing) return;
        try {
            std::thread([this] { SyncAll(); }).detach();
            syncing = true;
        } catch (const std::system_error&) {
            // Without a thread now, the next replacement starts one for both.
        }
    }

    std::vector<std::string> TakeFailures(bool wait) {
        std::unique_lock lock(mutex);
        if (wait) idle.wait(lock, [this] { return !syncing; });
        return std::exchange(failures, {});
    }

private:
    void SyncAll() {
        std::unique_lock lock(mutex);
        while (!waiting.empty()) {
            auto [file, folder] = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            std::string failure;
            try {
                file.Sync();
                folder.Sync();
            } catch (const std::system_error& error) {
                failure = error.what();
            }
            lock.lock();
            if (!failure.empty()) failures.push_back(std::move(failure));
        }
        syncing = false;
        idle.notify_all();
    }

    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::pair<OpenFile, OpenFile>> waiting;
    bool syncing = false;
    std::vector<std::string> failures;
};

}  // namespace

std::string Read(const fs::path& file) {
    return OpenFile(file, O_RDONLY).ReadToEnd();
}

void WriteAtomically(const fs::path& file, std::string_view content, Sync sync) {
    const fs::path temporary = fs::path(file) += ".tmp";
    try {
        OpenFile output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        output.Write(content);
        if (sync == Sync::InTheBackground) {
            OpenFile folder = OpenFolderOf(file);
            output.MoveTo(file);
            return BackgroundSyncs::Instance().Add(std::move(output), std::move(folder));
        }
        output.Sync();
        output.MoveTo(file);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    OpenFolderOf(file).Sync();
}

std::vector<std::string> TakeSyncFailures(bool wait) {
    return BackgroundSyncs::Instance().TakeFailures(wait);
}

fs::path SetAsideAsCorrupt(const fs::path& file) {
    fs::path kept = fs::path(file) += ".corrupt";
    Rename(file, kept);
    return kept;
}

}  // namespace vantrel::Files
