// SPDX-License-Identifier: MIT
// What a save must never do: write where no file should go, take a file
// from its owner or from its other names, let others read a calculation
// while it is written, leave a temporary file behind, or write a file that
// opening would refuse. The .pdf export goes through the same ReplaceFile.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/CalcoloFile.h"
#include "io/FileBytes.h"
#include "tests/document/ScratchFolder.h"
#include "tests/document/Snapshots.h"

namespace document {
namespace {

namespace fs = std::filesystem;
using fireload::kItalianSeparators;

constexpr uid_t kNobody = 65534;

const std::string kNotRegular = "non è un file regolare (una pipe, un dispositivo o un socket)";
const std::string kBrokenLink = "è un collegamento simbolico che non porta a un file";

// Runs `body` in a child process, so that it may change its user or limits,
// and gives back the text it returned.
std::string InChild(const std::function<std::string()>& body) {
    int ends[2];
    if (::pipe(ends) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const std::string said = body();
        [[maybe_unused]] const ssize_t written = ::write(ends[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return said;
}

// Becomes `nobody`, with no other group, as a user who is not root.
bool BecomeNobody() {
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

class SaveSafetyTest : public testing::ScratchFolder {
protected:
    // Every entry as lstat sees it: a replaced, renamed or rewritten one shows.
    std::string Listing() const {
        std::string listing;
        for (const std::string& name : Names()) {
            struct stat status {};
            ::lstat(PathOf(name).c_str(), &status);
            listing += name + " mode " + std::to_string(status.st_mode) + " inode " +
                       std::to_string(status.st_ino) + " links " + std::to_string(status.st_nlink) +
                       " size " + std::to_string(status.st_size) + "\n";
        }
        return listing;
    }

    // The message of a save to `path`, or "saved".
    static std::string Saving(const std::string& path,
                              const Snapshot& snapshot = testing::AlberghiSnapshot()) {
        const std::optional<FileError> error = SaveCalcoloFile(path, snapshot, kItalianSeparators);
        return error ? error->message : "saved";
    }

    std::string Refused(const std::string& name, const std::string& reason) const {
        return "Impossibile salvare «" + PathOf(name) + "»: " + reason + ".";
    }

    void Link(const std::string& name, const std::string& target) const {
        fs::create_symlink(target, PathOf(name));
    }
};

TEST_F(SaveSafetyTest, RefusesWhatIsNoFileToReplaceBeforeWritingAnything) {
    Write("a.calcolo", "old");
    Write("hard.calcolo", "old");
    ASSERT_EQ(::link(PathOf("hard.calcolo").c_str(), PathOf("other-name.calcolo").c_str()), 0);
    ASSERT_EQ(::mkfifo(PathOf("pipe.calcolo").c_str(), 0600), 0);
    fs::create_directory(PathOf("folder.calcolo"));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, PathOf("socket.calcolo").c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // /dev/null's own numbers, made here: a save must not replace it either.
    const bool device =
        ::mknod(PathOf("device.calcolo").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    Link("dangling.calcolo", "missing.calcolo");
    Link("loop-a.calcolo", "loop-b.calcolo");
    Link("loop-b.calcolo", "loop-a.calcolo");
    Link("self.calcolo", "self.calcolo");
    Link("into-nowhere.calcolo", "nowhere/a.calcolo");
    Link("through-a-file.calcolo", "a.calcolo/b.calcolo");
    Link("to-pipe.calcolo", "pipe.calcolo");
    Link("to-folder.calcolo", PathOf("folder.calcolo"));
    const std::string before = Listing();
    const struct {
        std::string name;
        std::string reason;
    } cases[] = {
        {"pipe.calcolo", kNotRegular},
        {"socket.calcolo", kNotRegular},
        {"device.calcolo", kNotRegular},
        {"to-pipe.calcolo", kNotRegular},
        {"folder.calcolo", "è una cartella"},
        {"to-folder.calcolo", "è una cartella"},
        {"dangling.calcolo", kBrokenLink},
        {"loop-a.calcolo", kBrokenLink},
        {"self.calcolo", kBrokenLink},
        {"into-nowhere.calcolo", kBrokenLink},
        {"through-a-file.calcolo", kBrokenLink},
        {"hard.calcolo",
         "il file ha anche altri nomi (collegamenti fisici), che il salvataggio separerebbe da "
         "questo; salvarlo con un altro nome"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.name == "device.calcolo" && !device) continue;  // no mknod in this container
        EXPECT_EQ(Saving(PathOf(c.name)), Refused(c.name, c.reason));
    }
    ::close(socket);
    EXPECT_EQ(Listing(), before);
    EXPECT_EQ(Read("hard.calcolo"), "old");
}

TEST_F(SaveSafetyTest, ALinkIsFollowedToTheFileItNamesAndKept) {
    fs::create_directory(PathOf("data"));
    fs::create_directory(PathOf("links"));
    Write("data/target.calcolo", "old");
    ASSERT_EQ(::chmod(PathOf("data/target.calcolo").c_str(), 0640), 0);
    // The relative link is read from its own folder, not from the current one.
    Link("links/relative.calcolo", "../data/target.calcolo");
    Link("absolute.calcolo", PathOf("data/target.calcolo"));
    Link("chain.calcolo", "links/relative.calcolo");
    for (const std::string link : {"links/relative.calcolo", "absolute.calcolo", "chain.calcolo"}) {
        SCOPED_TRACE(link);
        Write("data/target.calcolo", "old");
        const fs::path text = fs::read_symlink(PathOf(link));
        EXPECT_EQ(Saving(PathOf(link)), "saved");
        EXPECT_EQ(fs::read_symlink(PathOf(link)), text);
        EXPECT_EQ(Read("data/target.calcolo"),
                  WriteCalcolo(testing::AlberghiSnapshot(), kItalianSeparators));
        EXPECT_EQ(fs::status(PathOf("data/target.calcolo")).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"absolute.calcolo", "chain.calcolo", "data", "links"}));
    EXPECT_EQ(Names("data"), std::vector<std::string>{"target.calcolo"});
    EXPECT_EQ(Names("links"), std::vector<std::string>{"relative.calcolo"});
}

// The modes the temporary file had when it was made and once written.
std::vector<mode_t> seenModes;

void SeeMode(io::TemporaryStep, int fd) {
    struct stat status {};
    ::fstat(fd, &status);
    seenModes.push_back(status.st_mode & 07777);
}

TEST_F(SaveSafetyTest, NobodyElseCanReadTheTemporaryFileBeforeItIsWhole) {
    const struct {
        std::optional<mode_t> old;  // none: a new file
        mode_t umask;
        mode_t final;
    } cases[] = {
        {0644, 022, 0644}, {0600, 022, 0600}, {06755, 022, 0755},
        {0664, 077, 0664}, {{}, 022, 0644},   {{}, 027, 0640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.old) + " umask " + std::to_string(c.umask));
        const std::string path = PathOf("a.calcolo");
        fs::remove(path);
        if (c.old) {
            Write("a.calcolo", "old");
            ASSERT_EQ(::chmod(path.c_str(), *c.old), 0);
        }
        seenModes.clear();
        const mode_t umask = ::umask(c.umask);
        const std::optional<io::FileFault> fault = io::ReplaceFile(path, "private", SeeMode);
        ::umask(umask);
        EXPECT_EQ(fault, std::nullopt);
        EXPECT_EQ(seenModes, (std::vector<mode_t>{0600, 0600}));
        struct stat saved {};
        ASSERT_EQ(::stat(path.c_str(), &saved), 0);
        EXPECT_EQ(saved.st_mode & 07777, c.final);
    }
}

TEST_F(SaveSafetyTest, RootSavingAnotherUsersFileKeepsItTheirsWithoutSetuid) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can save another user's file";
    const std::string path = PathOf("theirs.calcolo");
    Write("theirs.calcolo", "old");
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(path.c_str(), 06750), 0);
    EXPECT_EQ(Saving(path), "saved");
    struct stat saved {};
    ASSERT_EQ(::stat(path.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, kNobody);
    EXPECT_EQ(saved.st_gid, kNobody);
    EXPECT_EQ(saved.st_mode & 07777, 0750u);
    EXPECT_EQ(Names(), std::vector<std::string>{"theirs.calcolo"});
}

TEST_F(SaveSafetyTest, AUserCannotSaveOverAReadOnlyFileNorTakeSomeoneElsesFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "switching to another user needs root";
    // A folder nobody may write in, so that only the files' own rights say no.
    ASSERT_EQ(::chown(folder_.c_str(), kNobody, kNobody), 0);
    const struct {
        std::string name;
        uid_t owner;
        mode_t mode;
        std::string said;
    } cases[] = {
        {"own.calcolo", kNobody, 0644, "saved"},
        {"read-only.calcolo", kNobody, 0444,
         Refused("read-only.calcolo", "è un file di sola lettura")},
        {"roots.calcolo", 0, 0666,
         Refused("roots.calcolo",
                 "il file appartiene a un altro utente o gruppo, che il salvataggio non può "
                 "mantenere")},
    };
    for (const auto& c : cases) {
        Write(c.name, "old");
        ASSERT_EQ(::chown(PathOf(c.name).c_str(), c.owner, c.owner), 0);
        ASSERT_EQ(::chmod(PathOf(c.name).c_str(), c.mode), 0);
    }
    const std::vector<std::string> names = Names();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(c.name);
        EXPECT_EQ(InChild([&] { return BecomeNobody() ? Saving(path) : "still root"; }), c.said);
        if (c.said != "saved") {
            EXPECT_EQ(Read(c.name), "old");
        }
    }
    EXPECT_EQ(Names(), names);
}

TEST_F(SaveSafetyTest, AWriteThatFailsLeavesTheOldFileAndNoTemporaryFile) {
    const std::string path = PathOf("a.calcolo");
    Write("a.calcolo", "old");
    const std::string said = InChild([&] {
        // Ten bytes at most: the write fails with EFBIG instead of a signal.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{10, 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return Saving(path);
    });
    EXPECT_EQ(said, Refused("a.calcolo", "il file supera la dimensione concessa"));
    EXPECT_EQ(Read("a.calcolo"), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"a.calcolo"});
}

TEST_F(SaveSafetyTest, NeverSavesWhatOpeningWouldRefuse) {
    const std::size_t empty = WriteCalcolo(EmptySnapshot(), kItalianSeparators).size();
    const std::string path = PathOf("a.calcolo");
    for (const std::size_t over : {0, 1, 100'000}) {
        SCOPED_TRACE(over);
        Write("a.calcolo", "old");
        const std::string quantity(kMaxCalcoloBytes - empty + over, '1');
        const Snapshot pasted = testing::Window({{"Edit7", quantity}});
        if (over == 0) {
            ASSERT_EQ(Saving(path, pasted), "saved");
            const auto opened = OpenCalcoloFile(path);
            ASSERT_TRUE(std::holds_alternative<CalcoloFile>(opened));
            EXPECT_EQ(std::get<CalcoloFile>(opened).snapshot, pasted);
            continue;
        }
        EXPECT_EQ(Saving(path, pasted), Refused("a.calcolo",
                                                "il file supererebbe 1 MiB, e calcolo non potrebbe "
                                                "riaprirlo"));
        EXPECT_EQ(Read("a.calcolo"), "old");
        EXPECT_EQ(Names(), std::vector<std::string>{"a.calcolo"});
    }
}

// The current folder for one test, put back afterwards; `tree` in it is
// removed first, from there, where every path in it is short enough.
class InFolder {
public:
    InFolder(const fs::path& folder, std::string tree)
        : previous_(fs::current_path()), tree_(std::move(tree)) {
        fs::current_path(folder);
    }
    ~InFolder() {
        std::error_code ignored;
        fs::remove_all(tree_, ignored);
        fs::current_path(previous_);
    }

private:
    fs::path previous_;
    std::string tree_;
};

TEST_F(SaveSafetyTest, APathNearTheLimitThatOpensAlsoSaves) {
    const std::string folder(250, 'd');
    InFolder here(folder_, folder);
    // Folders of 250 letters, the last one shorter, and a short name: PATH_MAX
    // less one, the longest path the system takes. A temporary name longer
    // than "a.calcolo" must not lengthen it.
    const std::string name = "a.calcolo";
    std::string path;
    while (path.size() + 1 + name.size() < PATH_MAX - 1) {
        path += folder.substr(0, PATH_MAX - 1 - path.size() - 1 - name.size()) + "/";
        ASSERT_EQ(::mkdir(path.c_str(), 0700), 0) << std::strerror(errno);
    }
    path += name;
    ASSERT_EQ(path.size(), PATH_MAX - 1u);
    EXPECT_EQ(Saving(path, EmptySnapshot()), "saved");  // made
    EXPECT_EQ(Saving(path), "saved");                   // replaced
    const auto opened = OpenCalcoloFile(path);
    ASSERT_TRUE(std::holds_alternative<CalcoloFile>(opened));
    EXPECT_EQ(std::get<CalcoloFile>(opened).snapshot, testing::AlberghiSnapshot());
}

}  // namespace
}  // namespace document
