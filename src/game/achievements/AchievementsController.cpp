/*
 * Connects the achievement goals to the running game. Setup turns the two metadata tables into one
 * common row type, builds a World adapter over the save store, upgrades, currencies and analytics,
 * and hands both to the AchievementsManager. After that, game events call the manager's trackers,
 * which read the measured state and write progress back through World. Claims take the same path
 * outward, to the currency and analytics calls. The order inside Setup matters, because the
 * manager's constructor already calls World, and the event handlers use the manager without
 * checking it.
 */
#include "game/achievements/AchievementsController.h"

#include "data/save/SaveGameManager.h"
#include "engine/types/Register.h"
#include "engine/world/SplinePath.h"
#include "game/achievements/MetaDataStorageIdleWarAchievements.h"
#include "game/war/WarManager.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/hud/UiDataPanelIdleMainMenu.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

VANTREL_REGISTER(Game::AchievementsController)
VANTREL_REGISTER(Game::MetaDataStorageIdleWarAchievements)

namespace Game {

void MetaDataStorageIdleWarAchievements::Describe(
    Engine::TypeBuilder<MetaDataStorageIdleWarAchievements>& type) {
    using Row = MetaDataStorageIdleWarAchievements;
    // Binds each column by its name. amountType is bound too, but WarAchievementRows does not
    // carry it into the goals.
    type.Field("achievementID", &Row::achievementID)
        .Field("condition", &Row::condition)
        .Field("areaId", &Row::areaId)
        .Field("element", &Row::element)
        .Field("amount", &Row::amount)
        .Field("amountType", &Row::amountType)
        .Field("rewardSoftCurrency", &Row::rewardSoftCurrency)
        .Field("rewardHardCurrency", &Row::rewardHardCurrency);
}

std::vector<AchievementRow> BaseAchievementRows(Template::IdleTemplateGameManager& manager) {
    std::vector<AchievementRow> rows;
    // Area ids become names because the trackers compare them with the area strings of the events.
    // Of the elements, only soldierclass_all keeps its own name, which TrackStatSoldierGraduated
    // looks for; the others all become "element_null".
    for (const Template::MetaDataStorageIdleAchievements* row :
         manager.MetaDataStorage().GetDataStorage<Template::MetaDataStorageIdleAchievements>())
        rows.push_back({row->achievementID, row->condition, Template::Name(row->areaId),
                        row->element == Template::Achievements::Element::soldierclass_all ? "soldierclass_all"
                                                                                          : "element_null",
                        row->amount, row->rewardSoftCurrency, row->rewardHardCurrency});
    return rows;
}

std::vector<AchievementRow> WarAchievementRows(Template::IdleTemplateGameManager& manager) {
    std::vector<AchievementRow> rows;
    // The war table is optional: without it the list is empty and the war slot finds no goal to
    // take.
    if (!manager.MetaDataStorage().HasDataStorage<MetaDataStorageIdleWarAchievements>())
        return rows;
    for (const MetaDataStorageIdleWarAchievements* row :
         manager.MetaDataStorage().GetDataStorage<MetaDataStorageIdleWarAchievements>())
        rows.push_back({row->achievementID, row->condition, row->areaId, row->element, row->amount,
                        row->rewardSoftCurrency, row->rewardHardCurrency});
    return rows;
}

/// The game as the achievements see it.
class AchievementsController::World final : public AchievementsWorld {
public:
    // Holds references only, so the controller and the game manager must outlive it.
    World(AchievementsController& owner, Template::IdleTemplateGameManager& manager)
        : owner(owner), manager(manager) {}

