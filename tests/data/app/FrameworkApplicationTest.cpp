/*
 * Runs a small game through the whole framework: start, scene change, table rows, translations and
 * a saved game that is read back after a restart. The fixture writes the game's scenes and tables
 * as files into a temporary folder, and the application builds the initialiser, managers and rows
 * from them. The game's classes write a line into a shared journal at each hook, and the test
 * steps frames until an awaited line appears, then compares the lines in order. Launch and Stop
 * bracket one run of the program; only the folder is carried from one run to the next.
 */
#include "core/scenes/SceneInitialiser.h"
#include "core/scenes/SceneManager.h"
#include "data/rows/BaseDataManager.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <utility>

namespace FrameworkApp {

// The application creates the components itself from scene files, so the test cannot hand them a
// recorder; this one list is reached by both sides. Being a local static, it is built on first
// use.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// One row of tables/levels.csv. The sheet entry in data/tuning.yaml refers to this class by its
// name, so renaming it means changing the YAML text as well.
class LevelRow : public Torvane::MetaDataStorageNode {
    VANTREL_TYPE(LevelRow, Torvane::MetaDataStorageNode)
public:
    [[nodiscard]] std::string GetDisplayName(int,
                                             const std::vector<Torvane::DataStorageNode*>&) const override {
        return id;
    }
    std::string id;
    int level = 0;
    double cost = 0;

private:
    static void Describe(Engine::TypeBuilder<LevelRow>& type) {
        // The field names are the column headings of the CSV file: the row "speed,2,25.5" becomes
        // id "speed", level 2 and cost 25.5.
        type.Field("id", &LevelRow::id).Field("level", &LevelRow::level).Field("cost", &LevelRow::cost);
    }
};

class GameTexts : public Torvane::LocalisationDataStorageNode {
    VANTREL_TYPE(GameTexts, Torvane::LocalisationDataStorageNode)
};

/// Loads the tuning and the texts once; writes its asset hooks into the journal.
class GameData final : public Torvane::BaseDataManager {
    VANTREL_TYPE(GameData, Torvane::BaseDataManager)
public:
    using BaseDataManager::GetAssetManager;
    // The game has no remote data, so nothing is requested and the callback is not called.
    void LoadRemoteData(std::function<void()>) override {}
    [[nodiscard]] std::vector<LevelRow*> Levels() const { return GetMetaDataStorage<LevelRow>(); }
    void SetLanguage(const std::string& code) const { MainLocalisationStorage()->SetLanguage(code); }
    // Goes up once for each scene that activates the manager. The value 2 after one scene change
    // shows that a single instance served both scenes.
    int activations = 0;

protected:
    // firstActivation is true for the scene that created the manager and false when a later scene
    // takes it over, which gives the two different journal lines.
    void OnActivate(bool firstActivation) override {
        BaseDataManager::OnActivate(firstActivation);
        ++activations;
        Journal().push_back(firstActivation ? "data:activate first" : "data:activate again");
    }
    // The tables load with the first scene's assets, which wait for them; the manager keeps them
    // through later scenes.
    void OnLoadSceneAssets(Torvane::IAssetHandle& parentHandle) override {
        Journal().push_back("data:load scene assets");
        // exchange returns the old flag while setting it: false on the first call, so the tables
        // are loaded, and true from then on. The journal line above comes before this check, so
        // every scene leaves one even when nothing is loaded.
        if (std::exchange(tablesRequested, true))
            return;
        LoadMetaDataStorage(&parentHandle, "templates/Tuning");
        LoadLocalisationStorage(&parentHandle, "templates/Texts");
    }
    void OnAssetSceneLoaded(Torvane::IScene& scene, Torvane::IAssetHandle&) override {
        Journal().push_back("data:asset scene " + scene.Name());
    }
    void OnAssetLoadingComplete(Torvane::IScene* scene) override {
        Journal().push_back("data:complete " + (scene ? scene->Name() : std::string("(none)")));
    }

private:
    bool tablesRequested = false;
};

/// The game's scene initialiser: the framework's managers, then its data and its save store.
class GameInitialiser final : public Torvane::Hierarchy::SceneInitialiser {
    VANTREL_TYPE(GameInitialiser, Torvane::Hierarchy::SceneInitialiser)
public:
    // The base class asks for the save manager by this hook, without knowing its concrete type;
    // callers here cast the result back.
    [[nodiscard]] Torvane::BaseManager* GetSaveGameManager() const override {
        return GetManager<Torvane::SaveGameManager>();
    }

protected:
    void OnInitialise() override {
        // The base call comes first so that the framework's managers are acquired before the
        // game's own. The test checks this order in AcquiredManagers.
        SceneInitialiser::OnInitialise();
        AcquireManager<GameData>();
        AcquireManager<Torvane::SaveGameManager>();
    }
    // The scene's name in the line lets RunUntil tell the end of one scene's loading from that of
    // another.
    void OnLoadingComplete() override { Journal().push_back(GetScene().Name() + ":loading complete"); }
};

} // namespace FrameworkApp

