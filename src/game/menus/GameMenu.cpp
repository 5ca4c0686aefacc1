/*
 * Supplies what the game's menus share: set-up, opening and closing, the row list, theme colours,
 * localised text, the buy effect and small animations. Setup stores the economy manager, which
 * GameManager hands to the other methods and without which it throws. While a menu is enabled it
 * listens to the currency, and a rise leads to the virtual UpdateCells, where derived menus redraw
 * their rows. Rows live in upgradeCells, which CreateCell extends at the back and RemoveFirstCell
 * shortens at the front.
 */
#include "game/menus/GameMenu.h"

#include "data/device/HapticFeedback.h"
#include "data/save/SaveGameManager.h"
#include "engine/animation/TweenRunner.h"
#include "engine/app/Application.h"
#include "engine/audio/SoundAsset.h"
#include "engine/base/Errors.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/MenuImages.h"
#include "game/menus/MenuText.h"
#include "game/menus/TopPanelColourChanger.h"
#include "game/menus/UpgradeCell.h"
#include "game/tutorial/TutorialController.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "services/audio/SoundManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/data/TemplateDataManager.h"
#include "template/pool/Pool.h"
#include "template/pool/PooledParticleSystem.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/widgets/buttons/TorvaneButton.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <algorithm>
#include <cctype>
#include <glm/common.hpp>

VANTREL_REGISTER(Game::GameMenu)

