/*
 * Ties the fields of the HUD panels to the names used in the panel data, and finds sprites for the
 * menu cells. Each Describe hands a builder pairs of a name and a member pointer; the four panel
 * types are registered, while Menu and UpgradeSprites are records described as parts of the main
 * panel. The sprite getters read the references that result: upgrades go through a switch,
 * ornaments through a search by identifier, worlds and zones through a position in a list. They
 * give useful results only after the panel has been bound.
 */
#include "idle/hud/UiDataPanelIdleMainMenu.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <algorithm>

// One registration per panel class, so a new panel class needs its own line here as well as a
// Describe. The two nested records have none, since they are reached through the fields of the
// main panel that hold them.
VANTREL_REGISTER(Template::UiDataPanelIdleMainMenu)
VANTREL_REGISTER(Template::UiDataPanelIdleMainMenuShared)
VANTREL_REGISTER(Template::UiDataPanelIdleMainMenuSurvey)
VANTREL_REGISTER(Template::UiDataPanelIdleMainMenuSpin)

namespace Template {

// Describes a reward popup once for its three uses: offlineReward, levelUp and reward are all
// fields of this type. A field added or renamed here changes in all three.
void UiDataPanelIdleMainMenu::Menu::Describe(Engine::RecordBuilder<Menu>& record) {
    record.Field("collectButton", &Menu::collectButton)
        .Field("multiplierButton", &Menu::multiplierButton)
        .Field("rewardText", &Menu::rewardText)
        .Field("collectEffect", &Menu::collectEffect)
        .Field("collectEffectDelay", &Menu::collectEffectDelay);
}

// Describes the sprite references that GetSprite chooses from. The two lists are kept in step by
// hand: a new upgrade kind needs a member, a line here so that the data can fill it, and a case in
// the switch.
void UiDataPanelIdleMainMenu::UpgradeSprites::Describe(Engine::RecordBuilder<UpgradeSprites>& record) {
    // Input, processing, output and delivery have a rate and two capacities apiece, which gives 4
    // x 3 = 12 sprites; the product sprite is the thirteenth.
    record.Field("inputRateSprite", &UpgradeSprites::inputRateSprite)
        .Field("inputCapacity1Sprite", &UpgradeSprites::inputCapacity1Sprite)
        .Field("inputCapacity2Sprite", &UpgradeSprites::inputCapacity2Sprite)
        .Field("productSprite", &UpgradeSprites::productSprite)
        .Field("processingRateSprite", &UpgradeSprites::processingRateSprite)
        .Field("processingCapacity1Sprite", &UpgradeSprites::processingCapacity1Sprite)
        .Field("processingCapacity2Sprite", &UpgradeSprites::processingCapacity2Sprite)
        .Field("outputRateSprite", &UpgradeSprites::outputRateSprite)
        .Field("outputCapacity1Sprite", &UpgradeSprites::outputCapacity1Sprite)
        .Field("outputCapacity2Sprite", &UpgradeSprites::outputCapacity2Sprite)
        .Field("deliveryRateSprite", &UpgradeSprites::deliveryRateSprite)
        .Field("deliveryCapacity1Sprite", &UpgradeSprites::deliveryCapacity1Sprite)
        .Field("deliveryCapacity2Sprite", &UpgradeSprites::deliveryCapacity2Sprite);
}

// Lists the node references of the main panel along with its records and sprite lists. A member
// declared in the header but left out here still compiles, and nothing in this chain would then
// tie it to the data.
void UiDataPanelIdleMainMenu::Describe(Engine::TypeBuilder<UiDataPanelIdleMainMenu>& type) {
    // The string, and not the C++ member, is what the panel data is matched against, and it is
    // also the node name used when the data leaves the field out. Renaming a member is harmless as
    // long as its string stays; changing the string means changing the panel data too. The
    // compiler does not check that a string and its pointer agree, so swapping the pointers of
    // worldMenuList and zoneMenuList, which share a type, would build and bind the wrong nodes.
    type.Field("currencyText", &UiDataPanelIdleMainMenu::currencyText)
        .Field("currencyPrefixString", &UiDataPanelIdleMainMenu::currencyPrefixString)
        .Field("hardCurrencyText", &UiDataPanelIdleMainMenu::hardCurrencyText)
        .Field("currencyBounce", &UiDataPanelIdleMainMenu::currencyBounce)
        .Field("hardCurrencyBounce", &UiDataPanelIdleMainMenu::hardCurrencyBounce)
        .Field("textAircrew", &UiDataPanelIdleMainMenu::textAircrew)
        .Field("selectorAircrew", &UiDataPanelIdleMainMenu::selectorAircrew)
        .Field("bannerSelector", &UiDataPanelIdleMainMenu::bannerSelector)
        .Field("menuStateSelector", &UiDataPanelIdleMainMenu::menuStateSelector)
        .Field("closeMenuButton", &UiDataPanelIdleMainMenu::closeMenuButton)
        .Field("settingsButton", &UiDataPanelIdleMainMenu::settingsButton)
        .Field("genericMenu1Button", &UiDataPanelIdleMainMenu::genericMenu1Button)
        .Field("genericMenu2Button", &UiDataPanelIdleMainMenu::genericMenu2Button)
        .Field("worldMapMenuButton", &UiDataPanelIdleMainMenu::worldMapMenuButton)
        .Field("dispatchButton", &UiDataPanelIdleMainMenu::dispatchButton)
        .Field("dailyRewardMenuButton", &UiDataPanelIdleMainMenu::dailyRewardMenuButton)
        .Field("managementMenuButton", &UiDataPanelIdleMainMenu::managementMenuButton)
        .Field("prestigeMenuButton", &UiDataPanelIdleMainMenu::prestigeMenuButton)
        .Field("customizationMenuButton", &UiDataPanelIdleMainMenu::customizationMenuButton)
        .Field("modifierMenuButton", &UiDataPanelIdleMainMenu::modifierMenuButton)
        .Field("achievementsMenuButton", &UiDataPanelIdleMainMenu::achievementsMenuButton)
        .Field("selectorUIButtons", &UiDataPanelIdleMainMenu::selectorUIButtons)
        .Field("uAButtonsActiveSelector", &UiDataPanelIdleMainMenu::uAButtonsActiveSelector)
        .Field("worldMapButtonActiveSelector", &UiDataPanelIdleMainMenu::worldMapButtonActiveSelector)
        .Field("dispatchButtonActiveSelector", &UiDataPanelIdleMainMenu::dispatchButtonActiveSelector)
        .Field("customizationButtonActiveSelector",
               &UiDataPanelIdleMainMenu::customizationButtonActiveSelector)
        .Field("achievementsMenuActiveSelector", &UiDataPanelIdleMainMenu::achievementsMenuActiveSelector)
        .Field("achievementsUnclaimedSelector", &UiDataPanelIdleMainMenu::achievementsUnclaimedSelector)
        .Field("enableBuildBadge", &UiDataPanelIdleMainMenu::enableBuildBadge)
        .Field("buildBadgeNumber", &UiDataPanelIdleMainMenu::buildBadgeNumber)
        .Field("worldSelector", &UiDataPanelIdleMainMenu::worldSelector)
        .Field("dominationRewardSelector", &UiDataPanelIdleMainMenu::dominationRewardSelector)
        .Field("dominationRewardText", &UiDataPanelIdleMainMenu::dominationRewardText)
        .Field("warBonusTopMenuText", &UiDataPanelIdleMainMenu::warBonusTopMenuText)
        .Field("settingSelector", &UiDataPanelIdleMainMenu::settingSelector)
        .Field("soundButton", &UiDataPanelIdleMainMenu::soundButton)
        .Field("hapticButton", &UiDataPanelIdleMainMenu::hapticButton)
        .Field("notificationsButton", &UiDataPanelIdleMainMenu::notificationsButton)
        .Field("languageButton", &UiDataPanelIdleMainMenu::languageButton)
        .Field("supportButton", &UiDataPanelIdleMainMenu::supportButton)
        .Field("supportSaveGameButton", &UiDataPanelIdleMainMenu::supportSaveGameButton)
        .Field("discordButton", &UiDataPanelIdleMainMenu::discordButton)
        .Field("gdprButton", &UiDataPanelIdleMainMenu::gdprButton)
        .Field("soundEnabledSelector", &UiDataPanelIdleMainMenu::soundEnabledSelector)
        .Field("hapticEnabledSelector", &UiDataPanelIdleMainMenu::hapticEnabledSelector)
        .Field("showNotificationsSelector", &UiDataPanelIdleMainMenu::showNotificationsSelector)
        .Field("notificationsEnabledSelector", &UiDataPanelIdleMainMenu::notificationsEnabledSelector)
        .Field("reviewGdprText", &UiDataPanelIdleMainMenu::reviewGdprText)
        .Field("gdprButtonText", &UiDataPanelIdleMainMenu::gdprButtonText)
        .Field("deviceSelector", &UiDataPanelIdleMainMenu::deviceSelector)
        .Field("versionText", &UiDataPanelIdleMainMenu::versionText)
        .Field("languageList", &UiDataPanelIdleMainMenu::languageList)
        .Field("languageCellText", &UiDataPanelIdleMainMenu::languageCellText)
        .Field("languageCellButton", &UiDataPanelIdleMainMenu::languageCellButton)
        .Field("reviewButton", &UiDataPanelIdleMainMenu::reviewButton)
        .Field("offlineReward", &UiDataPanelIdleMainMenu::offlineReward)
        .Field("offlineMultiplierText", &UiDataPanelIdleMainMenu::offlineMultiplierText)
        .Field("timeOfflineText", &UiDataPanelIdleMainMenu::timeOfflineText)
        .Field("realTimeOfflineText", &UiDataPanelIdleMainMenu::realTimeOfflineText)
        .Field("offlineSelector", &UiDataPanelIdleMainMenu::offlineSelector)
        .Field("campaignButton", &UiDataPanelIdleMainMenu::campaignButton)
        .Field("campaignTimeCount", &UiDataPanelIdleMainMenu::campaignTimeCount)
        .Field("campaignBonusEnable", &UiDataPanelIdleMainMenu::campaignBonusEnable)
        .Field("campaignAdvertEnable", &UiDataPanelIdleMainMenu::campaignAdvertEnable)
        .Field("popupTitle", &UiDataPanelIdleMainMenu::popupTitle)
        .Field("popupPrefab", &UiDataPanelIdleMainMenu::popupPrefab)
        .Field("saveGameName", &UiDataPanelIdleMainMenu::saveGameName)
        .Field("saveGameLoadButton", &UiDataPanelIdleMainMenu::saveGameLoadButton)
        .Field("saveGameOverwriteButton", &UiDataPanelIdleMainMenu::saveGameOverwriteButton)
        .Field("speedUpDeliveryButton", &UiDataPanelIdleMainMenu::speedUpDeliveryButton)
        .Field("speedUpCostText", &UiDataPanelIdleMainMenu::speedUpCostText)
        .Field("buyAirCrewButton", &UiDataPanelIdleMainMenu::buyAirCrewButton)
        .Field("airCrewCostText", &UiDataPanelIdleMainMenu::airCrewCostText)
        .Field("softCurrencyEarnEffectPrefab", &UiDataPanelIdleMainMenu::softCurrencyEarnEffectPrefab)
        .Field("earnSoftCurrencyUiTransform", &UiDataPanelIdleMainMenu::earnSoftCurrencyUiTransform)
        .Field("earnSoftCurrencyUiList", &UiDataPanelIdleMainMenu::earnSoftCurrencyUiList)
        .Field("earnHardCurrencyUiList", &UiDataPanelIdleMainMenu::earnHardCurrencyUiList)
        .Field("earnBonusCurrencyUiList", &UiDataPanelIdleMainMenu::earnBonusCurrencyUiList)
        .Field("hardCurrencyPrefixString", &UiDataPanelIdleMainMenu::hardCurrencyPrefixString)
        .Field("aircrewPrefixString", &UiDataPanelIdleMainMenu::aircrewPrefixString)
        .Field("bottomMenuList", &UiDataPanelIdleMainMenu::bottomMenuList)
        .Field("sideMenu1List", &UiDataPanelIdleMainMenu::sideMenu1List)
        .Field("sideMenu2List", &UiDataPanelIdleMainMenu::sideMenu2List)
        .Field("ornamentMenuList", &UiDataPanelIdleMainMenu::ornamentMenuList)
        .Field("worldMenuList", &UiDataPanelIdleMainMenu::worldMenuList)
        .Field("zoneMenuList", &UiDataPanelIdleMainMenu::zoneMenuList)
        .Field("menuButton", &UiDataPanelIdleMainMenu::menuButton)
        .Field("menuButtonTitle", &UiDataPanelIdleMainMenu::menuButtonTitle)
        .Field("menuButtonSubtitle", &UiDataPanelIdleMainMenu::menuButtonSubtitle)
        .Field("menuButtonLevelName", &UiDataPanelIdleMainMenu::menuButtonLevelName)
        .Field("menuButtonIcon", &UiDataPanelIdleMainMenu::menuButtonIcon)
        .Field("menuButtonLevel", &UiDataPanelIdleMainMenu::menuButtonLevel)
        .Field("menuButtonCost", &UiDataPanelIdleMainMenu::menuButtonCost)
        .Field("menuButtonEnable", &UiDataPanelIdleMainMenu::menuButtonEnable)
        .Field("menuButtonPressEffect", &UiDataPanelIdleMainMenu::menuButtonPressEffect)
        .Field("topRightSelector", &UiDataPanelIdleMainMenu::topRightSelector)
        .Field("multiplierAdvertButton", &UiDataPanelIdleMainMenu::multiplierAdvertButton)
        .Field("boostAdvertButton", &UiDataPanelIdleMainMenu::boostAdvertButton)
        .Field("rewardAdvertButton", &UiDataPanelIdleMainMenu::rewardAdvertButton)
        .Field("upgradeMenu1Button", &UiDataPanelIdleMainMenu::upgradeMenu1Button)
        .Field("upgradeMenu2Button", &UiDataPanelIdleMainMenu::upgradeMenu2Button)
        .Field("ornamentsMenuButton", &UiDataPanelIdleMainMenu::ornamentsMenuButton)
        .Field("worldsMenuButton", &UiDataPanelIdleMainMenu::worldsMenuButton)
        .Field("zonesMenuButton", &UiDataPanelIdleMainMenu::zonesMenuButton)
        .Field("bounceAdvertButton", &UiDataPanelIdleMainMenu::bounceAdvertButton)
        .Field("ornamentUpgradeEffectDelay", &UiDataPanelIdleMainMenu::ornamentUpgradeEffectDelay)
        .Field("worldsMenuButtonBounce", &UiDataPanelIdleMainMenu::worldsMenuButtonBounce)
        .Field("zonesMenuButtonBounce", &UiDataPanelIdleMainMenu::zonesMenuButtonBounce)
        .Field("bounceAdvertSelector", &UiDataPanelIdleMainMenu::bounceAdvertSelector)
        .Field("multiplierAdvertLayoutElement", &UiDataPanelIdleMainMenu::multiplierAdvertLayoutElement)
        .Field("multiplierAdvertDuration", &UiDataPanelIdleMainMenu::multiplierAdvertDuration)
        .Field("multiplierTimerLayoutElement", &UiDataPanelIdleMainMenu::multiplierTimerLayoutElement)
        .Field("multiplierTimer", &UiDataPanelIdleMainMenu::multiplierTimer)
        .Field("boostAdvertLayoutElement", &UiDataPanelIdleMainMenu::boostAdvertLayoutElement)
        .Field("boostProgress", &UiDataPanelIdleMainMenu::boostProgress)
        .Field("earnList", &UiDataPanelIdleMainMenu::earnList)
        .Field("aircrewBounce", &UiDataPanelIdleMainMenu::aircrewBounce)
        .Field("levelUpProgress", &UiDataPanelIdleMainMenu::levelUpProgress)
        .Field("xpBoostAnimation", &UiDataPanelIdleMainMenu::xpBoostAnimation)
        .Field("moneyBoostAnimation", &UiDataPanelIdleMainMenu::moneyBoostAnimation)
        .Field("multiplierAdvertRewardText", &UiDataPanelIdleMainMenu::multiplierAdvertRewardText)
        .Field("multiplierAdvertTimerRewardText", &UiDataPanelIdleMainMenu::multiplierAdvertTimerRewardText)
        .Field("levelText", &UiDataPanelIdleMainMenu::levelText)
        .Field("earnTransform", &UiDataPanelIdleMainMenu::earnTransform)
        .Field("earnHardCurrencyUiTransform", &UiDataPanelIdleMainMenu::earnHardCurrencyUiTransform)
        .Field("earnBonusCurrencyUiTransform", &UiDataPanelIdleMainMenu::earnBonusCurrencyUiTransform)
        .Field("socialMediaSelector", &UiDataPanelIdleMainMenu::socialMediaSelector)
        .Field("privacyButton", &UiDataPanelIdleMainMenu::privacyButton)
        .Field("facebookButton", &UiDataPanelIdleMainMenu::facebookButton)
        .Field("twitterButton", &UiDataPanelIdleMainMenu::twitterButton)
        .Field("instagramButton", &UiDataPanelIdleMainMenu::instagramButton)
        .Field("levelUpButton", &UiDataPanelIdleMainMenu::levelUpButton)
        .Field("levelUpSelector", &UiDataPanelIdleMainMenu::levelUpSelector)
        .Field("upgradeMenu1ActiveSelector", &UiDataPanelIdleMainMenu::upgradeMenu1ActiveSelector)
        .Field("upgradeMenu2ActiveSelector", &UiDataPanelIdleMainMenu::upgradeMenu2ActiveSelector)
        .Field("ornamentsMenuActiveSelector", &UiDataPanelIdleMainMenu::ornamentsMenuActiveSelector)
        .Field("worldsMenuActiveSelector", &UiDataPanelIdleMainMenu::worldsMenuActiveSelector)
        .Field("zonesMenuActiveSelector", &UiDataPanelIdleMainMenu::zonesMenuActiveSelector)
        .Field("prestigeButtonActiveSelector", &UiDataPanelIdleMainMenu::prestigeButtonActiveSelector)
        .Field("warBonusTopMenuSelector", &UiDataPanelIdleMainMenu::warBonusTopMenuSelector)
        .Field("levelMultiplierText", &UiDataPanelIdleMainMenu::levelMultiplierText)
        .Field("productValueText", &UiDataPanelIdleMainMenu::productValueText)
        .Field("achievementsUnclaimedText", &UiDataPanelIdleMainMenu::achievementsUnclaimedText)
        .Field("boostMultiplierText", &UiDataPanelIdleMainMenu::boostMultiplierText)
        .Field("nextWorldSelector", &UiDataPanelIdleMainMenu::nextWorldSelector)
        .Field("nextWorldLevel", &UiDataPanelIdleMainMenu::nextWorldLevel)
        .Field("nextWorldName", &UiDataPanelIdleMainMenu::nextWorldName)
        .Field("languageCell", &UiDataPanelIdleMainMenu::languageCell)
        .Field("levelUp", &UiDataPanelIdleMainMenu::levelUp)
        .Field("reward", &UiDataPanelIdleMainMenu::reward)
        .Field("upgradeSprites", &UiDataPanelIdleMainMenu::upgradeSprites)
        .Field("ornamentSpriteList", &UiDataPanelIdleMainMenu::ornamentSpriteList)
        .Field("worldSpriteList", &UiDataPanelIdleMainMenu::worldSpriteList)
        .Field("zoneSpriteList", &UiDataPanelIdleMainMenu::zoneSpriteList);
}

// Maps an upgrade kind to its sprite one to one. The result is whatever node the reference holds,
// so a kind that has a case but whose reference is empty does not reach the error below; that
// differs from a kind without a case, which throws.
Torvane::Ui::UiDataStorageNode*
UiDataPanelIdleMainMenu::UpgradeSprites::GetSprite(IdleUpgrade upgrade) const {
    // Because there is a default label, the compiler's usual warning about unhandled enumerators
    // does not appear here: a new IdleUpgrade value builds and fails only when its sprite is asked
    // for.
    switch (upgrade) {
    case IdleUpgrade::InputRate:
        return inputRateSprite.Get();
    case IdleUpgrade::InputCapacity1:
        // The two capacities are separate kinds with separate sprites; InputCapacity2 gives
        // inputCapacity2Sprite and does not fall back to the first one when that is empty.
        return inputCapacity1Sprite.Get();
    case IdleUpgrade::InputCapacity2:
        return inputCapacity2Sprite.Get();
    case IdleUpgrade::Product:
        return productSprite.Get();
    case IdleUpgrade::ProcessingRate:
        return processingRateSprite.Get();
    case IdleUpgrade::ProcessingCapacity1:
        return processingCapacity1Sprite.Get();
    case IdleUpgrade::ProcessingCapacity2:
        return processingCapacity2Sprite.Get();
    case IdleUpgrade::OutputRate:
        return outputRateSprite.Get();
    case IdleUpgrade::OutputCapacity1:
        return outputCapacity1Sprite.Get();
    case IdleUpgrade::OutputCapacity2:
        return outputCapacity2Sprite.Get();
    case IdleUpgrade::DeliveryRate:
        return deliveryRateSprite.Get();
    case IdleUpgrade::DeliveryCapacity1:
        return deliveryCapacity1Sprite.Get();
    case IdleUpgrade::DeliveryCapacity2:
        return deliveryCapacity2Sprite.Get();
    // Reached by a value without a case above, including a number cast to IdleUpgrade that names
    // no enumerator.
    default:
        // The enum is looked up in the type registry by its typeid so that the message can carry
        // the kind's name and not its number; the value is widened to 64 bits for NameOf. A kind
        // named Foo would read "Upgrade type: Foo: is not yet implemented". The name depends on
        // IdleUpgrade being registered there.
        throw Engine::NotSupportedError("Upgrade type: " +
                                        Engine::TypeRegistry::Instance()
                                            .FindEnum(typeid(IdleUpgrade))
                                            ->NameOf(static_cast<std::int64_t>(upgrade)) +
                                        ": is not yet implemented");
    }
}

// Walks the list in order and compares the node's own identifier with id, so an ornament's place
// in the list does not matter unless two share an identifier, in which case the earlier one wins.
// The search is linear and runs anew on each call.
Torvane::Ui::UiDataStorageNode* UiDataPanelIdleMainMenu::GetOrnamentSprite(const std::string& id) const {
    // The node is fetched once and tested before Identifier is called, so an entry whose reference
    // is empty is passed over. With an empty first entry and "tree" second, a search for "tree"
    // returns the second.
    for (const AnyNode& each : ornamentSpriteList)
        if (Torvane::Ui::UiDataStorageNode* node = each.Get(); node && node->Identifier() == id)
            return node;
    // An unknown identifier is an ordinary outcome here, unlike an unknown upgrade kind or an
    // index out of range, which throw. Callers have to test the result.
    return nullptr;
}

// Picks by position, so the order of worldSpriteList in the panel data has to follow the world
// numbers. The index is used as given, with no offset: world 0 is the first entry.
Torvane::Ui::UiDataStorageNode* UiDataPanelIdleMainMenu::GetWorldSprite(int world) const {
    // The bounds check in at() throws std::out_of_range. With three entries, 0 to 2 are accepted
    // and 3 throws; a negative world such as -1 becomes the largest std::size_t in the cast and
    // throws as well. An entry within range may still hold an empty reference, and then the result
    // is null.
    return worldSpriteList.at(static_cast<std::size_t>(world)).Get();
}

// Follows the same rule as GetWorldSprite but over its own list. The two lists may differ in
// length, so a number that is valid for a world need not be valid for a zone.
Torvane::Ui::UiDataStorageNode* UiDataPanelIdleMainMenu::GetZoneSprite(int zone) const {
    // An empty list makes every index throw, zone 0 included.
    return zoneSpriteList.at(static_cast<std::size_t>(zone)).Get();
}

// Describes a panel of its own and not a part of the main one: the type is registered separately
// and shares no fields with it.
void UiDataPanelIdleMainMenuShared::Describe(Engine::TypeBuilder<UiDataPanelIdleMainMenuShared>& type) {
    // The first two are toggles and the third is an enable node; the type comes with the member
    // pointer, so the mix needs nothing extra here.
    type.Field("dailyRVSlideAnimSelector", &UiDataPanelIdleMainMenuShared::dailyRVSlideAnimSelector)
        .Field("dailyRVNotifyAnimSelector", &UiDataPanelIdleMainMenuShared::dailyRVNotifyAnimSelector)
        .Field("usingDailyRewardsEnable", &UiDataPanelIdleMainMenuShared::usingDailyRewardsEnable);
}

// The label and the button are separate nodes, so the wording is reached through surveyButtonText
// and the press through surveyButton.
void UiDataPanelIdleMainMenuSurvey::Describe(Engine::TypeBuilder<UiDataPanelIdleMainMenuSurvey>& type) {
    type.Field("surveyTitleText", &UiDataPanelIdleMainMenuSurvey::surveyTitleText)
        .Field("surveyBodyText", &UiDataPanelIdleMainMenuSurvey::surveyBodyText)
        .Field("surveyButtonText", &UiDataPanelIdleMainMenuSurvey::surveyButtonText)
        .Field("surveyRewardText", &UiDataPanelIdleMainMenuSurvey::surveyRewardText)
        .Field("surveyButton", &UiDataPanelIdleMainMenuSurvey::surveyButton);
}

// Covers the wheel, its segment cell and the prize in one flat list. The fields from segmentAngle
// to segmentWon name nodes of the list's cell, while the others belong to the panel itself, a
// difference that the chain does not show.
void UiDataPanelIdleMainMenuSpin::Describe(Engine::TypeBuilder<UiDataPanelIdleMainMenuSpin>& type) {
    using Spin = UiDataPanelIdleMainMenuSpin;
    // The alias only shortens the member pointers. Short names such as text, value, list and count
    // are still the names that the data uses, so making them longer here would need the same
    // change in the panel data. The last field, curveList, holds curves and not nodes.
    type.Field("menuButton", &Spin::menuButton)
        .Field("button", &Spin::button)
        .Field("collectButton", &Spin::collectButton)
        .Field("rewardedButton", &Spin::rewardedButton)
        .Field("closeButton", &Spin::closeButton)
        .Field("backdropButton", &Spin::backdropButton)
        .Field("enabled", &Spin::enabled)
        .Field("badgeEnabled", &Spin::badgeEnabled)
        .Field("rotation", &Spin::rotation)
        .Field("list", &Spin::list)
        .Field("segmentAngle", &Spin::segmentAngle)
        .Field("text", &Spin::text)
        .Field("value", &Spin::value)
        .Field("icon", &Spin::icon)
        .Field("background", &Spin::background)
        .Field("segmentWon", &Spin::segmentWon)
        .Field("count", &Spin::count)
        .Field("rewardedMultiplier", &Spin::rewardedMultiplier)
        .Field("infoText", &Spin::infoText)
        .Field("prizeName", &Spin::prizeName)
        .Field("reward", &Spin::reward)
        .Field("prizeIcon", &Spin::prizeIcon)
        .Field("buttonSelector", &Spin::buttonSelector)
        .Field("multipliedSelector", &Spin::multipliedSelector)
        .Field("collectEffect", &Spin::collectEffect)
        .Field("collectEffectDelay", &Spin::collectEffectDelay)
        .Field("curveList", &Spin::curveList);
}

} // namespace Template
