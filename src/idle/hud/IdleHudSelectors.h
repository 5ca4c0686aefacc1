#pragma once

#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

#include <cstdint>

namespace Template {

/// Which HUD menu or popup is showing; lives only in the HUD's menu-state selector, never saved.
enum class IdleMenuState : std::uint8_t {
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

/// The entries of the HUD's settings menu, as flags.
enum class IdleSettingsLayout : std::uint32_t {
    Haptic = 1,
    Sound = 2,
    Gdpr = 8,
    Privacy = 16,
    SocialMedia = 32,
    Discord = 64,
    Language = 128,
    SaveGame = 256,
};

enum class IdleSocialMediaSettingsLayout : std::uint32_t { Facebook = 2, Twitter = 4, Instagram = 8 };

/// The HUD's menu buttons, as flags.
enum class IdleMenuLayout : std::uint32_t {
    UpgradeMenu1 = 1,
    UpgradeMenu2 = 2,
    Ornaments = 4,
    Worlds = 8,
    Generic1 = 32,
    Generic2 = 64,
    Generic3 = 128,
    Zones = 256,
};

/// The looks of the offline-earnings popup.
enum class IdleOfflineState : std::uint8_t { Normal = 0 };

/// The prizes of the daily spin wheel.
enum class IdleSpinType : std::uint8_t {
    FreeSpin = 0,
    Reward = 1,
    HardCurrency = 2,
    RecruitsCargo = 3,
    ActivitySpeedup = 4,
    ExpressCheckIn = 5,
    DeploymentSpeedup = 6,
};

enum class IdleUnlockState : std::uint8_t { Locked = 0, Purchase = 1, Unlocked = 2 };

// Selector kinds of the HUD: each adds nothing but its enumeration.

class UiDataStorageNodeSelectorIdleMenuState
    : public Torvane::Ui::UiDataStorageNodeSelectorEnumeration<IdleMenuState> {
    VANTREL_TYPE(UiDataStorageNodeSelectorIdleMenuState, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleMenuState>& type) {
        DescribeState(type);
    }
};

class UiDataStorageNodeSelectorIdleSettings
    : public Torvane::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<IdleSettingsLayout> {
    VANTREL_TYPE(UiDataStorageNodeSelectorIdleSettings, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleSettings>& type) {
        DescribeState(type);
    }
};

class UiDataStorageNodeSelectorIdleSocialMediaSettings
    : public Torvane::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<IdleSocialMediaSettingsLayout> {
    VANTREL_TYPE(UiDataStorageNodeSelectorIdleSocialMediaSettings, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleSocialMediaSettings>& type) {
        DescribeState(type);
    }
};

class UiDataStorageNodeSelectorIdleMenu
    : public Torvane::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<IdleMenuLayout> {
    VANTREL_TYPE(UiDataStorageNodeSelectorIdleMenu, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleMenu>& type) {
        DescribeState(type);
    }
};

class UiDataStorageNodeSelectorIdleOfflineState
    : public Torvane::Ui::UiDataStorageNodeSelectorEnumeration<IdleOfflineState> {
    VANTREL_TYPE(UiDataStorageNodeSelectorIdleOfflineState, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleOfflineState>& type) {
        DescribeState(type);
    }
};

class UiDataStorageNodeSelectorIdleSpinType
    : public Torvane::Ui::UiDataStorageNodeSelectorEnumeration<IdleSpinType> {
    VANTREL_TYPE(UiDataStorageNodeSelectorIdleSpinType, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleSpinType>& type) {
        DescribeState(type);
    }
};

class UiDataStorageNodeSelectorIdleUnlock
    : public Torvane::Ui::UiDataStorageNodeSelectorEnumeration<IdleUnlockState> {
    VANTREL_TYPE(UiDataStorageNodeSelectorIdleUnlock, Torvane::Ui::UiDataStorageNodeSelector)
public:
    using State = IdleUnlockState;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleUnlock>& type) {
        DescribeState(type);
    }
};

} // namespace Template
