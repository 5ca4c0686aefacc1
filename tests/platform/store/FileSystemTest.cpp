/*
 * Exercises PosixFileSystem on real files in a temporary folder, first through a file's whole life
 * and then through calls the system refuses. A missing file reads as nullopt, while other refusals
 * surface as Engine::IoError.
 */
#include "platform/store/FileSystem.h"

#include "engine/base/Errors.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(PosixFileSystem, WritesReadsRenamesAndRemoves) {
    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
    auto a = folder.Path() / "a";
    auto b = folder.Path() / "b";
    EXPECT_EQ(files.Read(a), std::nullopt);
    // The length 10 keeps the NUL: 5 letters, the NUL, then 4 letters. Without it the string would
    // end after "bytes".
    files.Write(a, std::string("bytes\0kept", 10));
    files.Write(b, "to be replaced");
    files.Rename(a, b);
    files.SyncFolder(folder.Path());
    EXPECT_FALSE(files.Exists(a));
    EXPECT_EQ(files.Read(b), std::string("bytes\0kept", 10));
    files.Remove(b);
    // Removing a file that is already gone must not throw.
    files.Remove(b);
    EXPECT_FALSE(files.Exists(b));
}

TEST(PosixFileSystem, FailuresThrowWithThePath) {
    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
    auto missing = folder.Path() / "missing";
    EXPECT_THROW(files.Write("/dev/full", "a full disk refuses this"), Engine::IoError);
    EXPECT_THROW(files.Write(missing / "file", "no folder"), Engine::IoError);
    EXPECT_THROW(files.Read(folder.Path()), Engine::IoError); // a folder is not a file
    try {
        files.Rename(missing, folder.Path() / "other");
        FAIL() << "renaming a missing file succeeded";
    } catch (const Engine::IoError& error) {
        // The message has to name the path that failed.
        EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
    }
}

} // namespace
