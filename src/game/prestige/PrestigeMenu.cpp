/*
 * Runs the restart from its menu and then announces it in a toast. OnBuy restarts the base,
 * subscribes to the controller's transition event and closes the menu; OnTransitionDone drops that
 * subscription and opens the toast. The waiting flag spans the two, so one restart leads to one
 * toast. Both menus refill their changing texts each time they are enabled, so they show the
 * values of that moment.
 */
#include "game/prestige/PrestigeMenu.h"

#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/GameMenuKeys.h"
#include "game/menus/MenuText.h"
#include "game/menus/TopPanelColourChanger.h"
#include "game/prestige/PrestigeCell.h"
#include "game/war/WarManager.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"
#include "ui/widgets/buttons/TorvaneButton.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <cmath>

VANTREL_REGISTER(Game::PrestigeMenu)
VANTREL_REGISTER(Game::PrestigeToast)

namespace Game {

namespace {

constexpr const char* Sheet = "worlds";

using MenuText::SetText;

// Each of the three panel parts is optional and is coloured on its own, so a menu without a notch
// still gets the rest.
void TintTopPanel(GameMenu& menu) {
    if (TopPanelColourChanger* changer = menu.topPanelColourChanger.Get())
        changer->ChangeColour(menu.topPanelColour);
    if (Torvane::Ui::TorvaneImage* image = menu.topPanelImage.Get())
        image->SetColour(menu.topPanelColour);
    if (Torvane::Ui::TorvaneImage* notch = menu.topPanelNotchImage.Get())
        notch->SetColour(menu.topPanelColour);
}

} // namespace

void PrestigeMenu::Describe(Engine::TypeBuilder<PrestigeMenu>& type) {
    type.Field("rewardText", &PrestigeMenu::rewardText)
        .Field("currentBonusText", &PrestigeMenu::currentBonusText)
        .Field("bodyText", &PrestigeMenu::bodyText)
        .Field("buttonText", &PrestigeMenu::buttonText)
        .Field("prestigeButton", &PrestigeMenu::prestigeButton)
        .Field("cells", &PrestigeMenu::cells);
}

void PrestigeMenu::Setup(Template::IdleTemplateGameManager& gameManager) {
    GameMenu::Setup(gameManager);
    SetText(titleText, Localise("menu_title", Sheet));
    SetText(descriptionText, Localise("menu_tagline", Sheet));
    SetText(currentBonusText, Localise("menu_bonus", Sheet));
    SetText(bodyText, Localise("menu_body", Sheet));
    SetText(buttonText, Localise("menu_button", Sheet));
    if (Torvane::Ui::TorvaneButton* button = prestigeButton.Get())
        button->onClick.Subscribe(Token(), [this] { OnBuy(); });
}

std::string PrestigeMenu::RewardText(const std::string& bonusPrefix, double multiplier) {
    // A factor of 1.25 with the prefix "$" gives "$+25%". Rounding comes after the scaling, so a
    // product such as 14.999 still reads 15.
    return bonusPrefix + "+" + std::to_string(std::lround((multiplier - 1) * 100)) + "%";
}

void PrestigeMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    TintTopPanel(*this);
    Template::IdleTemplateGameManager& economy = GameManager();
    Game::WarManager* war = economy.WarManager();
    // Without a war manager that is set up the factor is 1, which shows as +0%.
    const double multiplier = war && war->IsSetUp() ? war->DominationRewardMultiplier() : 1.0;
    SetText(rewardText, RewardText(economy.GetWorldBonusCurrencyPrefix(0), multiplier));
}

void PrestigeMenu::OnBuy() {
    auto* game = dynamic_cast<IdleGameManager*>(&GameManager());
    GameMenuController* owner = Controller();
    // A second press while the menu slides away restarts nothing more.
    if (!game || waitingForTransition || (owner && owner->Animating()))
        return;
    // The restart comes before the menu closes, so the toast reads the world as it is afterwards.
    game->Prestige();
    if (owner) {
        waitingForTransition = true;
        // Subscribed before Close, so the end of the slide cannot be missed. With no controller
        // there is no transition to wait for, and no toast follows.
        transitionSubscription = owner->TransitionDoneAction.Subscribe(
            Token(), [this](GameMenu* menu) { OnTransitionDone(menu); });
    }
    Close(false);
}

void PrestigeMenu::OnTransitionDone(GameMenu* menu) {
    (void)menu;
    GameMenuController* owner = Controller();
    if (!owner)
        return;
    // The event is the controller's and can fire for other menus, so the subscription ends after
    // one use and before the toast is opened; otherwise a later transition would open the toast
    // again.
    owner->TransitionDoneAction.Unsubscribe(transitionSubscription);
    waitingForTransition = false;
    owner->OpenMenu(GameMenuKeys::PrestigeToast, 0);
}

void PrestigeToast::Describe(Engine::TypeBuilder<PrestigeToast>& type) {
    type.Field("baseName", &PrestigeToast::baseName).Field("buttonText", &PrestigeToast::buttonText);
}

void PrestigeToast::Setup(Template::IdleTemplateGameManager& gameManager) { GameMenu::Setup(gameManager); }

int PrestigeToast::BonusPercent(double productValueMultiplier) {
    // Rounds to the nearest percent, so float error does not drop a point: 1.1 gives 10. A factor
    // below 1 gives a negative number, 0.8 giving -20.
    return static_cast<int>(std::lround(static_cast<float>(productValueMultiplier) * 100.0f - 100.0f));
}

void PrestigeToast::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    Template::IdleTemplateGameManager& economy = GameManager();
    const Template::MetaDataStorageIdleWorld* world = economy.GetWorld(economy.World());
    SetText(titleText, Localise("popup_title", Sheet));
    SetText(buttonText, Localise("popup_button", Sheet));
    // Without a world the title and button are still set, while the name and description keep
    // their earlier text.
    if (!world)
        return;
    SetText(baseName, Localise(world->id, Sheet));
    SetText(descriptionText, MenuText::Fill(Localise("popup_description", Sheet),
                                            {std::to_string(BonusPercent(world->productValueMultiplier))}));
}

} // namespace Game
