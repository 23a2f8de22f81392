// SPDX-License-Identifier: MIT
#include "document/CalcoloFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "document/CalcoloMessages.h"
#include "io/FileBytes.h"
#include "tests/document/ScratchFolder.h"
#include "tests/document/Snapshots.h"

namespace document {
namespace {

namespace fs = std::filesystem;
using fireload::kItalianSeparators;

using CalcoloFileTest = testing::ScratchFolder;

// Turns the result into text, so a failed ASSERT prints the error that was returned.
std::string MessageOf(const std::variant<CalcoloFile, FileError>& opened) {
    const auto* error = std::get_if<FileError>(&opened);
    return error ? error->message : "opened";
}

// The bytes on disk must equal WriteCalcolo's output for the same separators. Opening must give
// back both the separators and the snapshot. The folder must hold only the saved file, with no
// temporary left behind.
TEST_F(CalcoloFileTest, SavesAndOpensTheSameCalculation) {
    const std::string path = PathOf("albergo.calcolo");
    ASSERT_EQ(SaveCalcoloFile(path, testing::AlberghiSnapshot(), kItalianSeparators), std::nullopt);
    EXPECT_EQ(Read("albergo.calcolo"),
              WriteCalcolo(testing::AlberghiSnapshot(), kItalianSeparators));
    const auto opened = OpenCalcoloFile(path);
    ASSERT_TRUE(std::holds_alternative<CalcoloFile>(opened)) << MessageOf(opened);
    EXPECT_EQ(std::get<CalcoloFile>(opened),
              (CalcoloFile{kItalianSeparators, testing::AlberghiSnapshot()}));
    EXPECT_EQ(Names(), std::vector<std::string>{"albergo.calcolo"});
}

TEST_F(CalcoloFileTest, RefusesWhatIsNoRegularFileWithoutWaiting) {
    // Prepares one path of each kind that opening must refuse: a named pipe, a folder, a link to a
    // folder, a file one byte over kMaxCalcoloBytes, and a file whose second line names an unknown
    // control.
    ASSERT_EQ(::mkfifo(PathOf("pipe.calcolo").c_str(), 0600), 0);
    fs::create_directory(PathOf("folder.calcolo"));
    fs::create_symlink(PathOf("folder.calcolo"), PathOf("link-to-folder.calcolo"));
    Write("big.calcolo", std::string(kMaxCalcoloBytes + 1, '#'));
    Write("bad.calcolo", "calcolo 1\nEdit9 \"x\"\n");
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {PathOf("pipe.calcolo"), "Impossibile aprire «" + PathOf("pipe.calcolo") +
                                     "»: non è un file regolare (una pipe, un dispositivo o un "
                                     "socket)."},
        {"/dev/null",
         "Impossibile aprire «/dev/null»: non è un file regolare (una pipe, un dispositivo o un "
         "socket)."},
        {PathOf("folder.calcolo"),
         "Impossibile aprire «" + PathOf("folder.calcolo") + "»: è una cartella, non un file."},
        {PathOf("link-to-folder.calcolo"), "Impossibile aprire «" +
                                               PathOf("link-to-folder.calcolo") +
                                               "»: è una cartella, non un file."},
        {PathOf("missing.calcolo"),
         "Impossibile aprire «" + PathOf("missing.calcolo") + "»: il file non esiste."},
        {PathOf("big.calcolo"),
         "Impossibile aprire «" + PathOf("big.calcolo") + "»: il file supera 1 MiB."},
        {PathOf("bad.calcolo"), "Il file «" + PathOf("bad.calcolo") +
                                    "» non è un calcolo valido (riga 2): il controllo «Edit9» "
                                    "non esiste."},
    };
    // A link to a folder is reported as a folder, so the link is followed first. /dev/null is a
    // device and gets the same message as the pipe.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A pipe opened for blocking reading would hang here until a writer came.
        EXPECT_EQ(MessageOf(OpenCalcoloFile(c.path)), c.message);
    }
}

// The file starts with mode 0640. After the save its content is wholly new, the mode is still
// 0640, and no temporary is left in the folder.
TEST_F(CalcoloFileTest, SavingReplacesTheOldFileWholeAndKeepsItsPermissions) {
    const std::string path = PathOf("a.calcolo");
    Write("a.calcolo", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(SaveCalcoloFile(path, EmptySnapshot(), kItalianSeparators), std::nullopt);
    EXPECT_EQ(Read("a.calcolo"), WriteCalcolo(EmptySnapshot(), kItalianSeparators));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), std::vector<std::string>{"a.calcolo"});
}

// The link must still be a link afterwards, and the new content must be in the file it points to.
TEST_F(CalcoloFileTest, SavingThroughALinkReplacesTheFileItNames) {
    Write("target.calcolo", "old");
    fs::create_symlink(PathOf("target.calcolo"), PathOf("link.calcolo"));
    ASSERT_EQ(SaveCalcoloFile(PathOf("link.calcolo"), EmptySnapshot(), kItalianSeparators),
              std::nullopt);
    EXPECT_TRUE(fs::is_symlink(PathOf("link.calcolo")));
    EXPECT_EQ(Read("target.calcolo"), WriteCalcolo(EmptySnapshot(), kItalianSeparators));
}