namespace Game {

void GameMenu::Describe(Engine::TypeBuilder<GameMenu>& type) {
    type.Field("fullScreen", &GameMenu::fullScreen)
        .Field("buyVFX", &GameMenu::buyVFX)
        .Field("themedPanels", &GameMenu::themedPanels)
        .Field("themedVFX", &GameMenu::themedVFX)
        .Field("closeSoundClip", &GameMenu::closeSoundClip)
        .Field("topPanelColour", &GameMenu::topPanelColour)
        .Field("topPanelImage", &GameMenu::topPanelImage)
        .Field("topPanelNotchImage", &GameMenu::topPanelNotchImage)
        .Field("rightGradientImage", &GameMenu::rightGradientImage)
        .Field("leftGradientImage", &GameMenu::leftGradientImage)
        .Field("arrowContainer", &GameMenu::arrowContainer)
        .Field("prefabUpgradeCell", &GameMenu::prefabUpgradeCell)
        .Field("cellsParent", &GameMenu::cellsParent)
        .Field("titleText", &GameMenu::titleText)
        .Field("descriptionText", &GameMenu::descriptionText)
        .Field("closeButton", &GameMenu::closeButton)
        .Field("sheet", &GameMenu::sheet);
}

// The controller is asked only while this menu is the current one, so a menu in the background
// cannot move the view.
void GameMenu::KeepInView() const {
    if (GameMenuController* menus = Controller(); menus && menus->CurrentMenu() == this)
        menus->KeepInView();
}

void GameMenu::SetController(GameMenuController* value) {
    controller = Engine::Ref<GameMenuController>(value);
}
GameMenuController* GameMenu::Controller() const { return controller.Get(); }

void GameMenu::Setup(Template::IdleTemplateGameManager& manager) {
    // Stored before anything else because ReadPrefixes, at the end, goes through GameManager and
    // Localise, and both need it.
    gameManager = &manager;
    // Three instances are pooled in advance, for TriggerBuyEffect to take from later. A menu
    // without an effect name skips this.
    if (const Engine::SceneObject* effect = BuyEffectPrefab())
        Template::Pool::Precache<Template::PooledParticleSystem>(*effect, 3);
    const std::vector<TopPanelColourChanger*> changers = App().FindAll<TopPanelColourChanger>(true);
    // With no changer in the scene the reference stays empty, and Close and SetThemeColours then
    // leave the top panel alone.
    topPanelColourChanger = Engine::Ref<TopPanelColourChanger>(changers.empty() ? nullptr : changers.front());
    upgradeCells.clear();
    if (Engine::Button* button = closeButton.Get())
        button->onClick.Subscribe(Token(), [this] { CloseFromClick(); });
    GetSceneObject().SetActive(true);
    ReadPrefixes();
}

// These texts are cached for the row refreshes, so a change in world or language reaches them only
// when this runs again.
void GameMenu::ReadPrefixes() {
    Template::IdleTemplateGameManager& economy = GameManager();
    currencyPrefix = economy.GetWorldCurrencyPrefix(economy.World());
    hardCurrencyPrefix = economy.GetWorldHardCurrencyPrefix(economy.World());
    multiplierPrefix = Localise("multiplier_prefix", "idle");
    secondsSuffix = Localise("seconds_suffix", "idle");
    lvPrefix = Localise("level_prefix", "idle");
    percentSuffix = Localise("percent_suffix", "idle");
    capacity1Suffix = Localise("capacity1_suffix", "idle");
    capacity2Suffix = Localise("capacity2_suffix", "idle");
}

bool GameMenu::HasGameManager() const { return gameManager != nullptr; }

// Turns use before Setup into a clear error instead of a null dereference. Code that may run
// earlier should ask HasGameManager first.
Template::IdleTemplateGameManager& GameMenu::GameManager() const {
    if (!gameManager)
        throw Engine::InvalidOperationError("The menu " + GetSceneObject().Name() + " has not been set up");
    return *gameManager;
}

Torvane::SaveGameManager& GameMenu::SaveGameManager() const { return GameManager().SaveGameManager(); }

// The flag makes a second enable harmless: without it each currency change would be handled twice,
// and the first subscription's handle would be overwritten and could no longer be cancelled.
// Before Setup nothing happens at all.
void GameMenu::OnMenuEnabled() {
    if (subscribed || !gameManager)
        return;
    currencySubscription = GameManager().CurrencyHasChanged.Subscribe(
        Token(), [this](double previous, double next) { OnCurrencyHasChanged(previous, next); });
    subscribed = true;
}

// Mirrors OnMenuEnabled and does nothing unless a subscription is held, so repeated calls are
// fine. Clearing the flag lets the next opening subscribe again.
void GameMenu::OnMenuDisabled() {
    if (!subscribed || !gameManager)
        return;
    gameManager->CurrencyHasChanged.Unsubscribe(currencySubscription);
    subscribed = false;
}

void GameMenu::UpdateCell(UpgradeCell& cell, int index) { (void)cell, (void)index; }
void GameMenu::UpdateCells() {}

// Only a gain redraws the rows: 100 to 150 does, 150 to 120 does not. Code that spends currency
// must therefore refresh the rows itself, as the entrance menu does after a purchase.
void GameMenu::OnCurrencyHasChanged(double previous, double next) {
    if (next - previous > 0)
        UpdateCells();
}

// The manager hears of the closing only when the menu is not being closed to focus on a building.
// Each collaborator is optional and is skipped when absent.
void GameMenu::Close(bool focusingOnBuilding) {
    if (TopPanelColourChanger* changer = topPanelColourChanger.Get())
        changer->ResetColour();
    if (GameMenuController* owner = controller.Get())
        owner->CloseMenu();
    if (!focusingOnBuilding && gameManager)
        gameManager->GameMenuHasClosed();
    if (Torvane::AudioManagement::SoundManager* sounds = Torvane::AudioManagement::SoundManager::instance())
        if (closeSoundClip)
            sounds->PlaySingleSound(closeSoundClip.Get(), true,
                                    Torvane::AudioManagement::SoundManager::MixerGroup::UiSfx, 1);
}

// Gives the feedback for a purchase and buys nothing itself. Derived menus call it last, once
// their own upgrade has gone through, and pass on its true result.
bool GameMenu::BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade) {
    (void)cell, (void)upgrade;
    TriggerBuyEffect(position);
    Torvane::HapticFeedback::ImpactVibrate(Torvane::HapticFeedback::ImpactStyle::Light);
    return true;
}

// The button is released only when a tutorial exists and its update after the purchase reports
// true.
void GameMenu::AdvanceTutorial(UpgradeCell& cell) {
    auto* tutorial = GameManager().TutorialController();
    if (tutorial && tutorial->UpdateAfterPurchase())
        if (Torvane::Ui::TorvaneButton* button = cell.buyButton.Get())
            button->Release();
}

// Formats an upgrade's current value for display, with the unit that suits it. Times get two
// decimals, so 1.5 reads as 1.50 before the suffix, and upgrades without a case of their own show
// the bare display level.
std::string GameMenu::FormatInfoText(Template::IdleUpgrade upgrade, const std::string& itemId) {
    using Template::IdleUpgrade;
    Template::IdleTemplateGameManager& economy = GameManager();
    switch (upgrade) {
    case IdleUpgrade::InputRate:
    case IdleUpgrade::ProcessingRate:
        return MenuText::Fixed(economy.GetTime(upgrade, itemId), 2) + " " + secondsSuffix;
    case IdleUpgrade::InputCapacity1:
        // The capacity is asked for the bus stop as a whole, so itemId plays no part in this case.
        return std::to_string(
            economy.GetAreaProcessingCapacity(IdleUpgrade::InputCapacity1, Template::AreaId::BusStop));
    case IdleUpgrade::Product:
        return economy.GetWorldCurrencyPrefix(economy.World()) +
               Torvane::Ui::UiManager::ShortValue(economy.GetProductValue(itemId), "0");
    case IdleUpgrade::ProcessingCapacity1:
        return MenuText::General(economy.GetUpgradeLevelDisplay(upgrade, itemId)) + " " + capacity1Suffix;
    case IdleUpgrade::ProcessingCapacity2:
        return MenuText::General(economy.GetUpgradeLevelDisplay(upgrade, itemId)) + " " + capacity2Suffix;
    default:
        return MenuText::General(economy.GetUpgradeLevelDisplay(upgrade, itemId));
    }
}

