/*
 * Tests which links may be opened and how they are handed to a desktop program. The rule for links
 * is checked alone first, then through an opener that merely records calls, and last through one
 * that starts a real program. For that a small shell script plays the program and writes down the
 * arguments it received.
 */
#include "platform/device/Opener.h"

#include "support/TempFolder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace {

TEST(IsOpenableLink, AcceptsOnlyWebAndMailLinks) {
    struct Case {
        std::string_view link;
        bool openable;
    };
    // The scheme may be in either case, but a web link needs a host and a mail link an address.
    // White space, line breaks and a leading hyphen are refused.
    const Case cases[] = {
        {"https://vantrel.example/privacy", true},
        {"HTTP://vantrel.example", true},
        {"https://vantrel.example?q=1;x=$(id)", true}, // shell characters are harmless without a shell
        {"mailto:support@vantrel.example?subject=Hi%20there", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://vantrel.example", false},
        {"https://", false},
        {"https:///path", false},
        {"mailto:", false},
        {"-https://vantrel.example", false},
        {"https://vantrel.example/a b", false},
        {"https://vantrel.example/\n--new-window", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Platform::IsOpenableLink(c.link), c.openable) << c.link;
}

TEST(RecordingOpener, RecordsEveryCallWithItsResult) {
    Platform::RecordingOpener opener;
    EXPECT_EQ(opener.Open("https://vantrel.example"), Platform::OpenResult::Opened);
    EXPECT_EQ(opener.Open("file:///etc/passwd"), Platform::OpenResult::Refused);
    using Call = Platform::RecordingOpener::Call;
    // Refused links are recorded too, in the order of the calls.
    EXPECT_EQ(opener.Calls(), (std::vector<Call>{{"https://vantrel.example", Platform::OpenResult::Opened},
                                                 {"file:///etc/passwd", Platform::OpenResult::Refused}}));
}

// Waits up to five seconds (500 rounds of 10 ms), since the started program runs on its own. If
// the file does not appear, the result is an empty string and the caller's comparison fails.
std::string WaitForFile(const std::filesystem::path& path) {
    for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The opener program receives the link as its only argument, untouched by any shell.
TEST(DesktopOpener, PassesTheLinkAsOneArgument) {
    TestSupport::TempFolder folder;
    auto script = folder.Path() / "opener";
    auto record = folder.Path() / "arguments";
    // printf repeats its format for every argument, so one link gives "1|link|". The text goes to
    // a ".part" file that is then renamed, which keeps the waiting test from seeing a half-written
    // record.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << record.string() << ".part'\nmv '"
                          << record.string() << ".part' '" << record.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    Platform::DesktopOpener opener(script.string());
    // A shell that expanded this link would create the file "pwned". ${IFS} stands in for a space,
    // which the link rule would refuse.
    std::string link =
        "https://vantrel.example/a?b=1&c=$(touch${IFS}" + (folder.Path() / "pwned").string() + ");d";
    ASSERT_EQ(opener.Open(link), Platform::OpenResult::Opened);
    EXPECT_EQ(WaitForFile(record), "1|" + link + "|");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "pwned"));
}

TEST(DesktopOpener, RefusesBadLinksAndReportsAMissingProgram) {
    TestSupport::TempFolder folder;
    Platform::DesktopOpener opener((folder.Path() / "no-such-opener").string());
    // The result is Refused rather than Failed although the program does not exist, so the link is
    // judged before anything is started.
    EXPECT_EQ(opener.Open("file:///etc/passwd"), Platform::OpenResult::Refused);
    EXPECT_EQ(opener.Open("https://vantrel.example"), Platform::OpenResult::Failed);
}

} // namespace
