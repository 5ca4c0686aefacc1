/*
 * Runs the four goal slots from table rows to paid reward. The constructor restores the slots from
 * the save store, fills the empty ones and measures their goals against the game. Trackers then
 * write progress through SetProgress, which keeps the stored number and the slot's copy equal, and
 * refresh the waiting flag. A claim marks the goal, pays it and refills its slot with the next row
 * that was never started. The saved status of a row, not its progress, decides whether it can
 * still be offered.
 */
#include "game/achievements/AchievementsManager.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

namespace Game {

using Template::IdleUpgrade;
using Template::Achievements::Condition;

namespace {

const AchievementRow* Find(const std::vector<AchievementRow>& rows, const std::string& id) {
    // An empty slot has an empty id, so it finds no row even if a table row had an empty id. The
    // pointer returned leads into the vector, which must not change while it is used.
    if (id.empty())
        return nullptr;
    for (const AchievementRow& row : rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

// The smallest positive float: a claim sets rewards at or below it, including negative ones, to 0,
// while a reward such as 0.5 stays as it is.
constexpr float FloatEpsilon = std::numeric_limits<float>::denorm_min();

/// The save names a goal by its id: an id that two rows share is a fault in the table.
void RequireUniqueIds(const std::vector<AchievementRow>& rows) {
    // The insert reports false for an id already seen, so the first repeat throws, before the
    // constructor has read or saved a slot.
    std::set<std::string> seen;
    for (const AchievementRow& row : rows)
        if (!seen.insert(row.id).second)
            throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                            row.id);
}

} // namespace

int GateNumber(const std::string& area) {
    // The five characters of the prefix are skipped, not compared. A name of five or fewer has no
    // digits left and would put the start at or past the end.
    if (area.size() <= 5)
        return 0;
    int number = 0;
    const char* first = area.data() + 5;
    const char* last = area.data() + area.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole rest must be digits that fit an int: "Gate_12" gives 12, while "Gate_3b" stops at
    // the b and gives 0.
    return error == std::errc() && end == last ? number : 0;
}

// Writes the upgrade only when it returns true, so callers must test the result before they read
// it.
bool UpgradeOfCondition(Condition condition, IdleUpgrade& upgrade) {
    switch (condition) {
    case Condition::Product:
        upgrade = IdleUpgrade::Product;
        return true;
    case Condition::ProcessingRate:
        upgrade = IdleUpgrade::ProcessingRate;
        return true;
    case Condition::ProcessingCapacity1:
        upgrade = IdleUpgrade::ProcessingCapacity1;
        return true;
    case Condition::ProcessingCapacity2:
        upgrade = IdleUpgrade::ProcessingCapacity2;
        return true;
    case Condition::Input3Rate:
        upgrade = IdleUpgrade::Input3Rate;
        return true;
    case Condition::InputRate:
        upgrade = IdleUpgrade::InputRate;
        return true;
    case Condition::InputCapacity1:
        upgrade = IdleUpgrade::InputCapacity1;
        return true;
    default:
        return false;
    }
}

AchievementsManager::AchievementsManager(AchievementsWorld& world, std::vector<AchievementRow> baseRows,
                                         std::vector<AchievementRow> warRows)
    : world(world), baseRows(std::move(baseRows)), warRows(std::move(warRows)) {
    // The member is named through this because the parameter of the same name has been moved from
    // and is empty by now.
    RequireUniqueIds(this->warRows); // the base table's ids are checked as it is loaded
    // All slots are loaded before any goal is measured, since the trackers called by the second
    // loop walk over every slot.
    for (int slot = 0; slot < SlotCount; ++slot) {
        CurrentAchievement& current = CurrentAchievements[slot];
        current.id = world.GetText(CurrentIdKey + std::to_string(slot), "");
        current.progress = GetAchievementProgress(current.id);
        current.startingProgress = GetAchievementStartingProgress(current.id);
        // An empty id means a new save or a table that had run out; asking again picks up rows
        // added to the table since.
        if (current.id.empty())
            TakeNext(slot);
    }
    for (int slot = 0; slot < SlotCount; ++slot)
        if (!CurrentAchievements[slot].id.empty())
            CheckAchievementStartingProgress(slot);
    // Removes goals that the save already marks as claimed, closes the gaps and fills them with
    // new goals.
    UpdateCurrentAchievements();
    UpdateAchievementSelector();
}

const AchievementRow* AchievementsManager::GetAchievement(const std::string& id) const {
    return Find(baseRows, id);
}

const AchievementRow* AchievementsManager::GetWarAchievement(const std::string& id) const {
    return Find(warRows, id);
}

const AchievementRow* AchievementsManager::GetAnyAchievement(const std::string& id) const {
    // The base table wins when both hold the id, so a war goal that shares an id with a base row
    // is treated as a base goal.
    const AchievementRow* row = GetAchievement(id);
    return row ? row : GetWarAchievement(id);
}

int AchievementsManager::GetAchievementProgress(const std::string& id) {
    return world.GetNumber(ProgressKey + id, 0);
}

// The amount of the previous tier of the same chain, or 1 for the first tier.
int AchievementsManager::GetAchievementStartingProgress(const std::string& id) const {
    const AchievementRow* row = GetAchievement(id);
    // These goals are not measured in tiers, so they start at 0. An id that is not in the base
    // table gets 0 as well.
    if (!row || row->condition == Condition::areabuilt || row->condition == Condition::gatebuilt ||
        row->condition == Condition::soldiercomplete)
        return 0;
    int start = 1;
    for (const AchievementRow& other : baseRows) {
        if (other.condition != row->condition || other.target != row->target)
            continue;
        // Relies on the tiers of a chain standing in rising order. With amounts 10, 25 and 50, the
        // goal of 50 takes start from 1 to 10 to 25 and stops at its own row.
        if (other.amount >= row->amount)
            break;
        start = other.amount;
    }
    return start;
}

int AchievementsManager::GetAchievementAmount(const std::string& id) const {
    const AchievementRow* row = GetAnyAchievement(id);
    return row ? row->amount : 0;
}

double AchievementsManager::GetAchievementSoftReward(const std::string& id) const {
    const AchievementRow* row = GetAnyAchievement(id);
    return row ? row->rewardSoftCurrency : 0;
}

// The fallback stands for a status never saved: Next passes NotStarted so that the row can be
// offered, while checks on a held goal pass Started.
AchievementStatus AchievementsManager::GetStatus(const std::string& id, AchievementStatus fallback) {
    return static_cast<AchievementStatus>(world.GetNumber(StatusKey + id, static_cast<int>(fallback)));
}

bool AchievementsManager::IsComplete(const CurrentAchievement& slot) const {
    const AchievementRow* row = GetAnyAchievement(slot.id);
    return row && slot.progress >= row->amount;
}

CurrentAchievement AchievementsManager::Next(const std::vector<AchievementRow>& rows, bool war) {
    for (const AchievementRow& row : rows) {
        // A goal held by another slot is already Started, so it is passed over here just like a
        // claimed one.
        if (GetStatus(row.id, AchievementStatus::NotStarted) != AchievementStatus::NotStarted)
            continue;
        CurrentAchievement next;
        next.id = row.id;
        next.progress = GetAchievementProgress(row.id);
        next.startingProgress = war ? 0 : GetAchievementStartingProgress(row.id);
        return next;
    }
    // With every row started or claimed, the result is an empty goal, which leaves the slot empty.
    return {};
}

CurrentAchievement AchievementsManager::GetNextCurrentAchievement() { return Next(baseRows, false); }

CurrentAchievement AchievementsManager::GetNextWarAchievement() { return Next(warRows, true); }

void AchievementsManager::TakeNext(int slot) {
    CurrentAchievement& current = CurrentAchievements[slot];
    current = slot == WarSlot ? GetNextWarAchievement() : GetNextCurrentAchievement();
    // The status is saved at once, because filling three base slots in a row would otherwise offer
    // the same row three times.
    if (!current.id.empty())
        world.SetNumber(StatusKey + current.id, static_cast<int>(AchievementStatus::Started));
    // Saved even when the id is empty, so that a used-up table also clears the old id from the
    // save.
    world.SetText(CurrentIdKey + std::to_string(slot), current.id);
}

// Measures again what the game can tell at any time: levels, areas, hangars and won wars. Goals
// that count events, such as graduates or battles, keep their saved progress.
void AchievementsManager::CheckAchievementStartingProgress(int slot) {
    const CurrentAchievement& current = CurrentAchievements[slot];
    const AchievementRow* base = GetAchievement(current.id);
    const AchievementRow* war = GetWarAchievement(current.id);
    // An id that its table no longer holds, or a war goal in a base slot, gives way to the next
    // row.
    if ((slot != WarSlot && !base) || (slot == WarSlot && !base && !war)) {
        TakeNext(slot);
        return;
    }
    if (base) {
        IdleUpgrade upgrade{};
        if (base->condition == Condition::gatebuilt)
            TrackAchievementUpgrade(IdleUpgrade::Input3Modifier,
                                    world.UpgradeLevel(IdleUpgrade::Input3Modifier, ""));
        else if (base->condition == Condition::areabuilt && !base->target.empty() &&
                 base->target != "Area_Null")
            TrackAchievementAreaUnlock(base->target);
        else if (UpgradeOfCondition(base->condition, upgrade))
            TrackAchievementAreaUpgrade(upgrade, base->target, world.UpgradeLevel(upgrade, base->target));
        return;
    }
    // war cannot be null here: with no base row, the test at the top lets only the war slot pass,
    // and only with a war row.
    if (war->condition == Condition::areabuilt)
        TrackWarAchievementHangarUnlock(war->target);
    else if (war->condition == Condition::warwon)
        TrackWarAchievementWarWon(war->element);
}

void AchievementsManager::UpdateCurrentAchievements() {
    // The war goal keeps slot 3 whatever the display order did to it: the base goals that are not
    // claimed move up in their order, empty base slots follow, and only a claimed or empty war slot
    // is refilled from the war table.
    std::vector<CurrentAchievement> base;
    CurrentAchievement war;
    bool haveWar = false;
    // Works on copies, so the slots can be overwritten below. With slot 0 claimed and B, C and war
    // goal W in the others, base becomes B, C; they move to slots 0 and 1, slot 2 is refilled and
    // W stays in slot 3.
    for (const CurrentAchievement& slot : CurrentAchievements) {
        if (!slot.id.empty() &&
            GetStatus(slot.id, AchievementStatus::Started) == AchievementStatus::ClaimedReward)
            continue;
        if (!haveWar && IsWar(slot.id)) {
            war = slot;
            haveWar = true;
        } else if (!slot.id.empty()) {
            base.push_back(slot);
        }
    }
    // Always leaves exactly three entries: it adds empty goals when there are fewer and drops
    // those beyond the third.
    base.resize(WarSlot);
    for (int slot = 0; slot < SlotCount; ++slot) {
        CurrentAchievement& current = CurrentAchievements[slot];
        current = slot == WarSlot ? war : base[slot];
        // A goal may have moved, so its id is saved under its new slot number before an empty slot
        // is refilled.
        world.SetText(CurrentIdKey + std::to_string(slot), current.id);
        if (current.id.empty() ||
            GetStatus(current.id, AchievementStatus::Started) == AchievementStatus::ClaimedReward)
            TakeNext(slot);
        if (!current.id.empty())
            CheckAchievementStartingProgress(slot);
    }
}

void AchievementsManager::UpdateAchievementSelector() {
    bool waiting = false;
    for (const CurrentAchievement& slot : CurrentAchievements)
        if (const AchievementRow* row = GetAnyAchievement(slot.id))
            waiting = waiting || GetAchievementProgress(slot.id) >= row->amount;
    world.SetAchievementWaiting(waiting);
}

void AchievementsManager::SortCurrentAchievements() {
    // Only the base slots are ordered: the war trackers read slot 3, so the war goal never moves.
    // A rank per slot makes a strict weak order: completed goals by reward and id, then the
    // incomplete ones (equal, so they keep their order), then empty slots.
    const auto rank = [this](const CurrentAchievement& slot) {
        const AchievementRow* row = GetAnyAchievement(slot.id);
        int group = 2;
        if (row)
            group = slot.progress < row->amount ? 1 : 0;
        // The sort is ascending, so the reward is negated: -500 comes before -200, which puts the
        // larger reward first.
        const double reward = group == 0 ? -row->rewardSoftCurrency : 0.0;
        const std::string& id = group == 0 ? slot.id : std::string();
        return std::make_tuple(group, reward, id);
    };
    // Only the array changes here; the new order reaches the save with the next
    // UpdateCurrentAchievements.
    std::stable_sort(
        CurrentAchievements.begin(), CurrentAchievements.begin() + WarSlot,
        [&](const CurrentAchievement& a, const CurrentAchievement& b) { return rank(a) < rank(b); });
}

// Returns slot indexes and moves nothing. With slot 0 unfinished, slots 1 and 2 complete with soft
// rewards 200 and 500, and the war goal complete, the result is 2, 1, 3, 0.
std::vector<int> AchievementsManager::DisplayOrder() const {
    const auto rank = [this](int index) {
        const CurrentAchievement& slot = CurrentAchievements[static_cast<std::size_t>(index)];
        // Used without a null test, since only slots whose id has a row are put into order below.
        const AchievementRow* row = GetAnyAchievement(slot.id);
        const int group = slot.progress < row->amount ? 2 : (index == WarSlot ? 1 : 0);
        return std::make_tuple(group, group == 0 ? -row->rewardSoftCurrency : 0.0,
                               group == 0 ? slot.id : std::string());
    };
    std::vector<int> order;
    for (int index = 0; index < SlotCount; ++index)
        if (GetAnyAchievement(CurrentAchievements[static_cast<std::size_t>(index)].id))
            order.push_back(index);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });
    return order;
}

