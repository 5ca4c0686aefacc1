/*
 * Shows the manager's current goals as cards and lets the player claim the finished ones. Setup
 * and each opening of the menu add cards until there are as many as filled slots, then refill them
 * from the manager. A claim starts in the card's TriggerBuy and reaches the menu's BuyPressed,
 * which claims the reward, takes the card out of upgradeCells and fills the gap after a delay. A
 * claimed card is held in upgradeCellsToDestroy until its own timer or Close destroys it,
 * whichever comes first.
 */
#include "game/achievements/AchievementsMenu.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/achievements/AchievementsController.h"
#include "game/menus/MenuText.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/widgets/buttons/TorvaneButton.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <algorithm>

VANTREL_REGISTER(Game::AchievementsCell)
VANTREL_REGISTER(Game::AchievementsMenu)

namespace Game {

namespace {
constexpr const char* Sheet = "achievements";
}

void AchievementsCell::Describe(Engine::TypeBuilder<AchievementsCell>& type) {
    type.Field("progressText", &AchievementsCell::progressText)
        .Field("claimText", &AchievementsCell::claimText)
        .Field("rewardText", &AchievementsCell::rewardText)
        .Field("progressSliderImage", &AchievementsCell::progressSliderImage)
        .Field("achievementFinished", &AchievementsCell::achievementFinished);
}

void AchievementsCell::OnInstantiate() {
    UpgradeCell::OnInstantiate();
    // A card that has no menu yet looks for one among its parents.
    if (!gameMenu)
        gameMenu = Engine::Ref<GameMenu>(GetSceneObject().GetComponentInParent<AchievementsMenu>(true));
    canHoldBuy = false;
    FindAnimator();
    SetAnimatorBool("Spawn", true);
}

// The animator's "Interactable" flag is more than looks: TriggerBuy reads it back to decide
// whether a tap may claim, so the two must be set together.
void AchievementsCell::SetClaimable(bool claimable) {
    SetInteractable(claimable);
    SetAnimatorBool("Interactable", claimable);
}

void AchievementsCell::AchievementComplete() {
    SetAnimatorBool("Completed", true);
    SetClaimable(true);
}

void AchievementsCell::TriggerBuy() {
    // An unfinished goal fails the second test, and a card already on its way out fails the first.
    if (claimed || !AnimatorBool("Interactable"))
        return;
    // Set before the base call, so that a second tap during the 1.2 seconds the card still exists
    // cannot claim again.
    claimed = true;
    UpgradeCell::TriggerBuy();
    // The card's way out: the button shows it was claimed, the card folds, then it goes.
    SetAnimatorBool("Claimed", true);
    // Close may destroy the card before either delay is over, so the callbacks keep a Ref and look
    // the card up when they run instead of holding a plain pointer.
    const Engine::Ref<AchievementsCell> self(*this);
    CallLater(0.2, [self] {
        if (AchievementsCell* live = self.Get())
            live->SetAnimatorBool("Spawn", false);
    });
    CallLater(1.2, [self] {
        if (AchievementsCell* live = self.Get())
            live->App().Destroy(live->GetSceneObject());
    });
}

void AchievementsMenu::Describe(Engine::TypeBuilder<AchievementsMenu>& type) {
    type.Field("achievementsCompleteText", &AchievementsMenu::achievementsCompleteText)
        .Field("achievementsCompleteTransform", &AchievementsMenu::achievementsCompleteTransform)
        .Field("achievementSpawnRate", &AchievementsMenu::achievementSpawnRate);
}

AchievementsManager* AchievementsMenu::Achievements() const {
    AchievementsController* live = controller.Get();
    return live ? live->Manager() : nullptr;
}

// Counts the slots whose id is not empty: ids "a", "b", "" and "d" give 3. Without a manager the
// answer is 0, so AddMissingCells then adds nothing.
int AchievementsMenu::FilledSlots() const {
    const AchievementsManager* manager = Achievements();
    if (!manager)
        return 0;
    return static_cast<int>(std::count_if(manager->CurrentAchievements.begin(),
                                          manager->CurrentAchievements.end(),
                                          [](const CurrentAchievement& slot) { return !slot.id.empty(); }));
}

void AchievementsMenu::Setup(Template::IdleTemplateGameManager& manager) {
    GameMenu::Setup(manager);
    // Comes before AddMissingCells, which counts the slots through this controller.
    controller = Engine::Ref<AchievementsController>(manager.AchievementsManager<AchievementsController>());
    upgradeCellsToDestroy.clear();
    AddMissingCells();
    UpdateCells();
}

void AchievementsMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    if (titleText)
        titleText->SetText(Localise("title", Sheet));
    if (descriptionText)
        descriptionText->SetText(Localise("subtitle", Sheet));
    // Tries again when Setup got no controller; without one the menu would count no slots and make
    // no cards.
    if (!controller && HasGameManager())
        controller =
            Engine::Ref<AchievementsController>(GameManager().AchievementsManager<AchievementsController>());
    AddMissingCells();
    UpdateCells();
}

// A used-up table empties its slot for good, so the cards follow the slots that hold an achievement
// rather than the count of four.
void AchievementsMenu::AddMissingCells() {
    // Only adds cards, never removes any. The loop relies on CreateCell making upgradeCells longer
    // with each call.
    while (static_cast<int>(upgradeCells.size()) < FilledSlots())
        CreateCell();
}