    std::string GetText(const std::string& key, const std::string& fallback) override {
        return manager.SaveGameManager().GetString(key, fallback);
    }
    void SetText(const std::string& key, const std::string& value) override {
        manager.SaveGameManager().SetString(key, value);
    }
    int GetNumber(const std::string& key, int fallback) override {
        return manager.SaveGameManager().GetInt(key, fallback);
    }
    void SetNumber(const std::string& key, int value) override {
        manager.SaveGameManager().SetInt(key, value);
    }
    bool AreaUnlocked(const std::string& area) override { return manager.GetAreaUnlocked(area); }
    int UpgradeLevel(Template::IdleUpgrade upgrade, const std::string& area) override {
        // An empty area asks for the plain level. A name that is no area id gives level 0, as if
        // nothing had been bought.
        if (area.empty())
            return manager.GetUpgradeLevel(upgrade);
        if (const std::optional<Template::AreaId> id = Template::ParseAreaId(area))
            return manager.GetUpgradeLevel(upgrade, *id);
        return 0;
    }
    bool HangarUnlocked(const std::string& aircraft) override {
        // The template manager has no hangars; when the manager is not an IdleGameManager, every
        // hangar reads as locked.
        auto* game = dynamic_cast<IdleGameManager*>(&manager);
        return game && game->IsHangarUnlocked(aircraft);
    }
    bool WarCompleted(const std::string& warId) override {
        // The callback stays empty unless Setup found an IdleGameManager, and calling an empty
        // std::function throws, so it is tested first.
        return owner.warCompleted && owner.warCompleted(warId);
    }
    void PayReward(const AchievementRow& row, glm::vec3 position) override {
        // Each currency is paid on its own, so a row with one reward makes one award call and a
        // row with none makes no call.
        if (row.rewardSoftCurrency > 0)
            manager.AwardUICurrency(row.rewardSoftCurrency, "Achievement Claimed", "id", position);
        if (row.rewardHardCurrency > 0)
            manager.AwardUIHardCurrency(row.rewardHardCurrency, "Achievement Claimed", "id", position);
    }
    void LogClaim(const std::string& id) override {
        manager.AnalyticsManager().LogDesignEvent({std::string("Achievement Claimed"), id});
    }
    void SetAchievementWaiting(bool value) override {
        owner.waiting = value;
        // The game's manager keeps the dot and sends the fly-by at the next menu close.
        if (auto* game = dynamic_cast<IdleGameManager*>(&manager)) {
            game->UpdateAchievementSelector(value);
            return;
        }
        // Reached only when the manager is not an IdleGameManager. The menu, its panel data and
        // the selector may each be absent, and then only the controller's own flag changes.
        if (Template::IdleTemplateGameManager::MainMenuPanel* hud = manager.MainMenu())
            if (hud->PanelData && hud->PanelData->achievementsUnclaimedSelector)
                hud->PanelData->achievementsUnclaimedSelector->SetCurrentBooleanState(value);
    }

private:
    AchievementsController& owner;
    Template::IdleTemplateGameManager& manager;
};

void AchievementsController::Setup(Template::IdleTemplateGameManager& manager) {
    IdleController::Setup(manager);
    // The base Setup runs on every call, the rest only once. A second pass would subscribe every
    // tracker twice and count each battle or graduate double.
    if (achievements)
        return;
    manager.SetAchievementsManager(this);
    world = std::make_unique<World>(*this, manager);
    // A war goal counts a war as won once the war lists it among the wars won at least once.
    if (auto* game = dynamic_cast<IdleGameManager*>(&manager)) {
        // The callback keeps a Ref and asks it for the manager at each call, so a manager or war
        // that is not there answers false.
        const Engine::Ref<IdleGameManager> owner(*game);
        warCompleted = [owner](const std::string& warId) {
            IdleGameManager* live = owner.Get();
            WarManager* campaign = live ? live->WarManager<WarManager>() : nullptr;
            if (!campaign)
                return false;
            for (const WarRow* row : campaign->CompletedWarList())
                if (row && row->warId == warId)
                    return true;
            return false;
        };
    }
    // The constructor restores and measures the slots at once, which can ask World for hangars and
    // won wars. World and warCompleted must therefore be set before this line.
    achievements = std::make_unique<AchievementsManager>(*world, BaseAchievementRows(manager),
                                                         WarAchievementRows(manager));
    // The handlers from here on use achievements without a null test, so they are subscribed only
    // after it has been built.
    manager.AreaHasUnlocked.Subscribe(
        Token(), [this](const std::string& area) { achievements->TrackAchievementAreaUnlock(area); });
    if (auto* game = dynamic_cast<IdleGameManager*>(&manager)) {
        // War rows hold the aircraft as text, so the type is turned into its name before the
        // tracker compares them.
        game->hangarUnlocked.Subscribe(Token(), [this](AircraftId type) {
            achievements->TrackWarAchievementHangarUnlock(Game::Name(type));
        });
        game->SoldierGraduated.Subscribe(
            Token(), [this](int count) { achievements->TrackStatSoldierGraduated(count); });
        game->SoldierTrained.Subscribe(
            Token(), [this](const std::string& area) { achievements->TrackStatSoldierTrained(area); });
        // The war: won wars complete their goals, and every battle won counts.
        if (WarManager* war = game->WarManager<WarManager>()) {
            war->missionCompleted.Subscribe(Token(),
                                            [this] { achievements->TrackWarAchievementBattlesWon(); });
            war->warComplete.Subscribe(Token(), [this](const std::string& warId) {
                achievements->TrackWarAchievementWarWon(warId);
            });
        }
        if (Airfield* airfield = game->GetAirfield())
            airfield->AircraftBuilt.Subscribe(Token(), [this](AircraftId type) {
                achievements->TrackWarAchievementAircraftBuilt(Game::Name(type));
            });
    }
}

void AchievementsController::OnUpgradeLevelChanged(Template::IdleUpgrade upgrade, int level) {
    // A level change that arrives before Setup has built the manager is dropped; the constructor
    // reads the levels itself later.
    if (achievements)
        achievements->TrackAchievementUpgrade(upgrade, level);
}

void AchievementsController::OnAreaUpgradeLevelChanged(Template::IdleUpgrade upgrade,
                                                       const std::string& areaId, int level) {
    if (achievements)
        achievements->TrackAchievementAreaUpgrade(upgrade, areaId, level);
}

} // namespace Game
