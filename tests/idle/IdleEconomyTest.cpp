/*
 * Boots a small idle economy for tests from short CSV sheets. Start lays a test's own sheets over
 * the defaults, writes them together with an asset that ties row classes to sheets, and calls
 * Restart. Restart builds the row storage and an initialiser, runs frames until the managers are
 * active and then ends the start by hand. Custom analytics events collect in a Recorder, which
 * tests read through Events and empty through ClearEvents. The merged sheets stay in `written`, so
 * a later Restart uses the same data.
 */
#include "idle/IdleEconomyTest.h"

#include "core/reflection/TypeHelper.h"
#include "data/rows/DataStorage.h"
#include "engine/content/Resources.h"
#include "engine/types/Register.h"
#include "idle/rows/MetaDataStorageIdle.h"
#include "platform/social/SocialNetwork.h"
#include "services/analytics/IAnalyticsController.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/experiments/BaseTemplateExperimentManager.h"

#include <fmt/format.h>

namespace IdleTest {

namespace {

/// An analytics back end that writes every event down as "name key=value ...".
class Recorder final : public Torvane::Analytics::IAnalyticsController {
public:
    // In the order of logging; it grows until ClearEvents empties it.
    std::vector<std::string> events;

    // These calls are accepted and dropped, adverts and revenue included, so the list holds custom
    // events only.
    void SetupController(Torvane::Analytics::AnalyticsManager&, int) override {}
    void SetPlayerId(const std::string&) override {}
    void SetExperiment(const std::string&) override {}
    void SetSegment(const std::string&) override {}
    void Activate() override {}
    void Deactivate() override {}
    void LogAdvertRevenue(const Torvane::Analytics::RevenueData&) override {}
    void LogAdvert(Torvane::Analytics::AdvertType, Torvane::Analytics::AdvertMode, const std::string&,
                   const std::string&) override {}
    // An event "buy" with the pair cost and 5 becomes "buy cost=5"; one without data is just its
    // name.
    void LogCustomEvent(const std::string& name, const Torvane::Analytics::EventData& data) override {
        std::string line = name;
        for (const auto& [key, value] : data)
            line += " " + key + "=" + Torvane::Analytics::EventValueText(value);
        events.push_back(line);
    }
};

// A small economy: level sheets of a few rows, two areas, a bus, two gates and one gem item.
const std::map<std::string, std::string> defaultSheets{
    {"Globals",
     "cycleTime,entryValue,contructionTimeBase,contstructionTimeCostBase,hardCurrencyToAircrewRate,"
     "hardCurrenyToTimeRate\n20,2,60,5,3,2\n"},
    {"Worlds", "world,initialCurrency,initialHardCurrency\nBase,100,10\n"},
    {"Zones", "cost\n0\n"},
    {"Areas", "areaId,cost,productValueMultiplier,productCostMultiplier,processingRateMultiplier,"
              "processingCapacity1Max,processingCapacity2Max\n"
              "Area_Simulator,0,1,1,1,3,2\nArea_Gym,500,5,8,2,3,2\nArea_PistolRange,900,25,64,1,3,2\n"},
    {"BusRate", "cost,display,time,multiplier\n0,1,20,0.05\n60,2,19,0.06\n120,3,18,0.07\n"},
    {"BusCapacity", "cost,display,amount\n0,1,4\n80,2,5\n160,3,6\n"},
    {"GateRate", "cost,display,time,multiplier\n0,1,6,1\n40,2,5,1.2\n"},
    {"GateModifiers",
     "id,cost,display,inputRateCost,inputCapacityCost\nGate_01,0,1,1,1\nGate_02,400,2,12,3\n"},
    {"Product", "cost,display,value,displayMultiplier,nextMilestone,lastMilestone,displayName\n"
                "0,1,5,1,2,0,Rookie\n10,2,6,1,2,0,\n20,3,14,2,0,2,Veteran\n"},
    {"Premium", "cost,display,productMultiplier,displayMultiplier\n0,1,1,1\n20,2,2,2\n"},
    {"ProcessingRate", "cost,display,time,multiplier\n0,1,10,0.1\n30,2,8,0.125\n"},
    {"AreaCapacity", "cost,display,amount\n0,1,1\n50,2,2\n200,3,3\n800,4,4\n1600,5,5\n"},
    {"AreaQueueCapacity", "cost,display,amount\n0,1,1\n40,2,2\n120,3,3\n"},
    {"Items", "id,type1,type2\n"},
    {"ItemLevels", "id,cost,multiplier,offset\n"},
};

// Ties each row class to the sheet that feeds it. Videos, Daily and Achievements have no default
// text, so those tables are left out of the asset unless a test supplies them.
const char* sheetClasses[][2]{
    {"MetaDataStorageIdleGlobals", "Globals"},
    {"MetaDataStorageIdleWorld", "Worlds"},
    {"MetaDataStorageIdleZone", "Zones"},
    {"MetaDataStorageIdleAreasModifier", "Areas"},
    {"MetaDataStorageIdleInputRate", "BusRate"},
    {"MetaDataStorageIdleInputCapacity1", "BusCapacity"},
    {"MetaDataStorageIdleInput3Rate", "GateRate"},
    {"MetaDataStorageIdleInput3Modifier", "GateModifiers"},
    {"MetaDataStorageIdleProduct", "Product"},
    {"MetaDataStorageIdlePremiumProductMultiplier", "Premium"},
    {"MetaDataStorageIdleProcessingRate", "ProcessingRate"},
    {"MetaDataStorageIdleProcessingCapacity1", "AreaCapacity"},
    {"MetaDataStorageIdleProcessingCapacity2", "AreaQueueCapacity"},
    {"MetaDataStorageIdleHardCurrencyItem", "Items"},
    {"MetaDataStorageIdleHardCurrencyItemLevel", "ItemLevels"},
    {"MetaDataStorageIdleRewardedVideo", "Videos"},
    {"MetaDataStorageIdleDailyReward", "Daily"},
    {"MetaDataStorageIdleAchievements", "Achievements"},
};

} // namespace

void EconomyManager::OnInitialise() {
    auto* initialiser = dynamic_cast<EconomyInitialiser*>(GetInitialiser());
    // The storage is set before the base class initialises, so that step already finds the rows.
    // Under another kind of initialiser the cast gives null, and the storage is null too.
    SetMetaDataStorage(initialiser ? initialiser->storage : nullptr);
    IdleTemplateGameManager::OnInitialise();
}

// Dereferences without a check, so it may be called only once OnInitialise has acquired the
// manager.
Template::BaseTemplateGameManager& EconomyInitialiser::BaseGameManager() {
    return *GetManager<EconomyManager>();
}

// Relies in the same way on AcquireGameExperimentManager having run.
Template::BaseTemplateExperimentManager& EconomyInitialiser::BaseExperimentManager() {
    return *GetManager<Template::BaseTemplateExperimentManager>();
}

void EconomyInitialiser::OnInitialise() {
    BaseTemplateInitialiser::OnInitialise();
    AcquireManager<EconomyManager>();
}

// Takes the template's base manager as it is, the same type that BaseExperimentManager looks up.
void EconomyInitialiser::AcquireGameExperimentManager() {
    AcquireManager<Template::BaseTemplateExperimentManager>();
}

// A sheet given here replaces the default of that name as a whole; rows are not merged. An empty
// text removes the sheet, since then neither its file nor its line in the asset is written.
void Economy::Start(const std::map<std::string, std::string>& sheets) {
    // Begins from the defaults each time, so sheets from an earlier Start do not carry over.
    written = defaultSheets;
    for (const auto& [name, text] : sheets)
        written[name] = text;
    // Collects one line per table, such as "MetaDataStorageIdleZone: tables/Zones"; the path
    // leaves out the .csv that the file itself carries.
    std::string asset = "class: MetaDataStorageIdleAsset\nsheets:\n";
    // The lookup adds an empty entry for a sheet nobody supplied, which is why the loops that
    // write files test for empty text as well.
    for (const auto& [rowClass, sheet] : sheetClasses)
        if (!written[sheet].empty())
            asset += fmt::format("  {}: tables/{}\n", rowClass, sheet);
    for (const auto& [name, text] : written)
        if (!text.empty())
            WriteContent("tables/" + name + ".csv", text);
    WriteContent("data/economy.yaml", asset);
    Restart();
}

void Economy::InstallServices() {
    // The context is made once and kept through restarts, while the social network is set on each
    // call because it is built on the application it serves.
    if (!context)
        context = std::make_unique<Torvane::ApplicationContext>(Torvane::ApplicationFolders{
            folder.Path(), ContentRoot(), ContentRoot(), folder.Path() / "cache"});
    app->GetServices().Set<Platform::ISocialNetwork>(std::make_shared<Platform::LocalSocialNetwork>(*app));
}

// The first call finds no economy and skips the relaunch; later ones relaunch before they build
// anything. May also be called by itself, but only after Start, because the asset file is written
// there and not here.
void Economy::Restart() {
    if (economy)
        Relaunch();
    InstallServices();
    // Puts the sheets in place from `written` when a test restarts without going through Start.
    for (const auto& [name, text] : written)
        if (!text.empty())
            WriteContent("tables/" + name + ".csv", text);
    auto& rows = Engine::SceneObject::Create("Rows").AddComponent<Template::MetaDataStorageIdle>();
    rows.SetAsset(app->GetResources().Load<Template::MetaDataStorageIdleAsset>("data/economy"));
    auto& initialiser = Engine::SceneObject::Create("Initialiser").AddComponent<EconomyInitialiser>();
    // Has to be set before the managers initialise, because EconomyManager::OnInitialise takes its
    // storage from here.
    initialiser.storage = &rows;
    // Start-up is spread over frames. The limit of 20 turns a start that never finishes into a
    // failed assertion instead of an endless loop.
    for (int frame = 0; frame < 20 && !initialiser.Activated(); ++frame)
        Frame();
    // Reported before the assertion, which leaves the function, so a failed start still shows its
    // causes.
    for (const Engine::RecordedError& error : app->Errors())
        ADD_FAILURE() << error.where << ": " << error.message;
    ASSERT_TRUE(initialiser.Activated());
    // No game manager runs the start to its end here: the test ends it, so that the store writes again.
    initialiser.StartUpSucceeded();
    economy = initialiser.GetManager<EconomyManager>();
    ASSERT_NE(economy, nullptr);
    economy->AnalyticsManager().Activate();
    // Drops what the start itself logged, so tests see only the events they bring about.
    ClearEvents();
}

// Needs a completed Restart, since `economy` is null before the first one.
Torvane::SaveGameManager& Economy::Save() const { return economy->SaveGameManager(); }

namespace {

// Returns the first Recorder among the controllers, or null if there is none. The pointer owns
// nothing; the controller list keeps the object.
Recorder* FindRecorder(Template::TemplateAnalyticsManager& analytics) {
    for (const auto& controller : analytics.Controllers())
        if (auto* recorder = dynamic_cast<Recorder*>(controller.get()))
            return recorder;
    return nullptr;
}

} // namespace

// Hands out a copy, so a list taken earlier keeps its entries after ClearEvents. Without a
// recorder it is empty, which looks the same as no events.
std::vector<std::string> RecordedEvents(Template::TemplateAnalyticsManager& analytics) {
    Recorder* recorder = FindRecorder(analytics);
    return recorder ? recorder->events : std::vector<std::string>{};
}

std::vector<std::string> Economy::Events() const { return RecordedEvents(economy->AnalyticsManager()); }

// Can be const because it changes the recorder and not the Economy.
void Economy::ClearEvents() const {
    if (Recorder* recorder = FindRecorder(economy->AnalyticsManager()))
        recorder->events.clear();
}

} // namespace IdleTest

// Nothing above constructs a Recorder; this line offers it as an implementation of the interface,
// so that FindRecorder can meet one among the analytics controllers.
TORVANE_IMPLEMENTATION(Torvane::Analytics::IAnalyticsController, IdleTest::Recorder)
VANTREL_REGISTER(IdleTest::EconomyManager)
VANTREL_REGISTER(IdleTest::EconomyInitialiser)
