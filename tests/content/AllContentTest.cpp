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
