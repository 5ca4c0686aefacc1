#pragma once

#include "ui/binding/populators/UiPopulator.h"

#include <memory>

namespace Engine {
class SortingGroup;
}

namespace Torvane::Ui {

/// The order of a sorting group of a screen, which brings a part of it in front of the rest.
class UiDataStorageNodeSortingGroup : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeSortingGroup, UiDataStorageNode)
public:
    IntegerValue sortingOrder;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSortingGroup>& type);
};

/// Writes a sorting-group node's order into the sorting group on its object every frame; an unset
/// order shows the group's order at set-up.
class UiSortingGroupPopulator : public UiPopulator {
    VANTREL_TYPE(UiSortingGroupPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return sortingGroupData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiSortingGroupPopulator>& type);

    Engine::Ref<Engine::SortingGroup> sortingGroup;
    Engine::Ref<UiDataStorageNodeSortingGroup> sortingGroupData;
    std::unique_ptr<IntegerValue> sortingOrder;
};

} // namespace Torvane::Ui
