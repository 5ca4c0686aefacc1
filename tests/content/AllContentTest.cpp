// Every file of the game's content loads, so that no mistake in it waits for a player to find it.

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/content/CsvReader.h"
#include "engine/content/Resources.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Scene.h"
#include "engine/world/ModelAsset.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

std::filesystem::path ContentRoot() { return std::filesystem::path(VANTREL_SOURCE_DIR) / "content"; }

std::string FolderOf(const std::string& key) { return key.substr(0, key.find('/')); }

class AllContent : public ::testing::Test {
protected:
    AllContent() { app.UseContent(ContentRoot()); }

    /// Loads one resource as what its folder says it is; throws with the file's own message.
    void LoadOne(const Engine::Content::Resource& file) {
        Engine::Resources& resources = app.GetResources();
        const std::string folder = FolderOf(file.key);
        if (file.kind == Engine::Content::ResourceKind::Table) {
            (void)Engine::Content::CsvReader::Read(file.path);
            return;
        }
        if (file.kind != Engine::Content::ResourceKind::Yaml)
            return;
        if (folder == "models") {
            EXPECT_NE(resources.Load<Engine::ModelAsset>(file.name), nullptr) << file.name;
        } else if (folder == "sounds") {
            (void)Engine::SoundRecipe::FromNode(file.name, *resources.ReadYaml(file.name));
        } else if (folder == "scenes" || folder == "panels") {
            app.UnloadScene(resources.LoadScene(file.name));
        } else {
            EXPECT_NE(resources.Load(file.name, Engine::Object::StaticType()), nullptr) << file.name;
        }
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

} // namespace

TEST_F(AllContent, EveryFileLoadsWithoutError) {
    int loaded = 0;
    for (const Engine::Content::Resource* file : app.GetResources().Index().List("")) {
        try {
            LoadOne(*file);
            ++loaded;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_GT(loaded, 50);
    for (const auto& error : app.Errors())
        ADD_FAILURE() << error.where << ": " << error.message;
}

namespace {

// A rectangle whose anchors span part of its parent is sized by the anchors plus `sizeDelta`, and
// `sizeDelta` left out is 100 units: a label or a bar meant to fill its board then spills over it.
void FindStretchedRectsWithoutSize(const Engine::Content::Node& node, std::vector<std::string>& found) {
    if (node.IsSequence()) {
        for (const auto& item : node.Items())
            FindStretchedRectsWithoutSize(item, found);
        return;
    }
    if (!node.IsMapping())
        return;
    for (const auto& [key, value] : node.Entries()) {
        if (key == "RectTransform" && value.IsMapping() && !value.Find("sizeDelta")) {
            const auto* low = value.Find("anchorMin");
            const auto* high = value.Find("anchorMax");
            if (low && high && low->IsSequence() && high->IsSequence() && low->Size() == 2 &&
                high->Size() == 2 &&
                (low->Items()[0].AsDouble() != high->Items()[0].AsDouble() ||
                 low->Items()[1].AsDouble() != high->Items()[1].AsDouble()))
                found.push_back(value.GetLocation().ToString());
        }
        FindStretchedRectsWithoutSize(value, found);
    }
}

} // namespace

TEST_F(AllContent, EveryStretchedRectangleSaysItsSize) {
    std::vector<std::string> found;
    for (const Engine::Content::Resource* file : app.GetResources().Index().List("")) {
        if (file->kind != Engine::Content::ResourceKind::Yaml)
            continue;
        if (const Engine::Content::Node* root = app.GetResources().ReadYaml(file->name))
            FindStretchedRectsWithoutSize(*root, found);
    }
    for (const std::string& where : found)
        ADD_FAILURE() << where << ": anchors that stretch need a sizeDelta ([0, 0] to fill them exactly)";
}

namespace {

/// The text sheets: every key, since a board or popup may carry a key and localise it itself, and
/// every text that reads the same in each language, which needs no key.
struct TextSheets {
    std::set<std::string> keys;
    std::set<std::string> sameInEveryLanguage;
};

TextSheets ReadTextSheets() {
    TextSheets sheets;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentRoot() / "texts")) {
        if (entry.path().extension() != ".csv")
            continue;
        const Engine::Content::Table table = Engine::Content::CsvReader::Read(entry.path());
        const std::vector<std::string>& columns = table.Columns();
        for (std::size_t row = 0; row < table.RowCount(); ++row) {
            sheets.keys.insert(table.Text(row, columns.front()));
            if (columns.size() < 3)
                continue;
            const std::string& first = table.Text(row, columns[1]);
            const bool same =
                std::all_of(columns.begin() + 2, columns.end(),
                            [&](const std::string& language) { return table.Text(row, language) == first; });
            if (same)
                sheets.sameInEveryLanguage.insert(first);
        }
    }
    return sheets;
}

/// Words a player reads: the text without its markup tags and placeholders.
bool HasWords(const std::string& text) {
    static const std::regex markup(R"(<[^>]*>|\{[^}]*\})");
    static const std::regex word("[A-Za-z]{2,}");
    return std::regex_search(std::regex_replace(text, markup, ""), word);
}

std::vector<const Engine::Content::Node*> ComponentsOf(const Engine::Content::Node& object) {
    std::vector<const Engine::Content::Node*> found;
    if (const auto* components = object.Find("components")) {
        if (components->IsMapping())
            found.push_back(components);
        else if (components->IsSequence())
            for (const auto& item : components->Items())
                found.push_back(&item);
    }
    return found;
}

void CollectScalars(const Engine::Content::Node& node, std::vector<std::string>& into) {
    if (node.IsScalar())
        into.push_back(node.Text());
    for (const auto& item : node.Items())
        CollectScalars(item, into);
    for (const auto& [key, value] : node.Entries())
        CollectScalars(value, into);
}

/// The labels of one file's objects that show authored words, and the objects that a component
/// names in its fields, which the code fills in.
struct AuthoredTexts {
    std::map<std::string, const Engine::Content::Node*> literals; // by object path
    std::set<std::string> filledByCode;
    bool localisesItsTexts = false; // a popup that reads each of its texts as a key of its sheet

    void Visit(const Engine::Content::Node& node, const std::string& parent) {
        if (node.IsSequence()) {
            for (const auto& item : node.Items())
                Visit(item, parent);
            return;
        }
        if (!node.IsMapping())
            return;
        const auto* name = node.Find("name");
        if (!name || !name->IsScalar()) {
            if (const auto* objects = node.Find("objects"))
                Visit(*objects, parent);
            return;
        }
        const std::string path = parent + "/" + name->Text();
        bool populated = false;
        for (const Engine::Content::Node* components : ComponentsOf(node))
            for (const auto& [type, fields] : components->Entries()) {
                populated = populated || (type.find("Populator") != std::string::npos &&
                                          type.find("Text") != std::string::npos);
                localisesItsTexts =
                    localisesItsTexts || type == "RushConstructionPopup" || type == "VideoRewardPopup";
                std::vector<std::string> values;
                CollectScalars(fields, values);
                for (const std::string& value : values)
                    filledByCode.insert(path + "/" + value);
                if (type != "TextLabel" || !fields.IsMapping())
                    continue;
                const auto* text = fields.Find("text");
                if (text && text->IsScalar() && !populated)
                    literals.emplace(path, text);
            }
        if (populated)
            literals.erase(path);
        if (const auto* children = node.Find("children"))
            Visit(*children, path);
    }
};

} // namespace

// A label that shows authored words without a text key stays English in every language. Texts the
// code or a data binding writes (a component names the label, or a text populator sits on it) are
// placeholders; the start-up's screens, shown before any sheet is read, speak every language at once.
TEST_F(AllContent, EveryShownTextIsATextKey) {
    const TextSheets sheets = ReadTextSheets();
    const std::set<std::string> beforeTheSheets = {"LogoSplash/prefab_logosplash", "panels/loading"};
    // The developer's page: a gallery of the kit.
    const std::set<std::string> developerPages = {"panels/example"};
    for (const Engine::Content::Resource* file : app.GetResources().Index().List("")) {
        if (file->kind != Engine::Content::ResourceKind::Yaml || beforeTheSheets.count(file->name) ||
            developerPages.count(file->name))
            continue;
        const Engine::Content::Node* root = app.GetResources().ReadYaml(file->name);
        if (!root)
            continue;
        AuthoredTexts texts;
        texts.Visit(*root, "");
        for (const auto& [path, text] : texts.literals) {
            const std::string& shown = text->Text();
            if (!HasWords(shown) || shown.rfind("loc_", 0) == 0 || sheets.sameInEveryLanguage.count(shown) ||
                (texts.localisesItsTexts && sheets.keys.count(shown)))
                continue;
            const bool filled = texts.filledByCode.count(path) > 0;
            if (!filled)
                ADD_FAILURE() << text->GetLocation().ToString() << ": \"" << shown
                              << "\" is shown as written in every language: write a text key";
        }
    }
}
