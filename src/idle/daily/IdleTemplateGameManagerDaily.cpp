// Daily rewards: ten slots drawn once a local day, one per rewarded video watched, with their
// stored values, the count of videos watched today and the chest draw.

#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/math/Random.h"
#include "engine/math/Saturate.h"
#include "idle/hud/UiDataPanelIdleMainMenu.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/MetaDataStorageIdleDailyReward.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "ui/binding/core/UiDataStorageAsset.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

#include <string_view>

namespace Template {

namespace {

using ::Game::DailyCellType;
using Row = MetaDataStorageIdleDailyReward;

constexpr std::size_t FamilyLength = 6; // the first characters of an id name its family

// Looks at the row's first identifier only; a row without one does not pay currency.
bool PaysCurrency(const Row& row) {
    std::string identifier;
    return row.GetType1Identifier(identifier) && identifier == "currency";
}

// The view points into the row's own id, so it must not outlive the row. An id shorter than six
// characters is its own family.
std::string_view Family(const Row& row) { return std::string_view(row.id).substr(0, FamilyLength); }

/// The 0-based positions of the chosen list whose families a currency reward of `slot` must avoid.
std::pair<int, int> VarietyWindow(int slot) {
    // Positions not drawn yet read as null and never match, so for slot 3 only the picks of slots
    // 1 and 2 count.
    if (slot >= 1 && slot <= 4)
        return {0, 4};
    if (slot >= 6 && slot <= 9)
        return {6, 9};
    // A window whose end lies before its start makes the loop in FamilyChosen run zero times, so
    // slots 5 and 10 may repeat a family.
    return {0, -1};
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

/// Picks uniformly among `rows`; null when there are none.
Row* PickAny(const std::vector<Row*>& rows) {
    if (rows.empty())
        return nullptr;
    return rows[static_cast<std::size_t>(
        Engine::Application::Current().GetRandom().Range(0, static_cast<int>(rows.size())))];
}

} // namespace

// Slots are 1-based in the save keys but 0-based in the chosen list: slot n sits at position n -
// 1.
std::string IdleTemplateGameManager::GetDailyRewardIdKey(int slot) {
    return DailyChosenRewardIdKey + std::to_string(slot);
}

std::string IdleTemplateGameManager::GetDailyRewardValueKey(int slot, int world) {
    return DailyChosenRewardValueKey + std::to_string(slot) + "_" + std::to_string(world);
}

int IdleTemplateGameManager::GetDailyDaySaved() { return SaveGameManager().GetInt(DailyDaySavedKey, 0); }

// Runs from 1 to 366. The first of March is 59 + 0 + 1 = 60 in a common year and 59 + 1 + 1 = 61
// in a leap year. The result is never 0, so the default of GetDailyDaySaved never passes for today
// and a new save gets its first draw.
int IdleTemplateGameManager::DayOfYear() const {
    static constexpr int DaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const Engine::LocalDateTime now = Engine::Application::Current().GetClock().LocalTime();
    const int leapDay = now.month > 2 && IsLeapYear(now.year) ? 1 : 0;
    return DaysBefore[now.month - 1] + leapDay + now.day;
}

int IdleTemplateGameManager::GetDailyVideosWatched() {
    return SaveGameManager().GetInt(DailyRVsNumberWatchedKey, 0);
}

void IdleTemplateGameManager::SetDailyVideosWatched(int count) {
    SaveGameManager().SetInt(DailyRVsNumberWatchedKey, count);
}

// Null has two causes: a position outside the list, or a slot for which no row was found. Callers
// must test for it either way.
MetaDataStorageIdleDailyReward* IdleTemplateGameManager::GetDailyRewardAtIndex(int index) const {
    if (index < 0 || index >= GetDailyRewardCount())
        return nullptr;
    return dailyChosenRewardList[static_cast<std::size_t>(index)];
}

// Takes the 1-based slot, unlike GetDailyRewardAtIndex, and reads the value kept under world 0.
double IdleTemplateGameManager::GetDailyRewardValueAtIndex(int slot) {
    return SaveGameManager().GetDouble(GetDailyRewardValueKey(slot, 0), 0);
}

// Needs the row list from SetupDailyRewards. A changed day draws anew; on the same day the list is
// rebuilt from the saved ids, and an id that has no row any more leaves a null in place so that
// the later slots keep their positions.
void IdleTemplateGameManager::SetupDailyRewardValues() {
    if (GetDailyDaySaved() != DayOfYear()) {
        SetDaily();
        return;
    }
    dailyChosenRewardList.clear();
    for (int slot = 1; slot <= DailyRewardSlotCount; ++slot)
        dailyChosenRewardList.push_back(
            GetDailyRewardWithID(SaveGameManager().GetString(GetDailyRewardIdKey(slot), "")));
}

void IdleTemplateGameManager::ResetDailyRewards() {
    dailyChosenRewardList.clear();
    for (int slot = 1; slot <= DailyRewardSlotCount; ++slot)
        for (int world = 0; world < WorldCount(); ++world)
            SaveGameManager().DeleteKey(GetDailyRewardValueKey(slot, world));
    SetDaily();
}

// Replaces the whole day: old ids and values are deleted for all worlds, ten rewards are drawn,
// today is recorded and the count of watched videos goes back to 0.
void IdleTemplateGameManager::SetDaily() {
    Torvane::SaveGameManager& save = SaveGameManager();
    for (int slot = 1; slot <= DailyRewardSlotCount; ++slot) {
        for (int world = 0; world < WorldCount(); ++world)
            save.DeleteKey(GetDailyRewardValueKey(slot, world));
        save.DeleteKey(GetDailyRewardIdKey(slot));
    }
    // A draw always starts from an empty day, so that slot n stays at position n - 1.
    dailyChosenRewardList.clear();
    for (int slot = 1; slot <= DailyRewardSlotCount; ++slot) {
        Row* row = DrawDailySlot(slot);
        // Added before the next slot is drawn, because the gem and variety rules look at the
        // earlier picks. A null is added too, which keeps the positions aligned.
        dailyChosenRewardList.push_back(row);
        save.SetString(GetDailyRewardIdKey(slot), row ? row->id : std::string());
        save.SetDouble(GetDailyRewardValueKey(slot, 0), row ? DailySlotValue(*row) : 0.0);
    }
    // Stored after the draw, so SetupDailyRewardValues reloads these picks for the rest of the
    // day.
    save.SetInt(DailyDaySavedKey, DayOfYear());
    save.DeleteKey(DailyRVsNumberWatchedKey);
}

MetaDataStorageIdleDailyReward* IdleTemplateGameManager::DrawDailySlot(int slot) {
    std::vector<Row*> candidates;
    for (Row* row : dailyRewardList)
        if (row->level == slot)
            candidates.push_back(row);
    // Slots 3 and 8 make up for missing gems: if none came up shortly before, the first gem row of
    // the level is taken without chance. If the level has no gem row, the normal draw follows.
    if ((slot == 3 || slot == 8) && !GemsAmongPrevious(slot))
        for (Row* row : candidates)
            if (row->type == DailyCellType::Gems_)
                return row;
    // The picks the variety rule would refuse are left out first, so that the draw always ends.
    std::vector<Row*> allowed;
    for (Row* row : candidates)
        if (!PaysCurrency(*row) || !FamilyChosen(*row, slot))
            allowed.push_back(row);
    // When the variety rule refuses every candidate, a repeated family is preferred to an empty
    // slot. The result is null only if the table has no row for this level.
    return PickAny(allowed.empty() ? candidates : allowed);
}

bool IdleTemplateGameManager::GemsAmongPrevious(int slot) const {
    // Covers up to three slots before this one. Slot 8 looks at positions 4 to 6, which are slots
    // 5 to 7; slot 3 starts at 0 instead of -1 and looks at slots 1 and 2.
    for (int position = std::max(0, slot - 4); position <= slot - 2; ++position)
        if (const Row* row = GetDailyRewardAtIndex(position); row && row->type == DailyCellType::Gems_)
            return true;
    return false;
}

bool IdleTemplateGameManager::FamilyChosen(const MetaDataStorageIdleDailyReward& row, int slot) const {
    const auto [first, last] = VarietyWindow(slot);
    for (int position = first; position <= last; ++position)
        if (const Row* chosen = GetDailyRewardAtIndex(position); chosen && Family(*chosen) == Family(row))
            return true;
    return false;
}

// Coins are worth what GetOfflineReward yields when asked, so their value can go stale; other
// types use the row's fixed number.
double IdleTemplateGameManager::DailySlotValue(const MetaDataStorageIdleDailyReward& row) {
    if (row.type == DailyCellType::Coins)
        return GetOfflineReward(Engine::SaturateToInt(row.multiplier1));
    return row.multiplier1;
}

// Brings the stored values up to date without a new draw. Coins are worked out again; for the
// others the value of the lowest world that has one is copied to world 0, where
// GetDailyRewardValueAtIndex reads it. If world 0 has a value it is simply written back.
void IdleTemplateGameManager::RefreshDailyRewardValues() {
    Torvane::SaveGameManager& save = SaveGameManager();
    for (int slot = 1; slot <= DailyRewardSlotCount; ++slot) {
        const Row* row = GetDailyRewardAtIndex(slot - 1);
        if (!row)
            continue;
        if (row->type == DailyCellType::Coins) {
            save.SetDouble(GetDailyRewardValueKey(slot, 0), DailySlotValue(*row));
            continue;
        }
        for (int world = 0; world < WorldCount(); ++world)
            if (save.HasKey(GetDailyRewardValueKey(slot, world))) {
                save.SetDouble(GetDailyRewardValueKey(slot, 0),
                               save.GetDouble(GetDailyRewardValueKey(slot, world), 0));
                break;
            }
    }
}

void IdleTemplateGameManager::CheckDailyNotification() {
    // The HUD's shared looks live in its panel's data storage.
    for (Torvane::Ui::UiDataStorage* storage :
         Engine::Application::Current().FindAll<Torvane::Ui::UiDataStorage>(true))
        for (UiDataPanelIdleMainMenuShared* shared :
             storage->GetDataStorage<UiDataPanelIdleMainMenuShared>()) {
            const auto* slide = shared->dailyRVSlideAnimSelector.Get();
            auto* notify = shared->dailyRVNotifyAnimSelector.Get();
            // The notification is on while videos are left to watch today. It is left as it is
            // while the slide's state is true; a missing slide counts as false.
            if (notify && !(slide && slide->CurrentBooleanState()))
                notify->SetCurrentBooleanState(GetDailyVideosWatched() < DailyRewardSlotCount);
        }
}

// The chest index is 0-based and the rows' level 1-based, so index 0 draws from level 1. Rows that
// IsDailyBuffAvailable refuses are left out beforehand; if none remain the result is null and the
// caller must cope with it.
MetaDataStorageIdleDailyReward* IdleTemplateGameManager::GetRandomChestReward(int index) {
    std::vector<Row*> allowed;
    for (Row* row : dailyRewardList)
        if (row->level == index + 1 && IsDailyBuffAvailable(*row))
            allowed.push_back(row);
    return PickAny(allowed);
}

void IdleTemplateGameManager::LogDesignAnalytics(const std::vector<std::optional<std::string>>& eventData) {
    AnalyticsManager().LogDesignEvent(eventData);
}

} // namespace Template