bool AchievementsManager::ClaimAchievementReward(const std::string& id, glm::vec3 position) {
    const AchievementRow* row = GetAnyAchievement(id);
    const auto slot = std::find_if(CurrentAchievements.begin(), CurrentAchievements.end(),
                                   [&](const CurrentAchievement& each) { return each.id == id; });
    // A second press, a stale card or an unfinished goal pays nothing.
    if (!row || slot == CurrentAchievements.end() || GetAchievementProgress(id) < row->amount ||
        GetStatus(id, AchievementStatus::Started) == AchievementStatus::ClaimedReward)
        return false;
    // Saved before the payment, so that a repeated claim fails the status test above, and before
    // the refill, which recognises the finished slot by this status.
    world.SetNumber(StatusKey + id, static_cast<int>(AchievementStatus::ClaimedReward));
    world.LogClaim(id);
    // Works on a copy because the table row is shared and must keep its values.
    AchievementRow paid = *row;
    if (paid.rewardSoftCurrency <= FloatEpsilon)
        paid.rewardSoftCurrency = 0;
    if (paid.rewardHardCurrency <= FloatEpsilon)
        paid.rewardHardCurrency = 0;
    world.PayReward(paid, position);
    UpdateCurrentAchievements();
    // Comes after the refill, or the goal just claimed would still count as waiting.
    UpdateAchievementSelector();
    return true;
}

