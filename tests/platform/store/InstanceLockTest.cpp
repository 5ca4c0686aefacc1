/*
 * Checks that a folder admits one InstanceLock at a time, within a process and across processes,
 * and that the lock goes with its owner. RefusalOf tries to take a second lock and turns the
 * refusal into text that the tests examine.
 */
#include "platform/store/InstanceLock.h"

#include "engine/base/Errors.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Gives the refusal's message, or an empty string when the lock was granted. A granted lock is
// released again on return, so a probe leaves the folder free.
std::string RefusalOf(const std::filesystem::path& folder) {
    try {
        Platform::InstanceLock second(folder);
    } catch (const Engine::InvalidOperationError& error) {
        return error.what();
    }
    return {};
}

TEST(InstanceLock, SecondGameOnTheSameFolderIsRefusedByName) {
    TestSupport::TempFolder folder;
    Platform::InstanceLock first(folder.Path());
    auto message = RefusalOf(folder.Path());
    EXPECT_NE(message.find("already running"), std::string::npos) << message;
    EXPECT_NE(message.find(folder.Path().string()), std::string::npos) << message;
    // The holder is this same process, so the message must carry its own process id.
    EXPECT_NE(message.find(std::to_string(::getpid())), std::string::npos) << message;

    TestSupport::TempFolder other;
    EXPECT_NO_THROW(Platform::InstanceLock{other.Path()});
}

TEST(InstanceLock, IsReleasedWhenItsOwnerEnds) {
    TestSupport::TempFolder folder;
    {
        Platform::InstanceLock first(folder.Path());
        Platform::InstanceLock moved(std::move(first));
        EXPECT_FALSE(RefusalOf(folder.Path()).empty()) << "the moved lock is still held";
    }
    EXPECT_TRUE(RefusalOf(folder.Path()).empty());
}

TEST(InstanceLock, AnotherProcessIsRefused) {
    TestSupport::TempFolder folder;
    Platform::InstanceLock held(folder.Path());
    pid_t child = ::fork();
    // The child leaves through _exit, so it runs neither the rest of the test nor the destructor
    // of its copy of `held`. Exit code 0 means it was refused.
    if (child == 0)
        ::_exit(RefusalOf(folder.Path()).empty() ? 1 : 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(InstanceLock, MissingFolderIsAnInputOutputError) {
    TestSupport::TempFolder folder;
    EXPECT_THROW(Platform::InstanceLock(folder.Path() / "missing"), Engine::IoError);
}

} // namespace
