/*
 * Tests atomic writes, bounded reads, folder locks and the choice of the data folder on the real
 * file system. A write passes through create, write, sync, rename and folder sync, and an observer
 * is called for each step: returning 0 lets it go on, an error number makes it fail. Write turns
 * the outcome of either kind of write into true or false and Failure tells the cause, so one test
 * body can cover both kinds.
 */
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Folders.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/FullDisk.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using Files::Step;
using Files::Sync;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class FilesTest : public testing::Test {
protected:
    using Observer = std::function<int(Step, const fs::path&)>;

    // The observer and the failures belong to Files and would outlast the test, though observers
    // refer to its locals. Members are destroyed after this body, so the folder is still there
    // while it runs.
    ~FilesTest() override {
        Files::Unwritten();
        Files::ObserveSteps({});
        Files::TakeWriteFailures();
    }

    /// Writes `content` and waits for it; returns whether it was written.
    static bool Write(const fs::path& file, const std::string& content, Sync sync) {
        // A background write does not report its failure by throwing here: the outcome shows when
        // the file is waited for, and the cause goes to the list that Failure takes.
        if (sync == Sync::InTheBackground) {
            Files::WriteAtomically(file, content, sync);
            return Files::WaitForWrite(file);
        }
        try {
            Files::WriteAtomically(file, content, sync);
            return true;
        } catch (const std::system_error& error) {
            failure = error.what();
            return false;
        }
    }

    /// What the last failure said, thrown or from the writer thread.
    static std::string Failure() {
        std::vector<std::string> failures = Files::TakeWriteFailures();
        if (!failures.empty()) failure = failures.back();
        // Hands the text over and leaves an empty one, so an old failure cannot answer for a later
        // write.
        return std::exchange(failure, {});
    }

    std::vector<fs::path> FolderContents() const {
        // The default iterator marks the end. The order of entries is not fixed, which does not
        // matter to tests that expect a single file.
        return {fs::directory_iterator(folder.Path()), fs::directory_iterator()};
    }

    static inline std::string failure;
    // Must stay above the file, whose path is built from it.
    TemporaryFolder folder;
    fs::path file = folder.Path() / "file";
};

constexpr Sync kSyncs[] = {Sync::BeforeReturning, Sync::InTheBackground};

// A file system may write a rename before the data of the renamed file: only this order survives a power cut.
TEST_F(FilesTest, AReplacementIsWrittenSyncedRenamedAndItsFolderSyncedInThatOrder) {
    for (const Sync sync : kSyncs) {
        std::vector<std::pair<Step, fs::path>> steps;
        Files::ObserveSteps([&](Step step, const fs::path& subject) {
            steps.emplace_back(step, subject);
            return 0;
        });
        ASSERT_TRUE(Write(file, "new", sync));
        // The observer refers to steps, which ends with this pass of the loop.
        Files::ObserveSteps({});
        ASSERT_EQ(steps.size(), 5u);
        // The writer chooses this name, so it is read from the first step. The temporary shares
        // the target's folder because a rename can replace a file in one go only within one file
        // system.
        const fs::path temporary = steps.front().second;
        EXPECT_EQ(temporary.parent_path(), folder.Path());
        EXPECT_THAT(temporary.filename().string(), testing::StartsWith("file."));
        EXPECT_THAT(steps, ElementsAre(std::pair(Step::Create, temporary), std::pair(Step::Write, temporary),
                                       std::pair(Step::Sync, temporary), std::pair(Step::Rename, file),
                                       std::pair(Step::SyncFolder, folder.Path())));
        EXPECT_EQ(Files::Read(file), "new");
        EXPECT_THAT(FolderContents(), ElementsAre(file));
    }
}

TEST_F(FilesTest, AFailureAtAnyStepIsReportedOnceAndLeavesTheOldFileAndNoTemporary) {
    for (const Sync sync : kSyncs) {
        for (const Step failing : {Step::Create, Step::Write, Step::Sync, Step::Rename, Step::SyncFolder}) {
            SCOPED_TRACE(static_cast<int>(failing));
            Files::WriteAtomically(file, "old");
            Files::ObserveSteps([failing](Step step, const fs::path&) { return step == failing ? EIO : 0; });
            EXPECT_FALSE(Write(file, "new", sync));
            Files::ObserveSteps({});
            EXPECT_THAT(Failure(), HasSubstr("Input/output error"));
            EXPECT_THAT(Files::TakeWriteFailures(), IsEmpty());
            // Only the folder's sync comes after the rename.
            EXPECT_EQ(Files::Read(file), failing == Step::SyncFolder ? "new" : "old");
            EXPECT_THAT(FolderContents(), ElementsAre(file));
            if (sync == Sync::InTheBackground) {
                // After a failed background write the file stays listed as unwritten, even if only
                // the folder's sync failed, until a later write succeeds.
                EXPECT_THAT(Files::Unwritten(), Contains(file));
                EXPECT_TRUE(Write(file, "again", sync));
                EXPECT_THAT(Files::Unwritten(), Not(Contains(file)));
            }
        }
    }
}