// The fixture's YAML text refers to GameInitialiser, LevelRow and GameTexts by these names,
// without the namespace.
VANTREL_REGISTER(FrameworkApp::LevelRow)
VANTREL_REGISTER(FrameworkApp::GameTexts)
VANTREL_REGISTER(FrameworkApp::GameData)
VANTREL_REGISTER(FrameworkApp::GameInitialiser)

namespace {

using FrameworkApp::GameData;
using FrameworkApp::GameInitialiser;
using FrameworkApp::Journal;
using Strings = std::vector<std::string>;

/// A game folder with two scenes, each with its asset scene, tuning and text sheets, and a preference
/// store that outlives one run of the application.
class FrameworkApplication : public ::testing::Test {
protected:
    FrameworkApplication() {
        // The journal outlives the fixture, so lines left from an earlier test could satisfy
        // RunUntil before any frame has run.
        Journal().clear();
        std::filesystem::create_directories(folder.Path() / "prefs");
        Write("scenes/Base.yaml", "objects:\n  - name: Initialiser\n    components:\n"
                                  "      GameInitialiser: { assetSceneName: BaseAssets }\n");
        Write("scenes/BaseAssets.yaml", "objects:\n  - name: Hud\n");
        Write("scenes/Campaign.yaml", "objects:\n  - name: Initialiser\n    components:\n"
                                      "      GameInitialiser: { assetSceneName: CampaignAssets }\n");
        Write("scenes/CampaignAssets.yaml", "objects:\n  - name: Map\n");
        // The id "speed" appears twice with different levels, so an id alone does not identify a
        // row.
        Write("tables/levels.csv", "id,level,cost\nspeed,1,10\nspeed,2,25.5\nvalue,1,40\n");
        Write("data/tuning.yaml", "class: MetaDataStorageAsset\nsheets: {LevelRow: tables/levels}\n");
        Write("templates/Tuning.yaml", "components:\n  MetaDataStorage: { asset: data/tuning }\n");
        // The gaps are deliberate: "quit" has no fr-ca text, "help" has neither fr-ca nor fr, and
        // "only" has nothing but fr-ca. Each one drives a different step of the language fallback
        // in the test.
        Write("texts/game.csv", "Key,en-us,fr,fr-ca\n"
                                "title,Base,Base militaire,Base des Forces\n"
                                "quit,Quit,Quitter,\n"
                                "help,Help,,\n"
                                "only,,,Seulement\n");
        Write("data/texts.yaml", "class: LocalisationDataStorageAsset\nsheets: {GameTexts: texts/game}\n");
        Write("templates/Texts.yaml", "components:\n  LocalisationDataStorage: { asset: data/texts }\n");
    }
    // Covers a test that ends early on a failed ASSERT: the errors recorded in its last run are
    // still reported.
    ~FrameworkApplication() override { Stop(); }

    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = folder.Path() / relative;
        // An output stream does not create missing folders, and would quietly write nothing.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    /// A new run of the program over the same folders, on its first scene.
    void Launch() {
        app = std::make_unique<Engine::Application>(std::make_unique<Engine::ManualClock>());
        // A new store object over the same folder stands for a program restart: values must come
        // back from disk, as no store object is carried over from the previous run.
        app->GetServices().Set(std::make_shared<Platform::PreferenceStore>(files, folder.Path() / "prefs"));
        app->UseContent(folder.Path());
        app->SetActiveScene(app->GetResources().LoadScene("Base"));
    }
    void Stop() {
        // Makes a second call harmless, as when the destructor follows a test that has already
        // stopped the application.
        if (!app)
            return;
        // The errors belong to the application, so they have to be read before it is destroyed.
        for (const Engine::RecordedError& error : app->Errors())
            ADD_FAILURE() << "recorded error in " << error.where << ": " << error.message;
        app.reset();
    }
    // Looks before each frame, so a line already in the journal returns at once without stepping
    // the application. Gives up after 30 frames, so a hang becomes a failed assertion.
    bool RunUntil(const std::string& line) {
        for (int frame = 0; frame < 30; ++frame) {
            if (std::ranges::find(Journal(), line) != Journal().end())
                return true;
            app->RunFrame(1.0 / 60);
        }
        return false;
    }
    // Empties the journal as it returns it. The next comparison then sees only newer lines, and a
    // later RunUntil cannot match one from an earlier run.
    static Strings Take() { return std::exchange(Journal(), {}); }
    // Searches all loaded scenes, because the active one is the asset scene and does not hold the
    // initialiser.
    [[nodiscard]] GameInitialiser& Initialiser(const std::string& sceneName) const {
        for (Engine::Scene* scene : app->Scenes())
            if (scene->Name() == sceneName)
                if (Engine::SceneObject* root = scene->FindRoot("Initialiser"))
                    return *root->GetComponent<GameInitialiser>();
        // A returned reference cannot say "not found"; the exception ends the test with the
        // scene's name in the message.
        throw std::runtime_error("no initialiser in " + sceneName);
    }

    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
    // Declared last so that it is destroyed first, while the folder and the file system still
    // exist.
    std::unique_ptr<Engine::Application> app;
};

} // namespace