// The slot must hold a goal, as its id is part of the save key; the trackers make sure of it by
// finding the row first.
void AchievementsManager::SetProgress(int slot, int progress) {
    CurrentAchievement& current = CurrentAchievements[slot];
    world.SetNumber(ProgressKey + current.id, progress);
    current.progress = progress;
}

void AchievementsManager::TrackAchievementAreaUnlock(const std::string& area) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        const AchievementRow* row = GetAchievement(CurrentAchievements[slot].id);
        // The event alone is not enough: the world must confirm the area, since the check on
        // loading also calls this for areas still locked.
        if (row && row->condition == Condition::areabuilt && row->target == area && world.AreaUnlocked(area))
            SetProgress(slot, 1);
    }
    UpdateAchievementSelector();
}

void AchievementsManager::TrackAchievementUpgrade(IdleUpgrade upgrade, int) {
    if (upgrade == IdleUpgrade::Input3Modifier) {
        // Levels start at 0 and the first gate counts as one. For "Gate_03", level 2 gives 3 gates
        // and completes the goal; level 1 gives 2 and sets it to 0.
        const int gates = world.UpgradeLevel(IdleUpgrade::Input3Modifier, "") + 1;
        for (int slot = 0; slot < SlotCount; ++slot) {
            const AchievementRow* row = GetAchievement(CurrentAchievements[slot].id);
            if (row && row->condition == Condition::gatebuilt)
                SetProgress(slot, gates >= GateNumber(row->target) ? 1 : 0);
        }
    }
    UpdateAchievementSelector();
}

