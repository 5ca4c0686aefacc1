#pragma once

#include "idle/manager/IdleTemplateGameManager.h"

#include <cstdint>

namespace Template {

// The main-menu HUD's menus, popups and button layouts.

/// Which HUD menu or popup shows; lives only in the HUD's menu-state selector, never saved.
enum class IdleTemplateGameManager::MenuState : std::uint8_t {
    None = 0,
    Settings = 1,
    OfflineRewards1 = 2,
    OfflineRewards2 = 3,
    Worlds = 4,
    Zones = 5,
    Generic1 = 7,
    Generic2 = 8,
    Discord = 9,
    Review = 11,
    Campaign = 15,
    Popup = 16,
    Language = 17,
    SaveGame = 18,
    Spin1 = 19,
    Spin2 = 20,
    Spin3 = 21,
    SpeedUpDelivery = 22,
    GetStars = 23,
    BuyAircrew = 24,
    GoToWar = 25,
    Survey = 27,
};

/// The looks of the offline-earnings popup.
enum class IdleTemplateGameManager::OfflineState : std::uint8_t { Normal = 0 };

/// The HUD's menu buttons, as flags.
enum class IdleTemplateGameManager::MenuLayout : std::uint32_t {
    UpgradeMenu1 = 1,
    UpgradeMenu2 = 2,
    Ornaments = 4,
    Worlds = 8,
    Generic1 = 32,
    Generic2 = 64,
    Generic3 = 128,
    Zones = 256,
};

/// The entries of the HUD's settings menu, as flags.
enum class IdleTemplateGameManager::SettingsLayout : std::uint32_t {
    Haptic = 1,
    Sound = 2,
    Gdpr = 8,
    Privacy = 16,
    SocialMedia = 32,
    Discord = 64,
    Language = 128,
    SaveGame = 256,
};

enum class IdleTemplateGameManager::SocialMediaSettingsLayout : std::uint32_t {
    Facebook = 2,
    Twitter = 4,
    Instagram = 8
};

} // namespace Template