TEST_F(FrameworkApplication, StartsChangesSceneLoadsRowsTranslatesAndKeepsItsSaveAcrossARestart) {
    Launch();
    ASSERT_TRUE(RunUntil("Base:loading complete"));
    // The data manager is activated before any asset is requested, and the scene reports its end
    // only after its asset scene is complete.
    EXPECT_EQ(Take(), (Strings{"data:activate first", "data:load scene assets", "data:asset scene BaseAssets",
                               "data:complete BaseAssets", "Base:loading complete"}));
    GameInitialiser& base = Initialiser("Base");
    Strings acquired;
    for (const Torvane::BaseManager* manager : base.AcquiredManagers())
        acquired.push_back(manager->Type().Name());
    EXPECT_EQ(acquired, (Strings{"ExecutionManager", "NotificationManager", "SceneManager", "AssetManager",
                                 "DebugManager", "GameData", "SaveGameManager"}));
    // Kept beyond the scene change, to be compared with the manager that the second scene finds.
    GameData* data = base.GetManager<GameData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetDebugManager(), base.GetDebugManager()) << "one debug manager for the scene";
    EXPECT_EQ(data->GetAssetManager(), base.GetAssetManager());

    const std::vector<FrameworkApp::LevelRow*> levels = data->Levels();
    ASSERT_EQ(levels.size(), 3u);
    // Rows keep the order of the file, so index 1 is the second line, "speed,2,25.5".
    EXPECT_EQ(levels[1]->id, "speed");
    EXPECT_EQ(levels[1]->level, 2);
    EXPECT_EQ(levels[1]->cost, 25.5);
    EXPECT_EQ(levels[2]->id, "value");

    auto* save = dynamic_cast<Torvane::SaveGameManager*>(base.GetSaveGameManager());
    ASSERT_NE(save, nullptr);
    // Set during the first scene and saved only in the second, so the values also have to live
    // through the scene change.
    save->SetInt("Game_Levels", static_cast<int>(levels.size()));
    save->SetDouble("Game_Cost", levels[1]->cost);

    Torvane::SceneManager* scenes = base.GetSceneManager();
    scenes->LoadScene("Campaign");
    ASSERT_TRUE(RunUntil("Campaign:loading complete"));
    // The hook for scene assets runs again, though the tables are not requested a second time.
    EXPECT_EQ(Take(),
              (Strings{"data:activate again", "data:load scene assets", "data:asset scene CampaignAssets",
                       "data:complete CampaignAssets", "Campaign:loading complete"}));
    GameInitialiser& campaign = Initialiser("Campaign");
    EXPECT_EQ(campaign.GetManager<GameData>(), data) << "the data manager was taken over, not made again";
    EXPECT_EQ(data->activations, 2);
    // Once loading is done the asset scene is the active one, not the scene that was asked for.
    EXPECT_EQ(app->ActiveScene().Name(), "CampaignAssets");
    EXPECT_EQ(scenes->CurrentState(), Torvane::SceneManager::State::Idle);

    // The languages are given as "fr-CA" while the column is headed "fr-ca", so matching ignores
    // case. "de" has no column at all and goes straight to "en-us". An unknown key comes back
    // unchanged, whereas a known key without text gives the "Missing" message.
    const struct {
        std::string language;
        std::string key;
        std::string text;
    } translations[] = {
        {"fr-CA", "loc_game_title", "Base des Forces"}, // the language itself
        {"fr-CA", "loc_game_quit", "Quitter"},          // then its base language
        {"fr-CA", "loc_game_help", "Help"},             // then "en-us"
        {"de", "loc_game_title", "Base"},
        {"fr-CA", "loc_game_nothing", "loc_game_nothing"},     // a key no row has
        {"de", "loc_game_only", "Missing: de: loc_game_only"}, // a key with no text along the chain
    };
    for (const auto& each : translations) {
        data->SetLanguage(each.language);
        EXPECT_EQ(data->Translate(each.key), each.text) << each.language << " " << each.key;
    }

    auto* campaignSave = dynamic_cast<Torvane::SaveGameManager*>(campaign.GetSaveGameManager());
    // The save manager is taken over by the second scene just as the data manager was.
    ASSERT_EQ(campaignSave, save);
    save->SetString("Game_Scene", app->ActiveScene().Name());
    save->Save();
    Stop();

    Launch();
    ASSERT_TRUE(RunUntil("Base:loading complete"));
    EXPECT_EQ(Take().front(), "data:activate first") << "a new run makes its managers anew";
    auto* restored = dynamic_cast<Torvane::SaveGameManager*>(Initialiser("Base").GetSaveGameManager());
    ASSERT_NE(restored, nullptr);
    // The defaults passed here, 0 and an empty string, differ from the expected values, so a value
    // lost in the restart cannot pass unnoticed.
    EXPECT_EQ(restored->GetInt("Game_Levels", 0), 3);
    EXPECT_EQ(restored->GetDouble("Game_Cost", 0), 25.5);
    EXPECT_EQ(restored->GetString("Game_Scene", ""), "CampaignAssets");
    EXPECT_FALSE(restored->HasKey("Game_Unset"));
}