// An empty name means that the menu has no buy effect; callers test for null.
const Engine::SceneObject* GameMenu::BuyEffectPrefab() const {
    return buyVFX.empty() ? nullptr : App().GetResources().LoadTemplate(buyVFX);
}

void GameMenu::TriggerBuyEffect(glm::vec2 position) {
    const Engine::SceneObject* effect = BuyEffectPrefab();
    if (!effect)
        return;
    auto& instance = Template::Pool::GetObject<Template::PooledParticleSystem>(*effect, &GetTransform(),
                                                                               glm::vec3(position, 0));
    std::vector<Engine::UiParticles*> systems;
    // The effect may hold several particle systems in its hierarchy, and each one found is told to
    // burst, not just the first.
    instance.GetSceneObject().GetComponentsInChildren(systems);
    for (Engine::UiParticles* system : systems)
        system->Burst(12);
}

// Treats each label's present text as its key and then overwrites it with the result. A second run
// would look up the translated text instead, so labels need their keys back before it is repeated.
void GameMenu::LocaliseChildTexts(const std::string& sheet) {
    std::vector<Engine::TextLabel*> labels;
    GetSceneObject().GetComponentsInChildren(labels, true);
    for (Engine::TextLabel* label : labels)
        label->SetText(Localise(label->Text(), sheet));
}

