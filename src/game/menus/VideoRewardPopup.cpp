/*
 * Fills the popup of an advert offer, runs the popup that asks for notifications, and sets up the
 * line that shows whether an area is unlocked. For an offer, Show finds the table row of its type,
 * turns the row's duration and multiplier into words, and then fetches texts by keys built from
 * the type's name. The notification popup works through clicks: its buy button switches
 * notifications on and its close button switches them off, both with an analytics event. Setup has
 * to come first for both popups, as it fetches the animators and makes those subscriptions.
 */
#include "game/menus/VideoRewardPopup.h"

#include "data/rows/DataStorage.h"
#include "data/save/SaveGameManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/menus/MenuImages.h"
#include "game/menus/MenuText.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/widgets/buttons/TorvaneButton.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <cmath>

VANTREL_REGISTER(Game::VideoRewardPopup)
VANTREL_REGISTER(Game::NotificationRequestPopUp)
VANTREL_REGISTER(Game::UiAreaPopupDependency)
VANTREL_REGISTER(Game::Area)

namespace Game {

void VideoRewardPopup::IconData::Describe(Engine::RecordBuilder<IconData>& record) {
    record.Field("icon", &IconData::icon)
        .Field("leftGradientColor", &IconData::leftGradientColor)
        .Field("rightGradientColor", &IconData::rightGradientColor)
        .Field("iconColor", &IconData::iconColor);
}

void VideoRewardPopup::Describe(Engine::TypeBuilder<VideoRewardPopup>& type) {
    type.Field("icon", &VideoRewardPopup::icon)
        .Field("title", &VideoRewardPopup::title)
        .Field("info", &VideoRewardPopup::info)
        .Field("bonus", &VideoRewardPopup::bonus)
        .Field("iconData", &VideoRewardPopup::iconData)
        .Field("animator", &VideoRewardPopup::animator)
        .Field("rvClaimText", &VideoRewardPopup::rvClaimText)
        .Field("rvPlayIconContainers", &VideoRewardPopup::rvPlayIconContainers);
}

void VideoRewardPopup::Setup(Template::IdleTemplateGameManager& manager) {
    // A repeated call ends here, so the base's set-up and the localising of the child texts run
    // only once.
    if (isSetup)
        return;
    isSetup = true;
    GameMenu::Setup(manager);
    LocaliseChildTexts("videorewards");
    animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
}

void VideoRewardPopup::Close(bool focusingOnBuilding) {
    (void)focusingOnBuilding;
    // The base is told false whatever the caller passed, so closing this popup never asks for a
    // building to be focused.
    GameMenu::Close(false);
}

std::pair<std::string, std::string> VideoRewardPopup::FormatSeconds(double seconds) const {
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    if (seconds < 60)
        return {MenuText::General(std::nearbyint(seconds)), Localise("seconds", "videorewards")};
    return {MenuText::General(std::nearbyint(seconds / 60)), Localise("minutes", "videorewards")};
}

// Takes the first row of the matching type, so a later row of the same type would not be reached.
// The result refers to the table's row itself, not to a copy.
const Template::MetaDataStorageIdleRewardedVideo& VideoRewardPopup::OfferRow(OfferType offer) const {
    for (const auto* row :
         GameManager().MetaDataStorage().GetDataStorage<Template::MetaDataStorageIdleRewardedVideo>())
        if (row->type == offer)
            return *row;
    throw Engine::KeyNotFoundError("No Data for ad type " + Template::Name(offer));
}

void VideoRewardPopup::Show(OfferType offer, double carriedAmount) {
    // Set before the lookup, so GetType already answers with the new offer if OfferRow throws,
    // while the labels are still untouched.
    type = offer;
    const Template::MetaDataStorageIdleRewardedVideo& row = OfferRow(offer);
    const auto [time, suffix] = FormatSeconds(row.duration);
    MenuText::SetText(rvClaimText, Localise("watch_video", "idle"));
    for (const auto& container : rvPlayIconContainers)
        if (Engine::LayoutElement* live = container.Get())
            live->GetSceneObject().SetActive(true);
    const std::string name = Template::Name(offer);
    const std::string multiplier = MenuText::General(row.multiplier);
    MenuText::SetText(title, Localise(name + "_title", "videorewards"));
    MenuText::SetText(info,
                      MenuText::Fill(Localise(name + "_info", "videorewards"), {time, multiplier, suffix}));
    // These offers grant the load a vehicle brings, so the second value of their bonus text is the
    // carried amount in short form. The others show the row's multiplier in that place; time and
    // unit word keep their positions either way.
    const bool carried =
        offer == OfferType::RecruitsCargo || offer == OfferType::Helicopter || offer == OfferType::CrateSoft;
    MenuText::SetText(
        bonus, MenuText::Fill(
                   Localise(name + "_bonus", "videorewards"),
                   {time, carried ? Torvane::Ui::UiManager::ShortValue(carriedAmount, "0.##") : multiplier,
                    suffix}));
    // The type's value is the index into iconData. A type beyond the list leaves the icon and
    // colours as they were: with three entries, value 3 changes nothing.
    const auto slot = static_cast<std::size_t>(offer);
    if (slot < iconData.size()) {
        const IconData& look = iconData[slot];
        MenuImages::SetSprite(icon.Get(), look.icon);
        if (icon)
            icon->SetColour(look.iconColor);
        if (leftGradientImage)
            leftGradientImage->SetColour(look.leftGradientColor);
        if (rightGradientImage)
            rightGradientImage->SetColour(look.rightGradientColor);
    }
}

void NotificationRequestPopUp::Describe(Engine::TypeBuilder<NotificationRequestPopUp>& type) {
    type.Field("icon", &NotificationRequestPopUp::icon)
        .Field("animator", &NotificationRequestPopUp::animator)
        .Field("buyText", &NotificationRequestPopUp::buyText)
        .Field("buyButton", &NotificationRequestPopUp::buyButton);
}

void NotificationRequestPopUp::Setup(Template::IdleTemplateGameManager& manager) {
    GameMenu::Setup(manager);
    animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
    if (Torvane::Ui::TorvaneButton* button = buyButton.Get())
        button->onClick.Subscribe(Token(), [this] { OnEnableClicked(); });
    // Subscribed after the base's close, so that it runs after it.
    if (Engine::Button* close = closeButton.Get())
        close->onClick.Subscribe(Token(), [this] { DisableNotifications(); });
}

// An empty key leaves its label alone, but id takes titleKey even when that is empty. BuyPressed
// later sends id to analytics.
void NotificationRequestPopUp::SetText(const std::string& titleKey, const std::string& bodyKey,
                                       const std::string& buyKey, const std::string& sheet) {
    id = titleKey;
    if (!titleKey.empty())
        MenuText::SetText(titleText, Localise(titleKey, sheet));
    if (!bodyKey.empty())
        MenuText::SetText(descriptionText, Localise(bodyKey, sheet));
    if (!buyKey.empty())
        MenuText::SetText(buyText, Localise(buyKey, sheet));
}

void NotificationRequestPopUp::OnEnableClicked() {
    GameManager().SetNotificationsEnabled(true);
    GameManager().AnalyticsManager().LogDesignEvent({"Building Notifications", "Enabled", "In PopUp"});
    // Close is called directly, not through the close button's click, whose handler would switch
    // the notifications off again.
    Close(false);
}

// Runs on the close button's click, so dismissing the popup that way counts as a refusal.
void NotificationRequestPopUp::DisableNotifications() {
    GameManager().SetNotificationsEnabled(false);
    GameManager().AnalyticsManager().LogDesignEvent({"Building Notifications", "Disabled", "In PopUp"});
}

bool NotificationRequestPopUp::BuyPressed(UpgradeCell& cell, glm::vec2 position,
                                          Template::IdleUpgrade upgrade) {
    GameManager().AnalyticsManager().LogDesignEvent({"EnableNotifications", id});
    return GameMenu::BuyPressed(cell, position, upgrade);
}

void UiAreaPopupDependency::Describe(Engine::TypeBuilder<UiAreaPopupDependency>& type) {
    type.Field("background", &UiAreaPopupDependency::background)
        .Field("areaName", &UiAreaPopupDependency::areaName)
        .Field("check", &UiAreaPopupDependency::check)
        .Field("padlock", &UiAreaPopupDependency::padlock)
        .Field("lockedColor", &UiAreaPopupDependency::lockedColor)
        .Field("unlockedColor", &UiAreaPopupDependency::unlockedColor);
}

// The check and the padlock get opposite states, so one line serves both cases; a graphic that is
// not assigned is skipped.
void UiAreaPopupDependency::SetArea(const std::string& areaText, bool locked, Engine::Colour colour) {
    if (Engine::Graphic* live = background.Get())
        live->SetColour(colour);
    MenuText::SetText(areaName, areaText);
    if (Engine::Graphic* live = check.Get())
        live->GetSceneObject().SetActive(!locked);
    if (Engine::Graphic* live = padlock.Get())
        live->GetSceneObject().SetActive(locked);
}

void UiAreaPopupDependency::SetArea(const std::string& areaText, bool locked) {
    SetArea(areaText, locked, locked ? lockedColor : unlockedColor);
}

void Area::Describe(Engine::TypeBuilder<Area>& type) { type.Field("label", &Area::label); }

} // namespace Game
