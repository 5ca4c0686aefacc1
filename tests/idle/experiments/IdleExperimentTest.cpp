/*
 * Checks how a player is put into an experiment group: from the authored entries, through remote
 * switches and shares, to the choice kept in the save and shown by the UI selector. A test authors
 * entries on `data`, calls Start, may publish remote values, then asks the choice for its group.
 * Data authored after Start comes too late for that run. Relaunch stands for quitting and opening
 * the game again: the folder with its preferences carries over, while the application, the data
 * and the remote service are new.
 */
#include "data/localisation/Locale.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "idle/experiments/IdleTemplateExperimentManager.h"
#include "idle/experiments/UiDataStorageNodeSelectorIdleExperiment.h"
#include "idle/support/ExperimentTestHost.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "support/TempFolder.h"
#include "ui/binding/core/UiDataStorageAsset.h"
#include "ui/binding/manager/UiManager.h"

#include <gtest/gtest.h>

namespace {

using Template::ExperimentMode;
using Template::IdleExperiment;
using Template::IdleExperimentChoice;

/// One installation: the idle experiments started in a fresh folder, relaunched as the player would.
class IdleExperimentTest : public ::testing::Test {
protected:
    IdleExperimentTest() { Open(); }
    ~IdleExperimentTest() override { Close(); }