TEST_F(FilesTest, AFullDiskInTheBackgroundIsReportedWithTheFileAndTheCause) {
    Files::WriteAtomically(file, "old");
    {
        // Lives only in this block, so the shortage is over when the results are read.
        const FullDisk full(3);
        EXPECT_FALSE(Write(file, "content", Sync::InTheBackground));
    }
    EXPECT_THAT(Failure(), testing::AllOf(HasSubstr(file.string() + " was not saved"), HasSubstr("File too large")));
    EXPECT_EQ(Files::Read(file), "old");
}

TEST_F(FilesTest, OnlyTheNewestOfTheContentsWaitingInTheBackgroundIsWritten) {
    std::promise<void> started;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::vector<std::string> written;
    Files::ObserveSteps([&](Step step, const fs::path& subject) {
        if (step != Step::Sync) return 0;
        // Holds the writer thread inside its first write. Later writes must pass by, since a
        // promise can be set only once.
        if (written.empty()) {
            started.set_value();
            released.wait();
        }
        // At this step the subject is the temporary, already filled, so this notes what each write
        // is about to put in place.
        written.push_back(Files::Read(subject));
        return 0;
    });
    Files::WriteAtomically(file, "1", Sync::InTheBackground);
    // Without this wait the writer might not have begun, and the 2 could take the place of the 1.
    started.get_future().wait();
    for (const char* content : {"2", "3", "4"}) Files::WriteAtomically(file, content, Sync::InTheBackground);
    release.set_value();
    EXPECT_TRUE(Files::WaitForWrite(file));
    EXPECT_THAT(written, ElementsAre("1", "4"));
    EXPECT_EQ(Files::Read(file), "4");
}

TEST_F(FilesTest, ALinkOrFileInTheWayOfATemporaryIsNeverFollowedNorReplaced) {
    const fs::path outside = folder.Path() / "outside";
    Files::WriteAtomically(outside, "keep");
    std::vector<fs::path> names;
    Files::ObserveSteps([&](Step step, const fs::path& subject) {
        // Plants a link where the first temporary goes, as another process might between the choice and the open.
        if (step == Step::Create && names.empty()) fs::create_symlink(outside, subject);
        if (step == Step::Create) names.push_back(subject);
        return 0;
    });
    EXPECT_TRUE(Write(file, "new", Sync::InTheBackground));
    Files::ObserveSteps({});
    // The name with the link was given up and another one chosen; what stood in the way was left
    // alone.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(names[0], names[1]);
    EXPECT_EQ(Files::Read(outside), "keep");
    EXPECT_EQ(Files::Read(file), "new");
    fs::remove(names[0]);
}

TEST_F(FilesTest, OnlyARegularFileWithinTheLimitIsRead) {
    Files::WriteAtomically(file, std::string(100, 'x'));
    // The limit is inclusive: 100 bytes pass at 100 and fail at 99 below.
    EXPECT_EQ(Files::Read(file, 100), std::string(100, 'x'));
    mkfifo((folder.Path() / "fifo").c_str(), 0600);
    fs::create_symlink("/dev/zero", folder.Path() / "zero");
    fs::create_directory(folder.Path() / "folder");
    // Opening a fifo that has no writer would normally block, and /dev/zero never ends, so both
    // must be refused for their kind before their content is read.
    for (const auto& [name, cause] : std::vector<std::pair<fs::path, std::string>>{
             {file, "File too large"},
             {folder.Path() / "fifo", "not a regular file"},
             {folder.Path() / "zero", "not a regular file"},
             {folder.Path() / "folder", "Is a directory"},
             {folder.Path() / "missing", "No such file"},
         }) {
        try {
            Files::Read(name, 99);
            ADD_FAILURE() << name;
        } catch (const std::system_error& error) {
            EXPECT_THAT(error.what(), testing::AllOf(HasSubstr(name.string()), HasSubstr(cause)));
        }
    }
}

TEST_F(FilesTest, DamagedCopiesAreNumberedAndNeverReplaced) {
    std::vector<fs::path> kept;
    for (int copy = 1; copy <= 5; ++copy) {
        Files::WriteAtomically(file, std::to_string(copy));
        kept.push_back(Files::SetAsideAsCorrupt(file));
    }
    EXPECT_EQ(kept.front(), folder.Path() / "file.corrupt");
    // The first copy bears no number and the fifth ends in 5. A sixth is refused, and the damaged
    // file then stays where it is.
    EXPECT_EQ(kept.back(), folder.Path() / "file.corrupt.5");
    Files::WriteAtomically(file, "6");
    EXPECT_THROW(Files::SetAsideAsCorrupt(file), std::system_error);
    EXPECT_EQ(Files::Read(file), "6");
    for (int copy = 1; copy <= 5; ++copy) EXPECT_EQ(Files::Read(kept[copy - 1]), std::to_string(copy));
}