void AchievementsManager::TrackAchievementAreaUpgrade(IdleUpgrade upgrade, const std::string& area, int) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        const AchievementRow* row = GetAchievement(CurrentAchievements[slot].id);
        IdleUpgrade measured{};
        if (row && row->target == area && UpgradeOfCondition(row->condition, measured) && measured == upgrade)
            SetProgress(slot, world.UpgradeLevel(upgrade, area) + 1);
    }
    UpdateAchievementSelector();
}

void AchievementsManager::TrackStatSoldierGraduated(int count) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        const AchievementRow* row = GetAchievement(CurrentAchievements[slot].id);
        if (!row || row->element != "soldierclass_all")
            continue;
        // Added in 64 bits so the sum cannot overflow before it is limited: 2147483640 plus 20 is
        // stored as 2147483647. A negative count adds nothing, so progress never falls.
        const std::int64_t stored = GetAchievementProgress(row->id);
        const std::int64_t sum = std::clamp<std::int64_t>(stored + std::max(count, 0), stored,
                                                          std::numeric_limits<std::int32_t>::max());
        SetProgress(slot, static_cast<int>(sum));
    }
    UpdateAchievementSelector();
}

// No goal counts trained soldiers, so only the waiting flag is refreshed.
void AchievementsManager::TrackStatSoldierTrained(const std::string&) { UpdateAchievementSelector(); }

