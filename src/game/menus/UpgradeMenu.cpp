/*
 * Shared base for menus that list upgrade rows beside matching statistic lines and can step
 * between subjects with two arrows. SetUpArrows prepares the buttons and caption, and MatchRows
 * then grows or shrinks upgradeCells and statCells together, so that one index addresses both. The
 * theme lookups give each upgrade its icon and backing colour from upgradeThemes, with the menu's
 * PlaceIcon standing in for an empty icon name.
 */
#include "game/menus/UpgradeMenu.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/menus/MenuImages.h"
#include "game/menus/StatCell.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <algorithm>

VANTREL_REGISTER(Game::UpgradeMenu)

namespace Game {

using Template::IdleUpgrade;

void UpgradeMenu::UpgradeTheme::Describe(Engine::RecordBuilder<UpgradeTheme>& record) {
    record.Field("upgrade", &UpgradeTheme::upgrade)
        .Field("background", &UpgradeTheme::background)
        .Field("icon", &UpgradeTheme::icon)
        .Field("backgroundImage", &UpgradeTheme::backgroundImage);
}

void UpgradeMenu::Describe(Engine::TypeBuilder<UpgradeMenu>& type) {
    type.Field("upgradeThemes", &UpgradeMenu::upgradeThemes)
        .Field("prefabStatCell", &UpgradeMenu::prefabStatCell)
        .Field("infoPanelIcon", &UpgradeMenu::infoPanelIcon)
        .Field("infoPanelIconBacking", &UpgradeMenu::infoPanelIconBacking)
        .Field("infoTextsParent", &UpgradeMenu::infoTextsParent)
        .Field("inforPanelBackgroundImage", &UpgradeMenu::inforPanelBackgroundImage)
        .Field("infoPanelAnimator", &UpgradeMenu::infoPanelAnimator)
        .Field("popupPrefab", &UpgradeMenu::popupPrefab)
        .Field("changeBuildingText", &UpgradeMenu::changeBuildingText)
        .Field("rightButton", &UpgradeMenu::rightButton)
        .Field("leftButton", &UpgradeMenu::leftButton);
}

// The view is adjusted after the switch, so that it follows the new choice and not the old one.
void UpgradeMenu::ScrollLeft() {
    Switch(false);
    KeepInView();
}

void UpgradeMenu::ScrollRight() {
    Switch(true);
    KeepInView();
}

// Meant to run once per menu, because each call adds another subscription to both arrows and two
// of them would move two steps per click.
void UpgradeMenu::SetUpArrows(Template::IdleTemplateGameManager& manager, const std::string& captionKey) {
    GameMenu::Setup(manager);
    statCells.clear();
    if (Engine::Button* left = leftButton.Get())
        left->onClick.Subscribe(Token(), [this] { ScrollLeft(); });
    if (Engine::Button* right = rightButton.Get())
        right->onClick.Subscribe(Token(), [this] { ScrollRight(); });
    if (Engine::TextLabel* caption = changeBuildingText.Get())
        caption->SetText(Localise(captionKey, "idle"));
}

// Both loops count upgradeCells only, so statCells has to have the same length on entry. Going
// from 2 rows to 5 adds three pairs at the end, and going from 5 to 2 removes three pairs from the
// front.
void UpgradeMenu::MatchRows(std::size_t count) {
    while (upgradeCells.size() < count) {
        CreateCell();
        const Engine::SceneObject* prefab = App().GetResources().LoadTemplate(prefabStatCell);
        if (!prefab)
            throw Engine::KeyNotFoundError("There is no statistic line template '" + prefabStatCell + "'");
        // Without a dedicated parent the lines are placed directly under the menu itself.
        Engine::Transform* parent = infoTextsParent ? infoTextsParent.Get() : &GetTransform();
        auto* line = Engine::Instantiate(*prefab, parent).GetComponent<StatCell>();
        if (!line)
            throw Engine::InvalidOperationError("The template '" + prefabStatCell +
                                                "' holds no statistic line");
        statCells.emplace_back(*line);
    }
    while (upgradeCells.size() > count) {
        RemoveFirstCell();
        // The line's object is destroyed before its reference is erased, since that reference is
        // the way to reach it. A line that is already gone still loses its entry, which keeps the
        // lists equally long.
        if (StatCell* first = statCells.front().Get())
            App().Destroy(first->GetSceneObject());
        statCells.erase(statCells.begin());
    }
}

// An index outside the list gives null, as does a line that was destroyed, so callers need just
// one check.
StatCell* UpgradeMenu::StatLine(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < statCells.size()
               ? statCells[static_cast<std::size_t>(index)].Get()
               : nullptr;
}

// The pointer leads into upgradeThemes and is valid only while that vector stays unchanged. With
// duplicate entries the first one counts.
const UpgradeMenu::UpgradeTheme* UpgradeMenu::FindTheme(IdleUpgrade upgrade) const {
    const auto found = std::find_if(upgradeThemes.begin(), upgradeThemes.end(),
                                    [&](const UpgradeTheme& theme) { return theme.upgrade == upgrade; });
    return found == upgradeThemes.end() ? nullptr : &*found;
}

std::string UpgradeMenu::GetUpgradeIconSprite(IdleUpgrade upgrade) const {
    const UpgradeTheme* theme = FindTheme(upgrade);
    // An unlisted upgrade is an error here, whereas a listed one with an empty icon name is normal
    // and gets PlaceIcon().
    if (!theme)
        throw Engine::InvalidOperationError("No Icon For Upgrade " + Template::Name(upgrade));
    return theme->icon.empty() ? PlaceIcon() : theme->icon;
}

Engine::Colour UpgradeMenu::GetUpgradeBackingColor(IdleUpgrade upgrade) const {
    const UpgradeTheme* theme = FindTheme(upgrade);
    if (!theme)
        throw Engine::InvalidOperationError("No Icon For Upgrade " + Template::Name(upgrade));
    return theme->background;
}

// More lenient than the two getters above: an unlisted upgrade borrows the first theme, and with
// no themes at all both images keep their look. The backing is optional.
void UpgradeMenu::SetUpgradeIcon(Torvane::Ui::TorvaneImage* image, Torvane::Ui::TorvaneImage* backing,
                                 IdleUpgrade upgrade) const {
    if (upgradeThemes.empty())
        return;
    const UpgradeTheme* found = FindTheme(upgrade);
    const UpgradeTheme& theme = found ? *found : upgradeThemes.front();
    if (backing)
        backing->SetColour(theme.background);
    MenuImages::SetSprite(image, theme.icon.empty() ? PlaceIcon() : theme.icon);
}

} // namespace Game
