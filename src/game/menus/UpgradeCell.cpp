/*
 * Turns presses on a row's button into purchases, and a row state into widgets and animator flags.
 * A press enters through OnPressStarted, and PressTrigger decides between BuySucceeded and
 * BuyFailed, at once for rows that hold to buy and otherwise from PressEnded. BuySucceeded then
 * drives both the sound and TriggerBuy, which passes the purchase to the menu. OnInstantiate must
 * have run before presses have any effect, since it makes these connections; OnCleared undoes them
 * when a list recycles the row.
 */
#include "game/menus/UpgradeCell.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/audio/SoundAsset.h"
#include "engine/content/Instantiate.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/menus/GameMenu.h"
#include "services/audio/SoundManager.h"
#include "ui/widgets/buttons/TorvaneButton.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <glm/common.hpp>

VANTREL_REGISTER(Game::UpgradeCell)
VANTREL_REGISTER(Game::GateCell)
VANTREL_ENUM(Game::UpgradeCell::UpgradeState, locked, upgradeable, cantafford, maxedOut)

namespace Game {

void UpgradeCell::Describe(Engine::TypeBuilder<UpgradeCell>& type) {
    type.Field("id", &UpgradeCell::id)
        .Field("animator", &UpgradeCell::animator)
        .Field("titleText", &UpgradeCell::titleText)
        .Field("desciptionText", &UpgradeCell::desciptionText)
        .Field("costText", &UpgradeCell::costText)
        .Field("levelText", &UpgradeCell::levelText)
        .Field("icon", &UpgradeCell::icon)
        .Field("iconBacking", &UpgradeCell::iconBacking)
        .Field("levelIcon", &UpgradeCell::levelIcon)
        .Field("locked", &UpgradeCell::locked)
        .Field("unlocked", &UpgradeCell::unlocked)
        .Field("upgradable", &UpgradeCell::upgradable)
        .Field("maxedOut", &UpgradeCell::maxedOut)
        .Field("buyButton", &UpgradeCell::buyButton)
        .Field("badge", &UpgradeCell::badge)
        .Field("badgeText", &UpgradeCell::badgeText)
        .Field("lockedText", &UpgradeCell::lockedText)
        .Field("canHoldBuy", &UpgradeCell::canHoldBuy)
        .Field("buySound", &UpgradeCell::buySound)
        .Field("buyFailedSound", &UpgradeCell::buyFailedSound)
        .Field("maxBuyFrequency", &UpgradeCell::maxBuyFrequency)
        .Field("minBuyFailedFrequency", &UpgradeCell::minBuyFailedFrequency);
}

// The sound manager has to exist by the time the row is created, or the row stays silent.
// OnCleared does not remove these two subscriptions, so they outlive recycling and are made here
// just once.
void UpgradeCell::OnCreated() {
    if (!Torvane::AudioManagement::SoundManager::instance())
        return;
    if (buySound)
        BuySucceeded.Subscribe(Token(), [this] { OnBuySucceeded(); });
    if (buyFailedSound)
        BuyFailed.Subscribe(Token(), [this] { OnBuyFailed(); });
}

void UpgradeCell::OnDisabled() {
    // A row hidden in the middle of a press (its menu slid away) ends the press.
    if (pressing)
        PressEnded(false);
}

// Stores what the row acts on but does not connect the button; that is left to OnInstantiate.
void UpgradeCell::Setup(GameMenu& menu, const std::string& itemId, Template::IdleUpgrade upgrade,
                        bool showLevel, bool holdToBuy) {
    (void)showLevel;
    gameMenu = Engine::Ref<GameMenu>(&menu);
    id = itemId;
    idleUpgrade = upgrade;
    canHoldBuy = holdToBuy;
    FindAnimator();
}

GameMenu* UpgradeCell::GetGameMenu() const { return gameMenu.Get(); }
Template::IdleUpgrade UpgradeCell::Upgrade() const { return idleUpgrade; }

void UpgradeCell::FindAnimator() {
    if (!animator)
        animator =
            Engine::Ref<Engine::Animator>(GetSceneObject().GetComponentInChildren<Engine::Animator>(true));
    if (Engine::Animator* live = animator.Get())
        live->SetKeepStateOnDisable(false);
}

void UpgradeCell::OnInstantiate() {
    // Running twice without a clear would subscribe TriggerBuy twice and buy two times per press,
    // so the earlier connections are dropped first.
    if (instantiated)
        OnCleared();
    scrollRect =
        Engine::Ref<Engine::ScrollRect>(GetSceneObject().GetComponentInParent<Engine::ScrollRect>(true));
    scrollList = Engine::Ref<Engine::RecyclingList>(
        GetSceneObject().GetComponentInParent<Engine::RecyclingList>(true));
    if (Torvane::Ui::TorvaneButton* button = buyButton.Get())
        pressStartedSubscription =
            button->PressHasStarted.Subscribe(Token(), [this](bool valid) { OnPressStarted(valid); });
    triggerBuySubscription = BuySucceeded.Subscribe(Token(), [this] { TriggerBuy(); });
    instantiated = true;
}

void UpgradeCell::OnCleared() {
    BuySucceeded.Unsubscribe(triggerBuySubscription);
    if (Torvane::Ui::TorvaneButton* button = buyButton.Get())
        button->PressHasStarted.Unsubscribe(pressStartedSubscription);
    scrollRect = {};
    scrollList = {};
    instantiated = false;
}

// The first index after the row is handed out also does its setup, and later indexes only refresh
// the content. The menu is looked up from the parents before UpdateCell needs it.
void UpgradeCell::ScrollCellIndex(int value) {
    if (!initialised) {
        canHoldBuy = false;
        OnInstantiate();
        gameMenu = Engine::Ref<GameMenu>(GetSceneObject().GetComponentInParent<GameMenu>(true));
        FindAnimator();
        initialised = true;
    }
    index = value;
    if (GameMenu* menu = gameMenu.Get())
        menu->UpdateCell(*this, value);
}

void UpgradeCell::CellCleared() {
    // Makes the next ScrollCellIndex look up the list, scroll area and menu again, as the row may
    // by then sit under other parents.
    initialised = false;
    if (Torvane::Ui::TorvaneButton* button = buyButton.Get())
        button->onClick.Clear();
    OnCleared();
}

void UpgradeCell::SetState(UpgradeState value) {
    state = value;
    UpdateState();
}

// Maps the state to the widgets. An unaffordable row, for example, shows the upgradable part with
// the button off and all three animator flags false, while a maxed out row differs from it only in
// "Complete".
void UpgradeCell::UpdateState() {
    ShowObject(locked, state == UpgradeState::locked);
    ShowObject(upgradable, state != UpgradeState::locked);
    SetInteractable(state == UpgradeState::upgradeable);
    SetAnimatorBool("Interactable", state == UpgradeState::upgradeable);
    SetAnimatorBool("Complete", state == UpgradeState::maxedOut);
    SetAnimatorBool("Locked", state == UpgradeState::locked);
}

void UpgradeCell::ShowStateCompletingOnce() {
    switch (state) {
    case UpgradeState::locked:
        ShowObject(locked, true);
        SetInteractable(false);
        ShowObject(upgradable, false);
        SetAnimatorBool("Locked", true);
        SetAnimatorBool("Interactable", false);
        SetAnimatorBool("Complete", false);
        break;
    case UpgradeState::upgradeable:
    case UpgradeState::cantafford:
        ShowObject(locked, false);
        ShowObject(upgradable, true);
        SetInteractable(state == UpgradeState::upgradeable);
        SetAnimatorBool("Interactable", state == UpgradeState::upgradeable);
        SetAnimatorBool("Complete", false);
        SetAnimatorBool("Locked", false);
        break;
    case UpgradeState::maxedOut:
        ShowObject(locked, false);
        ShowObject(upgradable, true);
        SetInteractable(false);
        // A trigger instead of the bool used by UpdateState, and it is set again on every call in
        // this state, so a caller that refreshes often should call this only when the state
        // changes.
        SetAnimatorTrigger("Complete");
        SetAnimatorBool("Locked", false);
        break;
    }
}

// The press ends here, whatever the finger does next: a held row stops buying and no longer looks
// pressed, and lifting the finger later buys nothing.
void UpgradeCell::OnPointerUp() {
    if (pressing)
        PressEnded(false);
    SetAnimatorBool("Pressed", false);
    Torvane::Ui::TorvaneButton* button = buyButton.Get();
    if (!button)
        return;
    if (button->IsHeld())
        button->Release();
    else // still inside the button's own press, which goes on once this returns
        StartRoutine(ReleaseButtonNextFrame());
}

// Asks for the button again after the wait, because within that frame it may have been destroyed
// or released by the finger.
Engine::Routine UpgradeCell::ReleaseButtonNextFrame() {
    co_await Engine::NextFrame();
    if (Torvane::Ui::TorvaneButton* button = buyButton.Get(); button && button->IsHeld())
        button->Release();
}

void UpgradeCell::TriggerBuy() {
    // The animator flag is a real gate here, not just a look: without a live animator AnimatorBool
    // returns false and the menu is not told of a purchase.
    if (!AnimatorBool("Interactable"))
        return;
    if (GameMenu* menu = gameMenu.Get())
        menu->BuyPressed(*this, ButtonPosition(), idleUpgrade);
    SetAnimatorTrigger("Bought");
}

void UpgradeCell::OnPressStarted(bool startedValid) {
    Torvane::Ui::TorvaneButton* button = buyButton.Get();
    if (!button)
        return;
    // Ends a press that never reported its end, so that its handlers are removed before their ids
    // are overwritten below.
    if (pressing)
        PressEnded(false);
    pressing = true;
    // Remembered for the release, where PressEnded uses it to choose between CannotAfford and a
    // purchase.
    couldAfford = Affordable();
    pressStartedValid = startedValid;
    endSubscription = button->PressHasEnded.Subscribe(Token(), [this](bool valid) { PressEnded(valid); });
    // Keeps a finger that drifts during the press from scrolling the list away under it.
    SetScrollingEnabled(false);
    if (canHoldBuy) {
        repeatSubscription =
            button->PressHasRepeated.Subscribe(Token(), [this](bool valid) { PressTrigger(valid); });
        PressTrigger(startedValid);
        // BuySucceeded runs its handlers inside PressTrigger, and the menu may call OnPointerUp or
        // hide the row from there. Either one clears pressing, and the click animation must then
        // not start.
        if (!pressing)
            return; // the purchase itself ended the press
    }
    if (startedValid && animator && AnimatorBool("Interactable"))
        SetAnimatorTrigger("Click");
}

// Affordability is asked anew for each repeat, so a held row that buys three times and then runs
// out of money gets BuyFailed on the fourth.
void UpgradeCell::PressTrigger(bool valid) {
    if (valid && Affordable())
        BuySucceeded.Invoke();
    else
        BuyFailed.Invoke();
}

void UpgradeCell::PressEnded(bool endedValid) {
    if (!pressing)
        return;
    // Cleared before anything else, since the purchase below can lead back into this method
    // through OnPointerUp or OnDisabled; the nested call then returns at the check above.
    pressing = false;
    if (Torvane::Ui::TorvaneButton* button = buyButton.Get()) {
        button->PressHasRepeated.Unsubscribe(repeatSubscription);
        button->PressHasEnded.Unsubscribe(endSubscription);
    }
    SetScrollingEnabled(true);
    // Only a valid release acts. A row that holds to buy already bought at the press, so it buys
    // nothing more here.
    if (endedValid) {
        if (!couldAfford)
            CannotAfford();
        else if (!canHoldBuy)
            PressTrigger(true);
    }
    if (pressStartedValid && animator)
        SetAnimatorBool("Pressed", false);
}

void UpgradeCell::SetScrollingEnabled(bool enabled) const {
    if (Engine::ScrollRect* scroll = scrollRect.Get())
        scroll->SetEnabled(enabled);
    if (Engine::RecyclingList* list = scrollList.Get())
        list->SetEnabled(enabled);
}

void UpgradeCell::OnBuySucceeded() {
    const double now = App().GetTime().unscaledTime;
    float pitch = 1;
    if (now < lastBuyTime + maxBuyFrequency) {
        // The pitch climbs with quick purchases. The first plays at 1, the second still uses step
        // 0, and step 5 gives 5/25 = 0.2 and so 1.02; from step 25 on it stays at 1.1. A pause of
        // maxBuyFrequency or longer starts over.
        pitch = glm::mix(1.0f, 1.1f, glm::clamp(static_cast<float>(currentPitchStep) / 25.0f, 0.0f, 1.0f));
        ++currentPitchStep;
    } else {
        currentPitchStep = 0;
    }
    lastBuyTime = now;
    if (Torvane::AudioManagement::SoundManager* sounds = Torvane::AudioManagement::SoundManager::instance())
        sounds->PlayPoolableSound(buySound.Get(), Torvane::AudioManagement::SoundManager::MixerGroup::UiSfx,
                                  pitch);
}

void UpgradeCell::OnBuyFailed() {
    const double now = App().GetTime().unscaledTime;
    if (now > lastBuyFailedTime + minBuyFailedFrequency)
        if (Torvane::AudioManagement::SoundManager* sounds =
                Torvane::AudioManagement::SoundManager::instance())
            sounds->PlaySingleSound(buyFailedSound.Get(), false,
                                    Torvane::AudioManagement::SoundManager::MixerGroup::UiSfx, 1);
    // Stored for silent failures too. With the default 0.3 s, failures arriving every 0.2 s sound
    // only once, until a longer pause occurs.
    lastBuyFailedTime = now;
}

void UpgradeCell::SetInteractable(bool value) {
    if (Torvane::Ui::TorvaneButton* button = buyButton.Get())
        button->SetInteractable(value);
}

void UpgradeCell::SetAnimatorBool(const char* name, bool value) const {
    if (Engine::Animator* live = animator.Get())
        live->SetBool(name, value);
}

void UpgradeCell::SetAnimatorTrigger(const char* name) const {
    if (Engine::Animator* live = animator.Get())
        live->SetTrigger(name);
}

bool UpgradeCell::AnimatorBool(const char* name) const {
    const Engine::Animator* live = animator.Get();
    return live && live->GetBool(name);
}

void UpgradeCell::ShowObject(const Engine::Ref<Engine::SceneObject>& object, bool shown) const {
    if (Engine::SceneObject* live = object.Get())
        live->SetActive(shown);
}

glm::vec2 UpgradeCell::ButtonPosition() const {
    // A row without a button reports its own position instead. The depth is dropped.
    const Engine::Transform& transform = buyButton ? buyButton->GetTransform() : GetTransform();
    const glm::vec3 position = transform.Position();
    return {position.x, position.y};
}

} // namespace Game
