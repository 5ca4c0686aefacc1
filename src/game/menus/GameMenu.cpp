#include "game/menus/GameMenu.h"

#include "data/device/HapticFeedback.h"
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
#include "game/menus/TopPanelColourChanger.h"
#include "game/menus/UpgradeCell.h"
#include "template/pool/Pool.h"
#include "ui/widgets/images/TorvaneImage.h"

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
        .Field("closeButton", &GameMenu::closeButton);
}

void GameMenu::SetController(GameMenuController* value) {
    controller = Engine::Ref<GameMenuController>(value);
}
GameMenuController* GameMenu::Controller() const { return controller.Get(); }

void GameMenu::Setup(Template::IdleTemplateGameManager& manager) {
    (void)manager;
    upgradeCells.clear();
    if (Engine::Button* button = closeButton.Get())
        button->onClick.Subscribe(Token(), [this] { CloseFromClick(); });
    GetSceneObject().SetActive(true);
}

void GameMenu::OnMenuEnabled() {}
void GameMenu::OnMenuDisabled() {}
void GameMenu::UpdateCell(UpgradeCell& cell, int index) { (void)cell, (void)index; }
void GameMenu::UpdateCells() {}

void GameMenu::OnCurrencyHasChanged(double previous, double next) {
    if (next - previous > 0)
        UpdateCells();
}

void GameMenu::Close(bool focusingOnBuilding) {
    (void)focusingOnBuilding;
    if (TopPanelColourChanger* changer = topPanelColourChanger.Get())
        changer->ResetColour();
    if (GameMenuController* owner = controller.Get())
        owner->CloseMenu();
}

bool GameMenu::BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade) {
    (void)cell, (void)upgrade;
    TriggerBuyEffect(position);
    Torvane::HapticFeedback::ImpactVibrate(Torvane::HapticFeedback::ImpactStyle::Light);
    return true;
}

std::string GameMenu::FormatInfoText(Template::IdleUpgrade upgrade, const std::string& itemId) {
    (void)upgrade;
    return itemId;
}

void GameMenu::TriggerBuyEffect(glm::vec2 position) {
    if (buyVFX.empty())
        return;
    (void)position;
}

std::string GameMenu::Localise(const std::string& key, const std::string& sheet) const {
    (void)sheet;
    return key;
}

UpgradeCell& GameMenu::CreateCell() {
    const Engine::SceneObject* prefab = App().GetResources().LoadTemplate(prefabUpgradeCell);
    if (!prefab)
        throw Engine::KeyNotFoundError("There is no row template '" + prefabUpgradeCell + "'");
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
    if (UpgradeCell* first = upgradeCells.front().Get())
        App().Destroy(first->GetSceneObject());
    upgradeCells.erase(upgradeCells.begin());
}

void GameMenu::MatchCellCount(std::size_t count) {
    while (upgradeCells.size() > count)
        RemoveFirstCell();
    while (upgradeCells.size() < count)
        CreateCell();
}

} // namespace Game
