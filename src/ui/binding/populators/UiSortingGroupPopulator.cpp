/*
 * Copies a node's sorting order into a sorting group on each Refresh. Setup wraps the node's value
 * together with the group's own order as the default, and Register rebuilds that wrapper when the
 * node is replaced later.
 */
#include "ui/binding/populators/UiSortingGroupPopulator.h"

#include "engine/types/Register.h"
#include "engine/ui/core/SortingGroup.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSortingGroup)
VANTREL_REGISTER(Torvane::Ui::UiSortingGroupPopulator)

namespace Torvane::Ui {

void UiDataStorageNodeSortingGroup::Describe(Engine::TypeBuilder<UiDataStorageNodeSortingGroup>& type) {
    type.Field("sortingOrder", &UiDataStorageNodeSortingGroup::sortingOrder);
}

void UiSortingGroupPopulator::Describe(Engine::TypeBuilder<UiSortingGroupPopulator>& type) {
    type.Field("sortingGroup", &UiSortingGroupPopulator::sortingGroup)
        .Field("sortingGroupData", &UiSortingGroupPopulator::sortingGroupData);
}

void UiSortingGroupPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(sortingGroupData, node);
    if (sortingOrder) // a new binding keeps the order taken from the group at set-up
        sortingOrder = std::make_unique<IntegerValue>(&sortingGroupData->sortingOrder, sortingGroupData.Get(),
                                                      sortingOrder->Default());
}

bool UiSortingGroupPopulator::Setup() {
    if (!sortingGroupData || !Target(sortingGroup))
        return false;
    // The group's order must be read before the first Refresh overwrites it. With an authored
    // order of 5, a node value of 20 shows 20, and unsetting it brings back 5.
    sortingOrder = std::make_unique<IntegerValue>(&sortingGroupData->sortingOrder, sortingGroupData.Get(),
                                                  sortingGroup->SortingOrder());
    return true;
}

void UiSortingGroupPopulator::Refresh() {
    // The wrapper exists here because refreshing begins only after Setup has succeeded.
    if (Engine::SortingGroup* group = sortingGroup.Get())
        group->SetSortingOrder(sortingOrder->Value());
}

} // namespace Torvane::Ui
