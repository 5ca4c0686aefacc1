// The game speaks English and German: every text of every sheet has both, and every text key that
// the screens are written with is in its sheet, so that no player reads a raw key.

#include "engine/content/CsvReader.h"
#include "engine/content/YamlReader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

const std::filesystem::path ContentRoot = std::filesystem::path(VANTREL_SOURCE_DIR) / "content";
const char* const Languages[] = {"en-us", "de"};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// A sheet's short name, as text keys write it ("LocalisationIdle" -> "idle"), and its file.
std::map<std::string, std::filesystem::path> TextSheets() {
    std::map<std::string, std::filesystem::path> sheets;
    for (const char* list : {"texts/game.yaml", "texts/template.yaml"}) {
        const Engine::Content::Node root = Engine::Content::YamlReader::Parse(ReadFile(ContentRoot / list));
        for (const auto& [rowClass, file] : root.At("sheets").Entries()) {
            const std::string prefix = "Localisation";
            if (!rowClass.starts_with(prefix) || rowClass == "LocalisationDataStorageLanguage")
                continue;
            sheets[Lower(rowClass.substr(prefix.size()))] = ContentRoot / (file.Text() + ".csv");
        }
    }
    return sheets;
}

} // namespace

TEST(TextSheets, EveryTextIsWrittenInEnglishAndGerman) {
    const auto sheets = TextSheets();
    ASSERT_GT(sheets.size(), 10u);
    for (const auto& [name, path] : sheets) {
        const Engine::Content::Table table = Engine::Content::CsvReader::Read(path);
        for (const char* language : Languages) {
            if (!table.FindColumn(language)) {
                ADD_FAILURE() << path.filename() << " has no column " << language;
                continue;
            }
            for (std::size_t row = 0; row < table.RowCount(); ++row)
                EXPECT_FALSE(table.Text(row, language).empty())
                    << path.filename() << ": " << table.Text(row, "Key") << " has no " << language << " text";
        }
    }
}

TEST(TextSheets, EveryKeyTheScreensAreWrittenWithIsInItsSheet) {
    std::map<std::string, std::set<std::string>> keysBySheet;
    for (const auto& [name, path] : TextSheets()) {
        const Engine::Content::Table table = Engine::Content::CsvReader::Read(path);
        for (std::size_t row = 0; row < table.RowCount(); ++row)
            keysBySheet[name].insert(Lower(table.Text(row, "Key")));
    }
    const std::regex key(R"(loc_([a-z]+)_([a-z0-9_]+))");
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentRoot)) {
        if (entry.path().extension() != ".yaml")
            continue;
        const std::string text = ReadFile(entry.path());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), key);
             match != std::sregex_iterator(); ++match) {
            const std::string sheet = (*match)[1];
            const std::string name = (*match)[2];
            ++checked;
            const auto keys = keysBySheet.find(sheet);
            if (keys == keysBySheet.end())
                ADD_FAILURE() << entry.path().filename() << ": " << match->str() << " names no sheet";
            else if (!keys->second.contains(name))
                ADD_FAILURE() << entry.path().filename() << ": " << match->str() << " is in no row of "
                              << sheet;
        }
    }
    EXPECT_GT(checked, 50);
}

// A text node of a screen that is written with words rather than a key shows them in every language.
TEST(TextSheets, EveryTextNodeWithWordsIsWrittenWithAKey) {
    const std::regex node(R"(class: UiDataStorageNode\w*Text\b[^}\n]*\btext: ("[^"]*"|[^,}\s]+))");
    const std::regex words("[A-Za-z]{2,}");
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentRoot / "panels")) {
        // The sample screen for authors is no part of the game.
        if (entry.path().extension() != ".yaml" || entry.path().filename() == "example.yaml")
            continue;
        const std::string text = ReadFile(entry.path());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), node);
             match != std::sregex_iterator(); ++match) {
            std::string value = (*match)[1];
            if (value.size() >= 2 && value.front() == '"')
                value = value.substr(1, value.size() - 2);
            ++checked;
            EXPECT_TRUE(value.starts_with("loc_") || !std::regex_search(value, words))
                << entry.path().filename() << ": \"" << value
                << "\" is written in words, not with a text key";
        }
    }
    EXPECT_GT(checked, 5);
}

// A level shown on a screen or a row before the game writes its number comes from the level texts,
// so that a German player never reads an English "Lv" while a menu fills in.
TEST(TextSheets, EveryLevelPlaceholderIsWrittenWithAKey) {
    const std::regex label(R"(TextLabel: \{ text: ("[^"]*"|[^,}\s]+))");
    const std::regex level(R"(\b(Lv|Level)\b)");
    int checked = 0;
    for (const char* folder : {"panels", "templates"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentRoot / folder)) {
            // The sample screen for authors is no part of the game.
            if (entry.path().extension() != ".yaml" || entry.path().filename() == "example.yaml")
                continue;
            const std::string text = ReadFile(entry.path());
            for (auto match = std::sregex_iterator(text.begin(), text.end(), label);
                 match != std::sregex_iterator(); ++match) {
                const std::string value = (*match)[1];
                if (value.find("loc_") != std::string::npos)
                    ++checked;
                else
                    EXPECT_FALSE(std::regex_search(value, level))
                        << entry.path().filename() << ": " << value << " is a level written in English";
            }
        }
    EXPECT_GT(checked, 5);
}
