/*
 * Exercises an append-only file of text lines that is held under a byte limit by rotating full
 * contents into one older file. The tests write through Append and then read both generations back
 * from disk. They also cover the lines and locations for which Append returns false.
 */
#include "platform/analytics/JsonLinesFile.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Returns the lines without their breaks; a file that cannot be opened gives an empty list.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(JsonLinesFile, StaysWithinItsLimitKeepingOneOlderGeneration) {
    TestSupport::TempFolder folder;
    // The test does not make the "state" folder itself, so the first Append succeeds only if the
    // folder gets created.
    Platform::JsonLinesFile file(folder.Path() / "state" / "events.jsonl", 1000);
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(file.Append("{\"n\":" + std::to_string(i) + ",\"pad\":\"................\"}"));
    EXPECT_LE(std::filesystem::file_size(file.Path()), 1000u);
    EXPECT_LE(std::filesystem::file_size(file.OlderPath()), 1000u);
    // A line here takes about 35 bytes, so some 28 of them, or 980 bytes, fit before the next
    // would pass 1000.
    EXPECT_GT(std::filesystem::file_size(file.OlderPath()), 900u); // a generation is filled before it rotates
    const std::vector<std::string> lines = Lines(file.Path());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "{\"n\":499,\"pad\":\"................\"}");
    // The older generation ends where the current one begins.
    const std::vector<std::string> older = Lines(file.OlderPath());
    // If the current file holds 10 lines, they are 490 to 499 and the older one must end with 489:
    // no line is lost or repeated at the rotation.
    EXPECT_EQ(older.back(), "{\"n\":" + std::to_string(499 - static_cast<int>(lines.size())) +
                                ",\"pad\":\"................\"}");
}

TEST(JsonLinesFile, RefusesALineLongerThanTheLimitOrOneWithABreak) {
    TestSupport::TempFolder folder;
    Platform::JsonLinesFile file(folder.Path() / "events.jsonl", 64);
    // The 64 characters alone would just fit; the break that ends the line takes them past the
    // limit.
    EXPECT_FALSE(file.Append(std::string(64, 'x')));
    EXPECT_FALSE(file.Append("{}\n{}"));
    EXPECT_TRUE(file.Append("{}"));
    EXPECT_EQ(Lines(file.Path()), std::vector<std::string>{"{}"});
}

TEST(JsonLinesFile, CannotWriteWhereNoFolderCanBeMade) {
    TestSupport::TempFolder folder;
    // A plain file in the folder's place makes creating it fail whatever the user's permissions
    // are.
    std::ofstream(folder.Path() / "plain") << "a file, not a folder";
    Platform::JsonLinesFile file(folder.Path() / "plain" / "events.jsonl", 1000);
    EXPECT_FALSE(file.Writable());
    EXPECT_FALSE(file.Append("{}"));
}

} // namespace
