/*
 * Ties four of the war's enumerations to the interface's data selectors. The template base does
 * the work for a given enumeration, and each class only gives it a registered type of its own,
 * whose Describe hands the builder on to the inherited DescribeState.
 */
#pragma once

#include "game/war/WarTypes.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

namespace Game {

// The war screen's selector kinds: each adds nothing but its enumeration.

class UiDataStorageNodeSelectorWarMenuState
    : public Torvane::Ui::UiDataStorageNodeSelectorEnumeration<WarMenuState> {
    // The parent named here is the plain selector, not the template that the class directly
    // derives from.
    VANTREL_TYPE(UiDataStorageNodeSelectorWarMenuState, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorWarMenuState>& type) {
        DescribeState(type);
    }
};

class UiDataStorageNodeSelectorWarMenuDialogState
    : public Torvane::Ui::UiDataStorageNodeSelectorEnumeration<WarMenuDialogState> {
    VANTREL_TYPE(UiDataStorageNodeSelectorWarMenuDialogState, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorWarMenuDialogState>& type) {
        DescribeState(type);
    }
};

// Despite its name this one selects by MissionState, the state of the mission, and not by
// WarMenuDialogState.
class UiDataStorageNodeSelectorBattleDialogState
    : public Torvane::Ui::UiDataStorageNodeSelectorEnumeration<MissionState> {
    VANTREL_TYPE(UiDataStorageNodeSelectorBattleDialogState, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorBattleDialogState>& type) {
        DescribeState(type);
    }
};

class UiDataStorageNodeSelectorDispatchCellState
    : public Torvane::Ui::UiDataStorageNodeSelectorEnumeration<DispatchCellState> {
    VANTREL_TYPE(UiDataStorageNodeSelectorDispatchCellState, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorDispatchCellState>& type) {
        DescribeState(type);
    }
};

} // namespace Game
