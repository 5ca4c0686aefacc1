/*
 * Declares the selectors through which HUD nodes switch between the values of an enumeration. Each
 * class picks a base, plain for one state at a time or bitmask for a set of flags, and its
 * Describe passes the type builder on to the base's DescribeState. The registration of the types
 * and the enumerator names is in the source file.
 */
#pragma once

#include "idle/manager/IdleTemplateGameManager.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

#include <cstdint>

namespace Template {

/// The prizes of the daily spin wheel.
enum class IdleSpinType : std::uint8_t {
    // The numbers are written out, so a new prize belongs at the end: inserting one and
    // renumbering would change what a stored number means.
    FreeSpin = 0,
    Reward = 1,
    HardCurrency = 2,
    RecruitsCargo = 3,
    ActivitySpeedup = 4,
    ExpressCheckIn = 5,
    DeploymentSpeedup = 6,
};

// How far an unlockable item has come: closed, open to purchase, or owned.
enum class IdleUnlockState : std::uint8_t { Locked = 0, Purchase = 1, Unlocked = 2 };

// Selector kinds of the HUD: each adds nothing but its enumeration.

class UiDataStorageNodeSelectorIdleMenuState
    : public Torvane::Ui::UiDataStorageNodeSelectorEnumeration<IdleTemplateGameManager::MenuState> {
    // The parent named here is the common selector, not the template base that the class derives
    // from in C++.
    VANTREL_TYPE(UiDataStorageNodeSelectorIdleMenuState, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleMenuState>& type) {
        DescribeState(type);
    }
};

// A bitmask, because several settings entries can be shown together; MainMenuPanel passes it flags
// made by SettingFlag and not a bare enumerator.
class UiDataStorageNodeSelectorIdleSettings : public Torvane::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<
                                                  IdleTemplateGameManager::SettingsLayout> {
    VANTREL_TYPE(UiDataStorageNodeSelectorIdleSettings, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleSettings>& type) {
        DescribeState(type);
    }
};

// Flags again: any combination of the social links can be shown.
class UiDataStorageNodeSelectorIdleSocialMediaSettings
    : public Torvane::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<
          IdleTemplateGameManager::SocialMediaSettingsLayout> {
    VANTREL_TYPE(UiDataStorageNodeSelectorIdleSocialMediaSettings, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleSocialMediaSettings>& type) {
        DescribeState(type);
    }
};

// Flags for the menu entries on show, unlike the menu-state selector, which holds the one menu
// that is open.
class UiDataStorageNodeSelectorIdleMenu
    : public Torvane::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<IdleTemplateGameManager::MenuLayout> {
    VANTREL_TYPE(UiDataStorageNodeSelectorIdleMenu, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleMenu>& type) {
        DescribeState(type);
    }
};

class UiDataStorageNodeSelectorIdleOfflineState
    : public Torvane::Ui::UiDataStorageNodeSelectorEnumeration<IdleTemplateGameManager::OfflineState> {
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
    // The only selector here with a public section: it gives its enumeration the name State for
    // code that has just the selector type.
    VANTREL_TYPE(UiDataStorageNodeSelectorIdleUnlock, Torvane::Ui::UiDataStorageNodeSelector)
public:
    using State = IdleUnlockState;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleUnlock>& type) {
        DescribeState(type);
    }
};

} // namespace Template
