/*
 * Checks the static file operations against real files in a temporary folder: whole-file reads and
 * writes, the errors for missing paths, moving, replacing and copying, and attributes. A last test
 * covers the building of file URLs and touches no disk.
 */
#include "data/files/File.h"

#include "data/files/DirectoryInfo.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Torvane {
namespace {

class FileTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    SystemPath At(const char* name) const { return SystemPath::From(folder.Path() / name); }
};

TEST_F(FileTest, WholeFilesRoundTripAndAppend) {
    File::WriteAllText(At("a.txt"), "one");
    File::AppendAllText(At("a.txt"), " two");
    File::AppendAllText(At("b.txt"), "new");
    EXPECT_EQ(File::ReadAllText(At("a.txt")), "one two");
    EXPECT_EQ(File::ReadAllText(At("b.txt")), "new");
    // The first three bytes are the UTF-8 byte order mark. Reading as text drops them and gives
    // "x", while reading as bytes returns all 4.
    File::WriteAllBytes(At("a.txt"), {0xEF, 0xBB, 0xBF, 'x'});
    EXPECT_EQ(File::ReadAllText(At("a.txt")), "x");
    EXPECT_EQ(File::ReadAllBytes(At("a.txt")).size(), 4u);
    {
        std::fstream stream = File::OpenWrite(At("a.txt"));
        // Skips the mark and overwrites only the 'x'. Had opening emptied the file, the mark would
        // be gone and the text below would not be just "y".
        stream.seekp(3);
        stream << 'y';
    }
    EXPECT_EQ(File::ReadAllText(At("a.txt")), "y"); // opened without being emptied
}

TEST_F(FileTest, MissingFilesAndFoldersAreNotFound) {
    EXPECT_THROW((void)File::ReadAllBytes(At("none")), FileNotFoundException);
    // A missing parent folder gives the same exception as a missing file, so callers need only one
    // handler.
    EXPECT_THROW((void)File::ReadAllBytes(At("no-folder/none")), FileNotFoundException);
    EXPECT_THROW((void)File::GetAttributes(At("none")), FileNotFoundException);
    EXPECT_THROW(File::Copy(At("none"), At("b"), true), FileNotFoundException);
    // Writing does not create the parent folder.
    EXPECT_THROW(File::WriteAllText(At("no-folder/x"), "x"), Engine::IoError);
    EXPECT_NO_THROW(File::Delete(At("none")));
    // The folder is there, but Exists() answers for files only.
    EXPECT_FALSE(File::Exists(SystemPath::From(folder.Path())));
}

TEST_F(FileTest, MoveRefusesAnExistingTargetAndReplaceKeepsABackup) {
    File::WriteAllText(At("src"), "new");
    File::WriteAllText(At("dst"), "old");
    EXPECT_THROW(File::Move(At("src"), At("dst")), Engine::IoError);
    // Swaps in one step: "dst" becomes "new", its former "old" goes to the backup and "src"
    // disappears. It also shows that the refused move left both files intact.
    File::Replace(At("src"), At("dst"), At("dst.bak"));
    EXPECT_EQ(File::ReadAllText(At("dst")), "new");
    EXPECT_EQ(File::ReadAllText(At("dst.bak")), "old");
    EXPECT_FALSE(File::Exists(At("src")));
    File::Move(At("dst.bak"), At("moved"));
    EXPECT_EQ(File::ReadAllText(At("moved")), "old");
    EXPECT_THROW(File::Copy(At("moved"), At("dst"), false), Engine::IoError);
    // The flag permits overwriting, so "dst" goes from "new" back to "old"; with false the same
    // copy was refused.
    File::Copy(At("moved"), At("dst"), true);
    EXPECT_EQ(File::ReadAllText(At("dst")), "old");
}

TEST_F(FileTest, AttributesShowReadOnlyHiddenAndFolders) {
    File::WriteAllText(At(".hidden"), "x");
    // Hidden follows from the leading dot of the name, which is why setting ReadOnly alone below
    // still reads back as both.
    EXPECT_EQ(File::GetAttributes(At(".hidden")), FileAttributes::Hidden);
    File::SetAttributes(At(".hidden"), FileAttributes::ReadOnly);
    EXPECT_EQ(File::GetAttributes(At(".hidden")), FileAttributes::ReadOnly | FileAttributes::Hidden);
    File::SetAttributes(At(".hidden"), FileAttributes::Normal);
    File::WriteAllText(At("plain"), "x");
    // Normal is reported when no other attribute applies.
    EXPECT_EQ(File::GetAttributes(At("plain")), FileAttributes::Normal);
    EXPECT_TRUE(
        HasAttribute(File::GetAttributes(SystemPath::From(folder.Path())), FileAttributes::Directory));
}

TEST(FilenameHelper, FileUrlsEscapeEachPart) {
    EXPECT_EQ(FilenameHelper::GetFileUrl(SystemPath("/data/files/a b.png")), "file:///data/files/a%20b.png");
    EXPECT_EQ(FilenameHelper::GetFileUrl(SystemPath("/my dir/c+d.png")), "file:///my%20dir/c%2Bd.png");
    // The two UTF-8 bytes of the letter are escaped one by one, while the slashes between parts
    // stay as they are.
    EXPECT_EQ(FilenameHelper::GetFileUrl(SystemPath("/x/\xC3\xA9")), "file:///x/%C3%A9");
}

} // namespace
} // namespace Torvane
