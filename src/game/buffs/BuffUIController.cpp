/*
 * Copies the game manager's two chest-buff slots onto two HUD icons and keeps the visible ones
 * stacked. ShowSlots runs in Setup and again on each DailyBuffHasChanged event, and hands each
 * timed buff to Show. An icon whose time is up calls Hide, which empties its slot. Show and Hide
 * only raise refreshPositions; Update then slides the icons, frame by frame, until none is moving.
 */
#include "game/buffs/BuffUIController.h"

#include "data/rows/DailyRVData.h"
#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "game/buffs/BuffPowerUp.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/MetaDataStorageIdleDailyReward.h"

VANTREL_REGISTER(Game::BuffUIController)

namespace Game {

namespace {

/// A chest reward that pays currency when drawn is no timed buff and shows no icon.
bool PaysCurrency(const Template::MetaDataStorageIdleDailyReward& row) {
    // A row for which GetType1Identifier returns false counts as a timed buff.
    std::string identifier;
    return row.GetType1Identifier(identifier) && identifier == "currency";
}

} // namespace

void BuffUIController::Describe(Engine::TypeBuilder<BuffUIController>& type) {
    type.Field("buff1", &BuffUIController::buff1)
        .Field("buff2", &BuffUIController::buff2)
        .Field("data", &BuffUIController::data);
}

BuffPowerUp* BuffUIController::Buff1() const { return buff1.Get(); }
BuffPowerUp* BuffUIController::Buff2() const { return buff2.Get(); }

void BuffUIController::Setup(Template::IdleTemplateGameManager& manager) {
    // The flag is set only once the subscription exists, so with daily rewards off a later call
    // goes through the steps below again.
    if (gameManager == &manager && subscribed)
        return; // the scan of a second scene: set up once
    gameManager = &manager;
    if (!pictures && !data.empty())
        pictures = App().GetResources().Load<Torvane::DailyRVData>(data);
    // The icons get their controller before ShowSlots, because Activate reads the clock through
    // it.
    for (BuffPowerUp* icon : {buff1.Get(), buff2.Get()})
        if (icon)
            icon->Setup(*this);
    SetEnabled(true);
    if (!manager.UsingDailyRewards())
        return;
    ShowSlots();
    buffSubscription = manager.DailyBuffHasChanged.Subscribe(Token(), [this] { ShowSlots(); });
    subscribed = true;
}

void BuffUIController::ShowSlots() {
    Template::IdleTemplateGameManager* manager = gameManager;
    if (!manager)
        return;
    for (int slot = 1; slot <= 2; ++slot) {
        BuffPowerUp* icon = (slot == 1 ? buff1 : buff2).Get();
        const int start = slot == 1 ? manager->ChestBuff1StartEpoch() : manager->ChestBuff2StartEpoch();
        // A start of 0 marks an empty slot, as DeactivatePowerUp leaves it. Such a slot is passed
        // over, not hidden: taking an icon down is the job of Hide.
        if (!icon || start == 0)
            continue;
        const std::string id = slot == 1 ? manager->ChestBuff1() : manager->ChestBuff2();
        const Template::MetaDataStorageIdleDailyReward* row = manager->GetDailyRewardWithID(id);
        // A slot whose row is gone has no duration to show; the economy frees such slots at start-up.
        if (!row || PaysCurrency(*row))
            continue;
        if (pictures)
            icon->SetIcon(pictures->GetRewardSprite(id));
        // The time left is counted from the slot's own start, so showing a running buff again does
        // not restart its countdown.
        Show(*icon, start, row->duration);
    }
}

void BuffUIController::Show(BuffPowerUp& icon, int startEpoch, float duration) {
    if (!icon.Visible() && !icon.Animating) {
        // A newly shown icon goes on top of the stack: it starts where the top one is.
        if (Engine::RectTransform* rect = icon.Container())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
    }
    icon.Activate(duration, startEpoch);
    icon.SetVisible(true);
    refreshPositions = true;
}

void BuffUIController::Hide(BuffPowerUp& icon) {
    DeactivatePowerUp(icon);
    icon.SetVisible(false);
    refreshPositions = true;
}

// Any icon other than buff1 is taken to be the second slot's. The id and the start epoch are
// cleared together, so that ShowSlots finds the slot empty.
void BuffUIController::DeactivatePowerUp(BuffPowerUp& icon) {
    Template::IdleTemplateGameManager* manager = gameManager;
    if (!manager)
        return;
    if (&icon == buff1.Get()) {
        manager->SetChestBuff1("");
        manager->SetChestBuff1StartEpoch(0);
    } else {
        manager->SetChestBuff2("");
        manager->SetChestBuff2StartEpoch(0);
    }
}

void BuffUIController::Update() {
    // During the tutorial the flag stays raised, so the icons move into place once it is over.
    if (!refreshPositions || (gameManager && gameManager->TutorialRunning()))
        return;
    // Unscaled time keeps the slide at its own speed whatever the game's time scale is.
    refreshPositions = RefreshPositions(static_cast<float>(App().GetTime().unscaledDeltaTime));
}

bool BuffUIController::RefreshPositions(float deltaTime) {
    // The second slot's icon, when it shows, is on top and the first below it.
    BuffPowerUp* order[2] = {buff2.Get(), buff1.Get()};
    bool moving = false;
    float y = 0;
    for (BuffPowerUp* icon : order) {
        if (!icon || !icon->Visible())
            continue;
        Engine::RectTransform* rect = icon->Container();
        if (!rect)
            continue;
        // SlideTo stands left of the || on purpose: the other way round, one moving icon would
        // keep the next from being moved in that frame.
        moving = icon->SlideTo({rect->AnchoredPosition().x, y}, deltaTime) || moving;
        // With icons 100 high, the second slot's goes to 0 and the first's to -100; when the
        // second is hidden it takes no room and the first goes to 0.
        y -= rect->GetRect().height;
    }
    return moving;
}

void BuffUIController::OnDestroyed() {
    // Without daily rewards there was no subscription, so there is nothing to undo.
    if (subscribed && gameManager)
        gameManager->DailyBuffHasChanged.Unsubscribe(buffSubscription);
    subscribed = false;
    Component::OnDestroyed();
}

} // namespace Game
