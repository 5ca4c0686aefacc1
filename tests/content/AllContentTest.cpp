// Every file of the game's content loads, so that no mistake in it waits for a player to find it.

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/content/CsvReader.h"
#include "engine/content/Resources.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Scene.h"
#include "engine/world/ModelAsset.h"

#include <fstream>
#include <gtest/gtest.h>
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
