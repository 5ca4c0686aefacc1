// Saved games damaged in the ways a disk, a cut-off write or an old version leave them: each one
// still starts the whole game, and a saved game that could not be read is kept aside rather than
// lost under the fresh one.

#include "platform/store/PreferenceFormat.h"
#include "support/PlayedGame.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The store's entry that holds the whole saved game as JSON text. The other key is where a text
// that could not be read must turn up, byte for byte.
constexpr const char* ContentsKey = "TemplateSaveGameManager_Contents";
constexpr const char* UnreadableKey = "TemplateSaveGameManager_Unreadable";

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int Play(const fs::path& folder, const std::string& script, std::string& output) {
    return TestSupport::PlayScript(TestSupport::GameSettings(folder), script, output);
}

// Returns nullopt for an absent key, which keeps it apart from an entry that is present but empty.
std::optional<std::string> Entry(const fs::path& folder, const std::string& key) {
    for (const auto& [name, value] : Platform::ReadPreferenceText(ReadFile(folder / "preferences.txt")))
        if (name == key)
            return value;
    return std::nullopt;
}

// Writes the file anew through the format's own writer, so the store accepts it and the damage
// lies only in the saved game inside. The key must exist already; a missing one fails the test but
// leaves only this helper.
void SetEntry(const fs::path& folder, const std::string& key, const std::string& value) {
    Platform::PreferenceEntries entries = Platform::ReadPreferenceText(ReadFile(folder / "preferences.txt"));
    auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& each) { return each.first == key; });
    ASSERT_NE(found, entries.end()) << key;
    found->second = value;
    std::ofstream(folder / "preferences.txt", std::ios::binary | std::ios::trunc)
        << Platform::WritePreferenceText(entries);
}

TEST(DamagedSaveTable, EachDamagedGameStartsAndWhatCouldNotBeReadIsKept) {
    TestSupport::TempFolder root;
    const fs::path played = root.Path() / "played";
    std::string output;
    // The game is played once, and the cases start from copies of that folder.
    ASSERT_EQ(Play(played, "until \"Free gifts\" 20\nwait 2\nrelaunch 60\nwait 2\n", output), 0) << output;
    const std::optional<std::string> good = Entry(played, ContentsKey);
    // The length check makes sure that half of the text is still a real fragment, not an empty
    // string.
    ASSERT_TRUE(good && good->size() > 20);

    // Brackets nested 5000 deep and properly closed, so the depth is the only thing unusual about
    // them.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const struct {
        const char* what;
        std::string text;
        // True where the text loads despite senseless values, so nothing may be set aside; false
        // where the exact text must be kept under UnreadableKey.
        bool readable;
    } cases[] = {
        {"cut short", good->substr(0, good->size() / 2), false},
        {"wrong types",
         R"({"IdleGameManager_OfflineTime":"yesterday","IdleGameManager_SoundEnabled":7,"IdleGameManager_Haptic":"on"})",
         true},
        {"a restart state and skins that do not exist",
         R"({"PrestigeState":"after_9th","NumberOfTimesPrestiged":1,"customFlag":99,"customUniform":-3})",
         true},
        {"elements of the wrong type", R"({"Seen":{"$type":"HashSet<String>","$values":[1,2]}})", false},
        {"an unknown class", R"({"Seen":{"$type":"System.Diagnostics.Process","$values":[]}})", false},
        {"very deep", R"({"Deep":)" + deep + "}", false},
        {"not UTF-8", "{\"BaseName\":\"caf\xE9\"}", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const fs::path folder = root.Path() / "case";
        // Clears the last case's folder, or an unreadable text kept there could pass for this
        // case's.
        fs::remove_all(folder);
        fs::copy(played, folder, fs::copy_options::recursive);
        SetEntry(folder, ContentsKey, each.text);
        EXPECT_EQ(
            Play(folder, "until \"Free gifts\" 20\nwait 2\nrelaunch 60\nuntil \"Free gifts\" 20\n", output),
            0)
            << output;
        // Looked up after the relaunch inside the script, so the kept text must also survive a
        // second start.
        const std::optional<std::string> kept = Entry(folder, UnreadableKey);
        if (each.readable) {
            EXPECT_FALSE(kept);
        } else {
            ASSERT_TRUE(kept);
            EXPECT_EQ(*kept, each.text);
            EXPECT_NE(Entry(folder, ContentsKey), each.text) << "a fresh game is stored in its place";
        }
    }
}

} // namespace