TEST_F(FilesTest, AReplacementSyncedInTheBackgroundIsThereOnceWaitedForAndLeavesNothingOpen) {
    // Listing the folder opens a descriptor too, but it does so in both counts, so they can still
    // be compared.
    const auto openDescriptors = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); };
    const auto before = openDescriptors();
    // One descriptor left open by each write would show as 300 more at the end. The lengths run
    // from 0 to 29900 bytes.
    for (int i = 0; i < 300; ++i) {
        const std::string content(static_cast<size_t>(i) * 100, static_cast<char>('a' + i % 26));
        ASSERT_TRUE(Write(file, content, Sync::InTheBackground));
        ASSERT_EQ(Files::Read(file), content);
    }
    EXPECT_THAT(Files::Unwritten(), Not(Contains(file)));
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_THAT(FolderContents(), ElementsAre(file));
}

TEST_F(FilesTest, OnlyTheTemporariesOfOtherWritersAreRemovedAsStale) {
    const std::string self = std::to_string(getpid());
    const std::string other = std::to_string(getpid() + 1);
    Files::WriteAtomically(folder.Path() / "outside", "keep");
    // A file is stale only if its name ends in a process number, a dash, a count and .tmp, and the
    // process is another one. This process may still be writing its own.
    const std::pair<std::string, bool> names[] = {
        {"file." + other + "-0.tmp", true},
        {"file." + other + "-12.tmp", true},
        {"file." + self + "-0.tmp", false},
        {"file.tmp", false},
        {"file.1x-0.tmp", false},
        {"file.1-0.tmp.old", false},
        {"file." + other + "-0.corrupt", false},
    };
    for (const auto& [name, stale] : names) Files::WriteAtomically(folder.Path() / name, name);
    // These are named like stale temporaries, but a link and a folder must stay, as must the file
    // the link points to.
    fs::create_symlink(folder.Path() / "outside", folder.Path() / ("link." + other + "-1.tmp"));
    fs::create_directory(folder.Path() / ("folder." + other + "-2.tmp"));

    Files::RemoveStaleTemporaries(folder.Path());
    for (const auto& [name, stale] : names) EXPECT_NE(fs::exists(folder.Path() / name), stale) << name;
    EXPECT_TRUE(fs::is_symlink(folder.Path() / ("link." + other + "-1.tmp")));
    EXPECT_TRUE(fs::is_directory(folder.Path() / ("folder." + other + "-2.tmp")));
    EXPECT_EQ(Files::Read(folder.Path() / "outside"), "keep");
}

TEST_F(FilesTest, AFolderIsHeldByOneLockAtATime) {
    // Optional, so that the lock can be let go in mid-test. The second attempt comes from the same
    // process and is refused all the same.
    std::optional<FolderLock> first(folder.Path());
    try {
        const FolderLock second(folder.Path());
        ADD_FAILURE();
    } catch (const std::system_error& error) {
        EXPECT_THAT(error.what(), HasSubstr(folder.Path().string() + " is in use by another copy"));
    }
    first.reset();
    EXPECT_NO_THROW(FolderLock{folder.Path()});
}

// The base-directory rules hold a relative XDG_DATA_HOME invalid: it would put the save wherever the game started.
TEST(FoldersTest, TheDataFolderIsTheUsersAndNeverRelative) {
    const auto variable = [](const char* name) -> std::optional<std::string> {
        // The value is copied because a later setenv may change what the pointer refers to. A null
        // pointer becomes nullopt, which records that the variable was not set.
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> dataHome = variable("XDG_DATA_HOME");
    const std::optional<std::string> home = variable("HOME");
    setenv("HOME", "/home/player", 1);
    for (const auto& [setting, folder] : std::vector<std::pair<std::optional<std::string>, fs::path>>{
             {"/data", "/data/vantrel"},
             {"data", "/home/player/.local/share/vantrel"},
             {"", "/home/player/.local/share/vantrel"},
             {std::nullopt, "/home/player/.local/share/vantrel"},
         }) {
        if (setting)
            setenv("XDG_DATA_HOME", setting->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(Folders::ApplicationData("vantrel"), folder) << setting.value_or("unset");
    }
    // The last case left XDG_DATA_HOME unset, so HOME alone decides here, and a relative one is an
    // error instead of a folder.
    setenv("HOME", "player", 1);
    EXPECT_THROW(Folders::ApplicationData("vantrel"), std::runtime_error);
    // Puts both variables back, or removes one that was not set before, because later tests in
    // this process share the environment.
    for (const auto& [name, value] : {std::pair("XDG_DATA_HOME", dataHome), std::pair("HOME", home)}) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
}

}  // namespace
}  // namespace vantrel