void AchievementsMenu::UpdateCells() {
    GameMenu::UpdateCells();
    // Sorted before the loop, so that each card reads the order as it stands after the sort.
    if (AchievementsManager* manager = Achievements())
        manager->SortCurrentAchievements();
    for (std::size_t i = 0; i < upgradeCells.size(); ++i)
        if (UpgradeCell* cell = upgradeCells[i].Get())
            UpdateCell(*cell, static_cast<int>(i));
    if (Engine::SceneObject* done = achievementsCompleteTransform.Get()) {
        // Cards folding away do not count here, because BuyPressed has already taken them out of
        // upgradeCells.
        done->SetActive(upgradeCells.empty());
        if (upgradeCells.empty() && achievementsCompleteText)
            achievementsCompleteText->SetText(Localise("all_claimed", Sheet));
    }
}

void AchievementsMenu::UpdateCell(UpgradeCell& cell, int index) {
    AchievementsManager* manager = Achievements();
    auto* card = dynamic_cast<AchievementsCell*>(&cell);
    if (!manager || !card)
        return;
    // Card i shows the i-th goal in display order; the war goal keeps slot 3 whatever the cards show.
    const std::vector<int> order = manager->DisplayOrder();
    // A card with no goal at its index is left as it was.
    if (index < 0 || index >= static_cast<int>(order.size()))
        return;
    const CurrentAchievement& slot = manager->CurrentAchievements[static_cast<std::size_t>(order[index])];
    const AchievementRow* row = manager->GetAnyAchievement(slot.id);
    if (!row)
        return;
    // BuyPressed claims by this id. It is rewritten on each refresh because sorting can give the
    // card at this index another goal.
    card->id = slot.id;
    if (card->titleText)
        card->titleText->SetText(Localise(slot.id + "_title", Sheet));
    if (card->desciptionText)
        card->desciptionText->SetText(
            MenuText::Fill(Localise(slot.id + "_description", Sheet), {std::to_string(row->amount)}));
    const int start = slot.startingProgress;
    // Progress counts from where the goal began. Start 10, amount 50 and progress 30 give 20 out
    // of 40 and a bar at 0.5; progress 70 is held at 50 and gives 40 out of 40. The inner min
    // keeps the lower bound from passing the upper one, which std::clamp requires.
    const int shown = std::clamp(slot.progress, std::min(start, row->amount), row->amount);
    if (card->progressText)
        card->progressText->SetText(Torvane::Ui::UiManager::ShortValue(shown - start, "0") + "/" +
                                    Torvane::Ui::UiManager::ShortValue(row->amount - start, "0"));
    // A goal whose amount is not above its start has no distance to cover, so the bar is full and
    // the division by zero or less is avoided.
    if (Torvane::Ui::TorvaneImage* bar = card->progressSliderImage.Get())
        bar->SetFillAmount(row->amount > start
                               ? static_cast<float>(shown - start) / static_cast<float>(row->amount - start)
                               : 1.0f);
    // Judged on the slot's own progress, not on the clamped value: with start 60, amount 50 and
    // progress 20, shown is 50 although the goal is not reached.
    const bool complete = slot.progress >= row->amount;
    card->SetClaimable(complete);
    if (complete && !card->achievementFinished)
        card->AchievementComplete();
    if (card->rewardText) {
        // Soft currency wins when a row has both rewards; a row with neither shows a hard currency
        // amount of 0.
        const bool soft = row->rewardSoftCurrency > 0;
        const std::string amount = Torvane::Ui::UiManager::ShortValue(
            soft ? row->rewardSoftCurrency : row->rewardHardCurrency, "0.##");
        card->rewardText->SetText(
            MenuText::Fill(Localise(soft ? "reward_sc" : "reward_hc", Sheet), {amount}));
    }
    if (card->claimText)
        card->claimText->SetText(Localise("claim", Sheet));
}

bool AchievementsMenu::BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade) {
    AchievementsManager* manager = Achievements();
    if (!manager)
        return false;
    manager->ClaimAchievementReward(cell.id, {position.x, position.y, 0});
    if (auto* card = dynamic_cast<AchievementsCell*>(&cell))
        card->SetClaimable(false);
    // The card leaves the list before UpdateCells runs. Still in it, the folding card would be
    // given the next goal's id and texts and could be made claimable again. The Ref is copied
    // before the erase, which invalidates the iterator.
    const auto found =
        std::find_if(upgradeCells.begin(), upgradeCells.end(),
                     [&](const Engine::Ref<UpgradeCell>& each) { return each.Get() == &cell; });
    if (found != upgradeCells.end()) {
        upgradeCellsToDestroy.push_back(*found);
        upgradeCells.erase(found);
    }
    UpdateCells();
    const Engine::Ref<AchievementsMenu> self(*this);
    // At the default 0.5 seconds the new card arrives while the claimed one, folding since 0.2 and
    // destroyed at 1.2, is still there.
    CallLater(achievementSpawnRate, [self] {
        if (AchievementsMenu* live = self.Get()) {
            live->AddMissingCells();
            live->UpdateCells();
        }
    });
    return GameMenu::BuyPressed(cell, position, upgrade);
}

// The argument is ignored and the base is told false. Claimed cards that their own timer has
// already destroyed give null here and are skipped.
void AchievementsMenu::Close(bool) {
    GameMenu::Close(false);
    for (auto it = upgradeCellsToDestroy.rbegin(); it != upgradeCellsToDestroy.rend(); ++it)
        if (UpgradeCell* cell = it->Get())
            App().Destroy(cell->GetSceneObject());
    upgradeCellsToDestroy.clear();
}

} // namespace Game
