#include "engine/platform/Files.h"

#include <array>
#include <cerrno>
#include <system_error>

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
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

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

}  // namespace

std::string Read(const fs::path& file) {
    return OpenFile(file, O_RDONLY).ReadToEnd();
}

void WriteAtomically(const fs::path& file, std::string_view content) {
    const fs::path temporary = fs::path(file) += ".tmp";
    try {
        const OpenFile output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        output.Write(content);
        output.Sync();
        Rename(temporary, file);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    // The new name only outlives a power cut once its folder is on the disk too.
    OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

fs::path SetAsideAsCorrupt(const fs::path& file) {
    fs::path kept = fs::path(file) += ".corrupt";
    Rename(file, kept);
    return kept;
}

}  // namespace vantrel::Files
