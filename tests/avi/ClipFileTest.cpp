// SPDX-License-Identifier: MIT
// The path from the clip's file name to the reader: only a regular file is
// read, never past the size limit, and nothing blocks. A regression that
// opened a pipe for reading would hang here: ctest's timeout for these tests
// turns that into a failure.
#include "avi/ClipFile.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "avi/CannotOpenAvi.h"
#include "tests/avi/AviErrorName.h"

namespace avi {
namespace {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder() {
        char pattern[] = "/tmp/clip-file-XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    fs::path Clip() const { return path_ / "Fuoco.avi"; }

private:
    fs::path path_;
};

void WriteFile(const fs::path& path, std::size_t size) {
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
}

// A file of `size` bytes that takes no room on the disk.
void SparseFile(const fs::path& path, std::size_t size) {
    std::ofstream{path};
    fs::resize_file(path, size);
}

void Socket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.native().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);  // the socket's entry stays in the folder
}

TEST(ReadClipFileTest, ReadsRegularFilesAndRefusesEverythingElse) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& clip)> make;
        std::optional<std::size_t> size;  // bytes read; none when refused
        AviError refusal = AviError::NotRiffAvi;
    };
    const Case cases[] = {
        {"regular file", [](const fs::path& clip) { WriteFile(clip, 1000); }, 1000},
        {"empty file", [](const fs::path& clip) { WriteFile(clip, 0); }, 0},
        {"link to a regular file",
         [](const fs::path& clip) {
             WriteFile(clip.parent_path() / "real.avi", 10);
             fs::create_symlink("real.avi", clip);
         },
         10},
        {"file at the limit", [](const fs::path& clip) { SparseFile(clip, MaxClipFileBytes); },
         MaxClipFileBytes},
        {"file one byte past the limit",
         [](const fs::path& clip) { SparseFile(clip, MaxClipFileBytes + 1); }, std::nullopt,
         AviError::FileTooLarge},
        {"named pipe without a writer",
         [](const fs::path& clip) { ASSERT_EQ(::mkfifo(clip.c_str(), 0600), 0); }, std::nullopt,
         AviError::NotRegularFile},
        {"link to /dev/zero", [](const fs::path& clip) { fs::create_symlink("/dev/zero", clip); },
         std::nullopt, AviError::NotRegularFile},
        {"link to /dev/null", [](const fs::path& clip) { fs::create_symlink("/dev/null", clip); },
         std::nullopt, AviError::NotRegularFile},
        {"folder", [](const fs::path& clip) { fs::create_directory(clip); }, std::nullopt,
         AviError::NotRegularFile},
        // A socket cannot even be opened.
        {"socket", [](const fs::path& clip) { Socket(clip); }, std::nullopt, AviError::Unreadable},
        {"missing file", [](const fs::path&) {}, std::nullopt, AviError::Unreadable},
        {"dangling link", [](const fs::path& clip) { fs::create_symlink("nowhere.avi", clip); },
         std::nullopt, AviError::Unreadable},
        {"link loop", [](const fs::path& clip) { fs::create_symlink("Fuoco.avi", clip); },
         std::nullopt, AviError::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        c.make(folder.Clip());
        try {
            const std::vector<std::uint8_t> bytes = ReadClipFile(folder.Clip());
            ASSERT_TRUE(c.size) << "read " << bytes.size() << " bytes";
            EXPECT_EQ(bytes.size(), *c.size);
        } catch (const CannotOpenAvi& refusal) {
            EXPECT_FALSE(c.size) << "refused: " << AviErrorName(refusal.Reason());
            EXPECT_EQ(AviErrorName(refusal.Reason()), AviErrorName(c.refusal));
        }
    }
}

// Files under /proc claim a size of 0 and hold more: the size the file
// claims is no limit on what is read, only the limit itself is.
TEST(ReadClipFileTest, ReadsWhatAFileHoldsNotWhatItClaims) {
    struct stat status {};
    ASSERT_EQ(::stat("/proc/self/status", &status), 0);
    ASSERT_EQ(status.st_size, 0);
    EXPECT_GT(ReadClipFile("/proc/self/status").size(), 0u);
}

}  // namespace
}  // namespace avi
