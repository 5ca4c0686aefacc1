/*
 * Registers the HUD's selector kinds by type and lists the names of the enumerations they show.
 * The header declares both the selectors and two of the enumerations; the others belong to the
 * game manager.
 */
#include "idle/hud/IdleHudSelectors.h"

#include "engine/types/Register.h"

// The enumerator lists below are kept by hand, so one added to an enumeration has to be added here
// as well. MainMenuPanel compares a finished state with the text "Settings", so a rename of that
// menu state has to be made there too.
VANTREL_REGISTER(Template::UiDataStorageNodeSelectorIdleMenuState)
VANTREL_REGISTER(Template::UiDataStorageNodeSelectorIdleSettings)
VANTREL_REGISTER(Template::UiDataStorageNodeSelectorIdleSocialMediaSettings)
VANTREL_REGISTER(Template::UiDataStorageNodeSelectorIdleMenu)
VANTREL_REGISTER(Template::UiDataStorageNodeSelectorIdleOfflineState)
VANTREL_REGISTER(Template::UiDataStorageNodeSelectorIdleSpinType)
VANTREL_REGISTER(Template::UiDataStorageNodeSelectorIdleUnlock)
VANTREL_ENUM(Template::IdleTemplateGameManager::MenuState, None, Settings, OfflineRewards1, OfflineRewards2,
             Worlds, Zones, Generic1, Generic2, Discord, Review, Campaign, Popup, Language, SaveGame, Spin1,
             Spin2, Spin3, SpeedUpDelivery, GetStars, BuyAircrew, GoToWar, Survey)
VANTREL_ENUM(Template::IdleTemplateGameManager::SettingsLayout, Haptic, Sound, Gdpr, Privacy, SocialMedia,
             Discord, Language, SaveGame)
VANTREL_ENUM(Template::IdleTemplateGameManager::SocialMediaSettingsLayout, Facebook, Twitter, Instagram)
VANTREL_ENUM(Template::IdleTemplateGameManager::MenuLayout, UpgradeMenu1, UpgradeMenu2, Ornaments, Worlds,
             Generic1, Generic2, Generic3, Zones)
VANTREL_ENUM(Template::IdleTemplateGameManager::OfflineState, Normal)
VANTREL_ENUM(Template::IdleSpinType, FreeSpin, Reward, HardCurrency, RecruitsCargo, ActivitySpeedup,
             ExpressCheckIn, DeploymentSpeedup)
VANTREL_ENUM(Template::IdleUnlockState, Locked, Purchase, Unlocked)