// The three saves fail for different reasons: a missing folder, a path through a regular file, and
// a folder as the target. Each reason has its own message. After all three, a.calcolo still reads
// "old" and nothing new is in the folder.
TEST_F(CalcoloFileTest, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    Write("a.calcolo", "old");
    fs::create_directory(PathOf("folder.calcolo"));
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {PathOf("no-such-folder/a.calcolo"), "Impossibile salvare «" +
                                                 PathOf("no-such-folder/a.calcolo") +
                                                 "»: la cartella non esiste."},
        {PathOf("a.calcolo/b.calcolo"), "Impossibile salvare «" + PathOf("a.calcolo/b.calcolo") +
                                            "»: una parte del percorso non è una cartella."},
        {PathOf("folder.calcolo"),
         "Impossibile salvare «" + PathOf("folder.calcolo") + "»: è una cartella."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<FileError> error =
            SaveCalcoloFile(c.path, testing::AlberghiSnapshot(), kItalianSeparators);
        ASSERT_NE(error, std::nullopt);
        EXPECT_EQ(error->message, c.message);
    }
    EXPECT_EQ(Read("a.calcolo"), "old");
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.calcolo", "folder.calcolo"}));
}

TEST_F(CalcoloFileTest, SavingIntoAReadOnlyFolderFailsAndLeavesTheOldFile) {
    // Permission checks do not stop root, so under root the save would succeed.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    const std::string path = PathOf("a.calcolo");
    Write("a.calcolo", "old");
    // Read and search only: the old file can still be read, but no entry can be created or renamed
    // in the folder.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    const std::optional<FileError> error =
        SaveCalcoloFile(path, testing::AlberghiSnapshot(), kItalianSeparators);
    // Restored before any ASSERT, which would leave the test early and keep the folder read-only.
    fs::permissions(folder_, fs::perms::owner_all);
    ASSERT_NE(error, std::nullopt);
    EXPECT_EQ(error->message, "Impossibile salvare «" + path + "»: permesso negato.");
    EXPECT_EQ(Read("a.calcolo"), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"a.calcolo"});
}

// The extension is added only when the last name has no dot. A dot in a folder name does not
// count, a trailing slash is left alone, and "a." and ".calcolo" are kept as they are. A name
// outside ASCII still gets the extension.
TEST(WithCalcoloExtension, AddsTheExtensionToANameWithoutOne) {
    const struct {
        const char* path;
        const char* named;
    } cases[] = {
        {"progetto", "progetto.calcolo"},
        {"/home/a.b/progetto", "/home/a.b/progetto.calcolo"},
        {"a.calcolo", "a.calcolo"},
        {"a.b", "a.b"},
        {"a.", "a."},
        {".calcolo", ".calcolo"},
        {"cartella/", "cartella/"},
        {"città", "città.calcolo"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithCalcoloExtension(c.path), c.named) << c.path;
}

// Each system error code has its own Italian wording. A line number of 0 leaves out "(riga N)",
// which the bad file above shows as "(riga 2)". SizeText writes kMaxCalcoloBytes as "1 MiB" and 64
// × 1024 as "64 KiB", but 1000 stays in bytes.
TEST(CalcoloMessages, NameTheFileAndWhatWentWrong) {
    const struct {
        std::string message;
        std::string expected;
    } cases[] = {
        {NotACalcoloMessage("a.calcolo", {0, "manca la riga «Edit6»"}),
         "Il file «a.calcolo» non è un calcolo valido: manca la riga «Edit6»."},
        {CannotOpenMessage("a.calcolo", {io::FileFault::Kind::System, EACCES}),
         "Impossibile aprire «a.calcolo»: permesso negato."},
        {CannotSaveMessage("a.calcolo", {io::FileFault::Kind::System, ENOSPC}),
         "Impossibile salvare «a.calcolo»: il disco è pieno."},
        {CannotSaveMessage("a.calcolo", {io::FileFault::Kind::System, EROFS}),
         "Impossibile salvare «a.calcolo»: il disco è di sola lettura."},
        {CannotOpenMessage("big.calcolo", {io::FileFault::Kind::TooLarge, 0, kMaxCalcoloBytes}),
         "Impossibile aprire «big.calcolo»: il file supera 1 MiB."},
        {PdfOverCalculationMessage("a.pdf", Calculation::TheOpenOne),
         "Impossibile salvare «a.pdf»: è il file del calcolo aperto."},
        {PdfOverCalculationMessage("a.pdf", Calculation::AnotherInput),
         "Impossibile salvare «a.pdf»: è un altro dei calcoli indicati."},
        {CannotMakeFolderMessage("a/b/", ENOENT),
         "Impossibile creare la cartella «a/b/»: la cartella che la deve contenere non esiste."},
        {CannotMakeFolderMessage("a/", EEXIST),
         "Impossibile creare la cartella «a/»: esiste già un file con questo nome."},
        {SizeText(kMaxCalcoloBytes), "1 MiB"},
        {SizeText(64 * 1024), "64 KiB"},
        {SizeText(1000), "1000 byte"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.message, c.expected);
}

}  // namespace
}  // namespace document