    // Runs once per launch, over the same folder, so a new store finds what the last one flushed.
    // `data` is replaced here, which drops earlier entries; `host`, `experiments` and `save` are
    // not set until Start.
    void Open() {
        store = std::make_shared<Platform::PreferenceStore>(files, folder.Path());
        app = std::make_unique<Engine::Application>(std::make_unique<Engine::ManualClock>());
        app->GetServices().Set(store);
        app->UseContent(folder.Path());
        app->GetServices().Set<Platform::IGameplayAnalyticsService>(remote);
        data = &Engine::DataAsset::Create<Template::IdleTemplateInitialiserData>();
        // References returned by AddExperiment stay valid for up to four entries. A fifth could
        // move the list and leave them dangling, so raise this number before a test adds more.
        data->experimentList.reserve(4); // entries are held by reference
    }
    void Close() {
        // Errors recorded since Start fail the test. They have to be read here, because the
        // application that holds them is destroyed below.
        for (const Engine::RecordedError& error : app->Errors())
            ADD_FAILURE() << "recorded error in " << error.where << ": " << error.message;
        app->Quit();
        // The next launch reads its preferences from the folder through a new store, so pending
        // writes must reach it first.
        ASSERT_TRUE(store->Flush().Ok());
        app.reset();
    }
    /// A later run: the stored choice and remote values stay, the data is authored again.
    void Relaunch() {
        Close();
        // Replaced before Open, which registers the service with the new application. A test that
        // publishes for the coming run must therefore do so after Relaunch, on the new object.
        remote = std::make_shared<IdleTest::ManualRemoteConfiguration>();
        Open();
    }
    // Returns the entry inside the list and not the local copy, so a test sees what the start
    // changes in it. The default share of 0 counts just when `customPercentages` is set.
    IdleExperiment& AddExperiment(const std::string& modeString, int customPercentage = 0) {
        IdleExperiment entry;
        entry.modeString = modeString;
        entry.customPercentage = customPercentage;
        return data->experimentList.emplace_back(entry);
    }
    /// Starts the host with the data as authored so far.
    IdleTest::ExperimentTestHost& Start(bool firstSession = true) {
        data->OnLoaded();
        host = &Engine::SceneObject::Create("Initialiser").AddComponent<IdleTest::ExperimentTestHost>();
        // The host gets its data and session flag before the first frame runs, since the start
        // proceeds during the frames below.
        host->data = data;
        host->firstSession = firstSession;
        // Ten frames at most, so a start that never completes fails the expectation below instead
        // of hanging the test.
        for (int frame = 0; frame < 10 && !host->Activated(); ++frame)
            app->RunFrame(1.0 / 60);
        EXPECT_TRUE(host->Activated());
        for (const Engine::RecordedError& error : app->Errors())
            ADD_FAILURE() << error.where << ": " << error.message;
        // The errors have just been reported; left in place, Close would report them a second
        // time.
        app->ClearErrors();
        experiments = host->GetManager<Template::IdleTemplateExperimentManager>();
        save = host->GetManager<Torvane::SaveGameManager>();
        return *host;
    }
    IdleExperimentChoice& Choice() { return host->Choice(); }
    // Percentages in the order of the experiment list: default pool, control group, then authored
    // experiments. A result of {85, 5, 10} gives the pool 85 and the experiment 10.
    std::vector<int> Shares() {
        std::vector<int> shares;
        for (const IdleExperiment* entry : Choice().ExperimentList())
            shares.push_back(Choice().GetExperimentPercentage(*entry));
        return shares;
    }

    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
    std::shared_ptr<Platform::PreferenceStore> store;
    // Initialised before the constructor body runs, so the first Open already has a service to
    // register.
    std::shared_ptr<IdleTest::ManualRemoteConfiguration> remote =
        std::make_shared<IdleTest::ManualRemoteConfiguration>();
    std::unique_ptr<Engine::Application> app;
    Template::IdleTemplateInitialiserData* data = nullptr;
    IdleTest::ExperimentTestHost* host = nullptr;
    Template::IdleTemplateExperimentManager* experiments = nullptr;
    Torvane::SaveGameManager* save = nullptr;
};

// An empty mode is repaired to BuildingConstruction, but an unknown name is not: that entry keeps
// an empty hash and has no name. Two control groups and one usable entry make the list of three.
TEST_F(IdleExperimentTest, EntriesAreRepairedAndNamedByPhaseAndHash) {
    IdleExperiment& legacy = AddExperiment("");
    IdleExperiment& broken = AddExperiment("NoSuchMode");
    Start();
    EXPECT_EQ(legacy.modeString, "BuildingConstruction");
    EXPECT_EQ(legacy.operationMode, Template::OperationMode::Both);
    EXPECT_EQ(legacy.Hash(), "BF1E0A");
    EXPECT_EQ(legacy.ModeName(), "Alpha BuildingConstruction");
    EXPECT_FALSE(broken.EnumValid());
    EXPECT_EQ(broken.Hash(), "");
    EXPECT_FALSE(broken.ModeName());
    // The control groups first; the unparsed entry is left out.
    ASSERT_EQ(Choice().ExperimentList().size(), 3u);
    EXPECT_EQ(Choice().ExperimentList()[0]->ModeName(), "Default Pool");
    EXPECT_EQ(Choice().ExperimentList()[1]->ModeName(), "Alpha Control");
    EXPECT_FALSE(Choice().ExperimentList()[1]->Mode());
}

// The common share of 20 wins over the authored 70 because `customPercentages` is off. The
// repeated mode gets a share of 0, so one mode cannot take two portions of the players. The hash
// names the share variable, and "noex_" before it names the switch.
TEST_F(IdleExperimentTest, EachModeGetsASwitchAndAShareOnlyOnce) {
    data->individualPercentage = 20;
    IdleExperiment& first = AddExperiment("BuildingConstruction", 70);
    IdleExperiment& repeated = AddExperiment("BuildingConstruction", 30);
    Start();
    EXPECT_EQ(experiments->ExperimentPercentage(first), 20);
    EXPECT_FALSE(experiments->ExperimentDisabled(first));
    EXPECT_EQ(experiments->ExperimentPercentage(repeated), 0);
    EXPECT_FALSE(experiments->ExperimentDisabled(repeated));
    EXPECT_NE(experiments->FindVariable("noex_BF1E0A"), nullptr);
    EXPECT_NE(experiments->FindVariable("BF1E0A"), nullptr);
}

TEST_F(IdleExperimentTest, CustomSharesStartFromTheEntry) {
    data->customPercentages = true;
    IdleExperiment& entry = AddExperiment("BuildingConstruction", 30);
    Start();
    EXPECT_EQ(experiments->ExperimentPercentage(entry), 30);
}

// The switch accepts the text "1" and the share a plain number. Publishing an empty object takes
// both values back to their starting point, here enabled with 5 percent.
TEST_F(IdleExperimentTest, TheRemoteConfigurationSwitchesAndSharesAnExperiment) {
    IdleExperiment& entry = AddExperiment("BuildingConstruction");
    Start();
    remote->Publish(R"({"noex_BF1E0A": "1", "BF1E0A": 40})");
    EXPECT_TRUE(experiments->ExperimentDisabled(entry));
    EXPECT_EQ(experiments->ExperimentPercentage(entry), 40);
    remote->Publish("{}");
    EXPECT_FALSE(experiments->ExperimentDisabled(entry));
    EXPECT_EQ(experiments->ExperimentPercentage(entry), 5);
}

TEST_F(IdleExperimentTest, SharesLeaveTheRestToTheDefaultPoolButNeverBelowZero) {
    struct Case {
        bool withExperiment;
        int remoteShare;
        std::vector<int> shares;
        int total;
    };
    // The pool gets 100 less the other shares: 100 - 5 - 10 = 85. With a remote share of 99 that
    // would be -4, so it stops at 0 and the total becomes 0 + 5 + 99 = 104.
    for (const Case& c :
         {Case{false, 0, {95, 5}, 100}, Case{true, 10, {85, 5, 10}, 100}, Case{true, 99, {0, 5, 99}, 104}}) {
        SCOPED_TRACE(c.remoteShare);
        // A fresh launch empties the authored list, so an entry from one case does not count in
        // the next.
        Relaunch();
        if (c.withExperiment)
            AddExperiment("BuildingConstruction");
        Start();
        remote->Publish(c.withExperiment ? R"({"BF1E0A": )" + std::to_string(c.remoteShare) + "}" : "{}");
        EXPECT_EQ(Shares(), c.shares);
        EXPECT_EQ(Choice().TotalPercentage(), c.total);
    }
}

// The shares are 95 for the pool and 5 for the control group. Draw 94 still falls within the
// pool's 95, and 96 falls past it.
TEST_F(IdleExperimentTest, ADrawWalksTheSharesInOrder) {
    Start();
    EXPECT_EQ(Choice().ExperimentAtDraw(0).ModeName(), "Default Pool");
    EXPECT_EQ(Choice().ExperimentAtDraw(94).ModeName(), "Default Pool");
    EXPECT_EQ(Choice().ExperimentAtDraw(96).ModeName(), "Alpha Control");
}

TEST_F(IdleExperimentTest, APlayerWhoDoesNotSpeakEnglishJoinsTheDefaultPool) {
    data->individualPercentage = 0;
    AddExperiment("BuildingConstruction", 0);
    Start();
    // A share of 100 makes the draw certain for an English speaker, as the next test shows, so the
    // default pool here is due to the language.
    remote->Publish(R"({"BF1E0A": 100})");
    Torvane::Locale::SetLanguage("fr");
    EXPECT_EQ(Choice().CurrentExperiment().ModeName(), "Default Pool");
    EXPECT_EQ(save->GetString(IdleExperimentChoice::ExperimentKey, ""), "Default Pool");
}

TEST_F(IdleExperimentTest, TheChoiceIsKeptAndFallsBackWhenItsExperimentIsSwitchedOff) {
    data->individualPercentage = 0;
    AddExperiment("BuildingConstruction");
    Start();
    remote->Publish(R"({"BF1E0A": 100})");
    Torvane::Locale::SetLanguage("en");
    EXPECT_EQ(Choice().CurrentExperiment().Mode(), ExperimentMode::BuildingConstruction);

    // Nothing is published in this run and the authored share is 0, so the experiment can come
    // from the stored choice but not from a new draw.
    Relaunch();
    data->individualPercentage = 0;
    AddExperiment("BuildingConstruction");
    Start(false);
    EXPECT_EQ(Choice().CurrentExperiment().Mode(), ExperimentMode::BuildingConstruction);

    // Switched off before the next run's list is built: the default pool, the key left as it was.
    Relaunch();
    data->individualPercentage = 0;
    AddExperiment("BuildingConstruction");
    remote->Publish(R"({"noex_BF1E0A": "true"})");
    Start(false);
    EXPECT_EQ(Choice().CurrentExperiment().ModeName(), "Default Pool");
    EXPECT_EQ(save->GetString(IdleExperimentChoice::ExperimentKey, ""), "Alpha BuildingConstruction");
}

// The forced group is stored under its own key, and the ordinary choice stays unwritten.
TEST_F(IdleExperimentTest, ANewPlayerIsForcedIntoTheForcedMode) {
    data->forceExperimentOnNewPlayers = true;
    AddExperiment("BuildingConstruction");
    Start(true);
    EXPECT_EQ(Choice().CurrentExperiment().Mode(), ExperimentMode::BuildingConstruction);
    EXPECT_EQ(save->GetString(IdleExperimentChoice::ForcedExperimentKey, ""), "Alpha BuildingConstruction");
    EXPECT_FALSE(save->HasKey(IdleExperimentChoice::ExperimentKey));
}

TEST_F(IdleExperimentTest, NothingIsForcedOnAnEarlierPlayerOrWithoutAnEntryOfTheMode) {
    data->forceExperimentOnNewPlayers = true;
    data->individualPercentage = 0;
    Start(true);
    EXPECT_EQ(Choice().ForcedExperiment(), nullptr);
    // With a common share of 0 and no entries, the pool holds the whole 100, so the group is
    // certain.
    EXPECT_FALSE(Choice().CurrentExperiment().Mode());
    EXPECT_FALSE(save->HasKey(IdleExperimentChoice::ForcedExperimentKey));

    Relaunch();
    data->forceExperimentOnNewPlayers = true;
    data->individualPercentage = 0;
    AddExperiment("BuildingConstruction");
    Start(false);
    // Not a first session: the group already drawn is kept.
    EXPECT_EQ(Choice().CurrentExperiment().ModeName(), "Default Pool");
    EXPECT_FALSE(save->HasKey(IdleExperimentChoice::ForcedExperimentKey));
}

TEST_F(IdleExperimentTest, TheDebugChoiceIsStoredAndStopsSaving) {
    AddExperiment("BuildingConstruction");
    Start();
    // -1 means no debug choice. 0 is a real value, as the check after the set shows, so callers
    // must not test for zero.
    EXPECT_EQ(Choice().DebugExperiment(), -1);
    EXPECT_EQ(Choice().DebugExperimentName(), "Default Pool");
    Choice().SetDebugExperiment(ExperimentMode::BuildingConstruction);
    EXPECT_EQ(Choice().DebugExperimentName(), "Alpha BuildingConstruction");
    EXPECT_EQ(Choice().DebugExperiment(), 0);
    EXPECT_FALSE(save->SavingEnabled());
}

// Forcing the mode makes the running experiment certain without a draw. The node answers "default"
// until the asset is initialised with a UI manager. After that its current state is the full name
// with the phase, while the state list holds bare mode names.
TEST_F(IdleExperimentTest, TheSelectorShowsTheRunningExperimentAndCannotBeSet) {
    data->forceExperimentOnNewPlayers = true;
    AddExperiment("BuildingConstruction");
    Start(true);
    auto& node = Engine::DataAsset::Create<Torvane::Ui::UiDataStorageNodeSelectorIdleExperiment>();
    auto& asset = Engine::DataAsset::Create<Torvane::Ui::UiDataStorageAsset>();
    asset.AddAuthoredNode(node);
    EXPECT_EQ(node.CurrentStateString(), "default"); // not yet in a panel
    asset.Initialise(host->GetManager<IdleTest::SilentUiManager>());
    EXPECT_EQ(node.StateStringList(), (std::vector<std::string>{"default", "BuildingConstruction"}));
    EXPECT_EQ(node.CurrentStateString(), "Alpha BuildingConstruction");
    EXPECT_THROW(node.SetCurrentStateString("default"), Engine::InvalidOperationError);
}

// A group without a mode shows as "default", not under its own name "Default Pool".
TEST_F(IdleExperimentTest, TheSelectorShowsDefaultForAControlGroup) {
    data->individualPercentage = 0;
    Start(true);
    auto& node = Engine::DataAsset::Create<Torvane::Ui::UiDataStorageNodeSelectorIdleExperiment>();
    auto& asset = Engine::DataAsset::Create<Torvane::Ui::UiDataStorageAsset>();
    asset.AddAuthoredNode(node);
    asset.Initialise(host->GetManager<IdleTest::SilentUiManager>());
    EXPECT_EQ(node.CurrentStateString(), "default");
}

} // namespace