void AchievementsManager::TrackWarAchievementHangarUnlock(const std::string& aircraft) {
    const AchievementRow* row = GetWarAchievement(CurrentAchievements[WarSlot].id);
    // Also called on loading with the row's own aircraft, so a hangar opened before the goal was
    // taken still completes it.
    if (row && row->condition == Condition::areabuilt && row->target == aircraft &&
        world.HangarUnlocked(aircraft))
        SetProgress(WarSlot, 1);
    UpdateAchievementSelector();
}

void AchievementsManager::TrackWarAchievementAircraftBuilt(const std::string& aircraft) {
    const AchievementRow* row = GetWarAchievement(CurrentAchievements[WarSlot].id);
    if (row && row->condition == Condition::aircraftComplete && row->target == aircraft)
        SetProgress(WarSlot, CurrentAchievements[WarSlot].progress + 1);
    UpdateAchievementSelector();
}

void AchievementsManager::TrackWarAchievementBattlesWon() {
    const AchievementRow* row = GetWarAchievement(CurrentAchievements[WarSlot].id);
    // Battles are counted the same way: one per event, and only while such a goal holds the war
    // slot.
    if (row && row->condition == Condition::battleswon)
        SetProgress(WarSlot, CurrentAchievements[WarSlot].progress + 1);
    UpdateAchievementSelector();
}

// Only the row's own war counts: another war won leaves the goal as it is.
void AchievementsManager::TrackWarAchievementWarWon(const std::string& warId) {
    const AchievementRow* row = GetWarAchievement(CurrentAchievements[WarSlot].id);
    // The war id is in element, not in target. The world must confirm the win, because the check
    // on loading calls this for wars not yet won.
    if (row && row->condition == Condition::warwon && row->element == warId && world.WarCompleted(warId))
        SetProgress(WarSlot, 1);
    UpdateAchievementSelector();
}

} // namespace Game
