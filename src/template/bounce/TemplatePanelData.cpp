/*
 * Gives a named sprite value and four screen panels their field lists: each Describe pairs a
 * string name with a member pointer on the builder of its own type. The panels hold references to
 * other nodes and have no behaviour here. Only the sprite value adds logic, in the label it builds
 * for itself.
 */
#include "template/bounce/TemplatePanelData.h"

#include "engine/world/ViewCamera.h"

VANTREL_REGISTER(Template::UiDataStorageNodeNamedSpriteValue)
VANTREL_REGISTER(Template::UiDataPanelBonus)
VANTREL_REGISTER(Template::UiDataPanelInGame)
VANTREL_REGISTER(Template::UiDataPanelStreak)
VANTREL_REGISTER(Template::UiDataPanelTips)

namespace Template {

void UiDataStorageNodeNamedSpriteValue::Describe(
    Engine::TypeBuilder<UiDataStorageNodeNamedSpriteValue>& type) {
    type.Field("spriteName", &UiDataStorageNodeNamedSpriteValue::spriteName);
}

// Extends the base label, so a base result of "Icon" with the sprite name "coin" gives "Icon
// (coin)". An empty sprite name still adds the brackets, giving "Icon ()".
std::string UiDataStorageNodeNamedSpriteValue::GetDisplayName(
    int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const {
    // The qualified call picks the base version; an unqualified one would call this override again
    // without end.
    return UiDataStorageNodeSpriteValue::GetDisplayName(index, nodeList) + " (" + spriteName + ")";
}

void UiDataPanelBonus::Describe(Engine::TypeBuilder<UiDataPanelBonus>& type) {
    type.Field("rootCanvas", &UiDataPanelBonus::rootCanvas)
        .Field("bonusAnimate", &UiDataPanelBonus::bonusAnimate)
        .Field("closeButton", &UiDataPanelBonus::closeButton)
        .Field("proceedButton", &UiDataPanelBonus::proceedButton);
}

void UiDataPanelInGame::Describe(Engine::TypeBuilder<UiDataPanelInGame>& type) {
    type.Field("bannerSelector", &UiDataPanelInGame::bannerSelector);
}

void UiDataPanelStreak::Describe(Engine::TypeBuilder<UiDataPanelStreak>& type) {
    // The strings are written by hand beside the pointers. The compiler checks that a member
    // exists but not that its string matches, so renaming a member leaves the described name as it
    // was.
    type.Field("backButton", &UiDataPanelStreak::backButton)
        .Field("streakButton", &UiDataPanelStreak::streakButton)
        .Field("uploadButton", &UiDataPanelStreak::uploadButton)
        .Field("gamesSectionTransform", &UiDataPanelStreak::gamesSectionTransform)
        .Field("aspectRatioFitter", &UiDataPanelStreak::aspectRatioFitter)
        .Field("pageList", &UiDataPanelStreak::pageList)
        .Field("gridList", &UiDataPanelStreak::gridList)
        .Field("gameCell", &UiDataPanelStreak::gameCell)
        .Field("streakDayCount", &UiDataPanelStreak::streakDayCount)
        .Field("streakDaysText", &UiDataPanelStreak::streakDaysText)
        .Field("gameIcon", &UiDataPanelStreak::gameIcon)
        .Field("gameHighScore", &UiDataPanelStreak::gameHighScore)
        .Field("gameButton", &UiDataPanelStreak::gameButton)
        .Field("gamePlayedToggle", &UiDataPanelStreak::gamePlayedToggle);
}

void UiDataPanelTips::Describe(Engine::TypeBuilder<UiDataPanelTips>& type) {
    // The name rootCanvas also appears in the bonus panel, but the two lists go to builders of
    // different types.
    type.Field("rootCanvas", &UiDataPanelTips::rootCanvas)
        .Field("rootCanvasGroup", &UiDataPanelTips::rootCanvasGroup)
        .Field("tapButton", &UiDataPanelTips::tapButton)
        .Field("titleText", &UiDataPanelTips::titleText)
        .Field("bodyText", &UiDataPanelTips::bodyText)
        .Field("pageNumber", &UiDataPanelTips::pageNumber)
        .Field("pageCount", &UiDataPanelTips::pageCount)
        .Field("titleSelector", &UiDataPanelTips::titleSelector)
        .Field("pageSelector", &UiDataPanelTips::pageSelector);
}

} // namespace Template