std::string GameMenu::Localise(const std::string& key, const std::string& sheet) const {
    // "loc_" + sheet + "_" + the key, in lower case; the formed key itself when no table has it.
    std::string formed = "loc_" + sheet + "_" + key;
    // Lower-casing covers the sheet as well as the key: "Input3Rate" in "idle" becomes
    // "loc_idle_input3rate". The unsigned char parameter matters because tolower is undefined for
    // negative char values other than EOF.
    std::transform(formed.begin(), formed.end(), formed.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return GameManager().DataManager().ConvertLocalisationText(formed);
}

void GameMenu::SetIcon(Torvane::Ui::TorvaneImage* image, Engine::Graphic* backing,
                       const BuildingTheme& theme) {
    MenuImages::SetSprite(image, theme.themeIcon);
    if (backing)
        backing->SetColour(theme.primaryColour);
}

void GameMenu::SetIcon(Torvane::Ui::TorvaneImage* image, Engine::Graphic* backing,
                       const ThemeCollection::Theme& theme) {
    MenuImages::SetSprite(image, theme.themeIcon);
    if (backing)
        backing->SetColour(theme.primaryColour);
}

void GameMenu::SetBackgroundIcon(Torvane::Ui::TorvaneImage* image, const BuildingTheme& theme) {
    MenuImages::SetSprite(image, theme.buiildingBackgroundImage);
}

void GameMenu::SetBackgroundIcon(Torvane::Ui::TorvaneImage* image, const ThemeCollection::Theme& theme) {
    MenuImages::SetSprite(image, theme.backgroundImage);
}

// Colours the gradients on top of what SetThemeColours does. It is not virtual, so a derived menu
// that declares its own version hides this one and has to call it by name.
void GameMenu::SetColourTheme(const BuildingTheme& theme) {
    SetThemeColours(theme.primaryColour);
    if (Engine::Graphic* right = rightGradientImage.Get())
        right->SetColour(theme.primaryColour);
    if (Engine::Graphic* left = leftGradientImage.Get())
        left->SetColour(theme.secondaryColour);
}

// This kind of theme leaves the gradients as they are; only panels, effects and the top panel take
// its primary colour.
void GameMenu::SetColourTheme(const ThemeCollection::Theme& theme) { SetThemeColours(theme.primaryColour); }

// Entries whose object is gone are passed over, so the lists need no tidying when a panel or
// effect is destroyed. The top panel's colour stays until Close resets it.
void GameMenu::SetThemeColours(Engine::Colour primary) {
    for (const auto& panel : themedPanels)
        if (Engine::Graphic* live = panel.Get())
            live->SetColour(primary);
    for (const auto& effect : themedVFX)
        if (Engine::UiParticles* live = effect.Get())
            live->SetColour(primary);
    if (TopPanelColourChanger* changer = topPanelColourChanger.Get())
        changer->ChangeColour(primary);
}

// Appends the new row at the back, so its index is the old list size. The row is only instantiated
// here; the caller still has to bind it to an upgrade.
UpgradeCell& GameMenu::CreateCell() {
    const Engine::SceneObject* prefab = App().GetResources().LoadTemplate(prefabUpgradeCell);
    if (!prefab)
        throw Engine::KeyNotFoundError("There is no row template '" + prefabUpgradeCell + "'");
    // Without a dedicated container the rows hang directly under the menu itself.
    Engine::Transform* parent = cellsParent ? &cellsParent->GetTransform() : &GetTransform();
    Engine::SceneObject& copy = Engine::Instantiate(*prefab, parent);
    auto* cell = copy.GetComponent<UpgradeCell>();
    if (!cell)
        throw Engine::InvalidOperationError("The row template '" + prefabUpgradeCell + "' holds no row");
    upgradeCells.emplace_back(*cell);
    cell->OnInstantiate();
    return *cell;
}

void GameMenu::RemoveFirstCell() {
    if (upgradeCells.empty())
        return;
    // Hidden at once, so that the list closes up this frame rather than keep a gap until it goes.
    if (UpgradeCell* first = upgradeCells.front().Get()) {
        first->GetSceneObject().SetActive(false);
        App().Destroy(first->GetSceneObject());
    }
    // The entry goes even when its row was already destroyed. Otherwise the loops that shrink the
    // list to a given size would never end.
    upgradeCells.erase(upgradeCells.begin());
}

// Surviving rows move to lower indices when others are removed, and new ones arrive unbound, so
// callers should set up every row again afterwards.
void GameMenu::MatchCellCount(std::size_t count) {
    while (upgradeCells.size() > count)
        RemoveFirstCell();
    while (upgradeCells.size() < count)
        CreateCell();
}

// Slides out to x = distance, runs halfway while displaced, jumps to the opposite side and slides
// in. With a distance of 1000 the path is start to 1000, a jump to -1000, then on to 0. It ends at
// x = 0 whatever the starting x was, while y and z are kept. The two slides take 0.2 seconds each.
void GameMenu::SlideOutAndBack(Engine::Transform& transform, float distance, std::function<void()> halfway) {
    constexpr double SlideSeconds = 0.2;
    Engine::TweenRunner& tweens = App().Tweens();
    const glm::vec3 start = transform.LocalPosition();
    // Held as a reference rather than a raw pointer because the object may be destroyed during the
    // first slide or by halfway itself; the second slide is then left out.
    Engine::Ref<Engine::Transform> moved(&transform);
    tweens.MoveLocal(transform, {distance, start.y, start.z}, SlideSeconds)
        .OnComplete([moved, distance, start, halfway = std::move(halfway), &tweens] {
            if (halfway)
                halfway();
            if (Engine::Transform* live = moved.Get()) {
                live->SetLocalPosition({-distance, start.y, start.z});
                tweens.MoveLocal(*live, {0, start.y, start.z}, SlideSeconds);
            }
        });
}

Engine::Routine GameMenu::FadeGradients(Engine::Colour right, Engine::Colour left) {
    // The starting colours are read once, before the loop. Reading them on each frame would blend
    // from an already blended colour and bend the fade.
    const Engine::Colour rightStart = rightGradientImage ? rightGradientImage->GetColour() : right;
    const Engine::Colour leftStart = leftGradientImage ? leftGradientImage->GetColour() : left;
    double elapsed = 0;
    // Time is added before blending, so the last pass has t clamped to 1 and lands exactly on the
    // target. With frames of 0.04 seconds, t runs 0.4, 0.8, 1 and the loop ends after three
    // passes.
    while (elapsed < 0.1) {
        elapsed += App().GetTime().deltaTime;
        const float t = glm::clamp(static_cast<float>(elapsed / 0.1), 0.0f, 1.0f);
        // Tested again on each pass, since an image may disappear while the routine waits for the
        // next frame.
        if (rightGradientImage)
            rightGradientImage->SetColour(MenuImages::Lerp(rightStart, right, t));
        if (leftGradientImage)
            leftGradientImage->SetColour(MenuImages::Lerp(leftStart, left, t));
        co_await Engine::NextFrame();
    }
}

} // namespace Game
