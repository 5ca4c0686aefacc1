#pragma once

#include "ui/binding/nodes/UiDataStorageNodeList.h"
#include "ui/binding/populators/UiPopulator.h"
#include "ui/widgets/scroll/IUiLocator.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Torvane::Ui {

class UiListOrderPopulator;

/// A populator that owns many elements a scroll view can be brought to, found by their ids.
class UiLocatorContainerPopulator : public UiPopulator, public IUiLocatorContainer {
    VANTREL_TYPE(UiLocatorContainerPopulator, UiPopulator)
};

/// Shows a list node: one copy of a template element per entry, in list order, under the template's
/// parent; the copies of entries marked disabled are inactive. The template stays inactive. It takes
/// the list's changes once per frame, so several changes in one frame make one update.
class UiListPopulator : public UiLocatorContainerPopulator {
    VANTREL_TYPE(UiListPopulator, UiLocatorContainerPopulator)
public:
    using ElementMap = std::vector<std::pair<Engine::ObjectHandle, Engine::Ref<UiPopulator>>>;

    [[nodiscard]] UiDataStorageNode* Node() const override;
    void Register(UiDataStorageNode& node) override { RegisterNode(listData, node); }
    void Refresh() override;

    /// The populator of the copy made for each entry, in the order they were made.
    [[nodiscard]] const ElementMap& Elements() const { return elementMap; }
    [[nodiscard]] UiPopulator* ElementOf(const UiDataStorageNode& node) const;
    /// The copies that are cells, by their custom identifiers.
    [[nodiscard]] std::map<std::string, IUiLocator*> GetLocators() override;

    [[nodiscard]] static std::size_t GetSiblingIndex(const UiPopulator& populator);
    static void SetSiblingIndex(const UiPopulator& populator, std::size_t index);

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiListPopulator>& type);
    void UpdateMap(const UiDataStorageNodeList::NodeList& list);
    void UpdateDisableMap(const UiDataStorageNodeList::NodeSet& disabled);
    void SetCopyActive(Engine::ObjectHandle node, bool active) const;

    Engine::Ref<UiDataStorageNodeList> listData;
    Engine::Ref<UiPopulator> element;
    Engine::Ref<UiListOrderPopulator> order;
    bool orderAfterElement = false;
    ElementMap elementMap;
    UiDataStorageNodeList::NodeSet disabledElementMap;
};

/// Gives the copies of a list their places in a display order kept beside the list.
class UiListOrderPopulator : public UiPopulator {
    VANTREL_TYPE(UiListOrderPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override;
    void Register(UiDataStorageNode& node) override { RegisterNode(orderData, node); }
    void Refresh() override;

    void Add(UiDataStorageNode& node, UiPopulator& populator);
    /// By the node's handle, as the node may already be destroyed.
    void Remove(Engine::ObjectHandle node);

protected:
    bool Setup() override { return static_cast<bool>(orderData); }

private:
    static void Describe(Engine::TypeBuilder<UiListOrderPopulator>& type);
    /// False while the order and the copies disagree (for a frame); the reorder is then kept.
    bool Reorder();

    Engine::Ref<UiDataStorageNodeListOrder> orderData;
    std::vector<std::pair<Engine::ObjectHandle, Engine::Ref<UiPopulator>>> map;
    bool modified = false;
};

/// Sits on a list's template element; when a copy of it is bound to a cell, it binds the element's
/// populators to the cell's nodes of the same identifiers.
class UiCellPopulator : public UiPopulator, public IUiLocator {
    VANTREL_TYPE(UiCellPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override;
    [[nodiscard]] UiDataStorageNodeCell* CellData() const { return cellData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override {}

    [[nodiscard]] const std::vector<Engine::Ref<UiPopulator>>& CellElementList() const {
        return cellElementList;
    }
    /// The populators of the element: those below this object, not those inside a further cell.
    void DeriveCellElementList();
    /// Drops the populators from the element list.
    void Dereference(const std::vector<UiPopulator*>& populators);

    /// As a place to scroll to: the cell's custom identifier, and the local position.
    [[nodiscard]] std::string Id() const override;
    [[nodiscard]] glm::vec2 Position() const override;
    [[nodiscard]] bool Active() const override;

protected:
    bool Setup() override { return static_cast<bool>(cellData); }

private:
    static void Describe(Engine::TypeBuilder<UiCellPopulator>& type);

    Engine::Ref<UiDataStorageNodeCell> cellData;
    std::vector<Engine::Ref<UiPopulator>> cellElementList;
};

} // namespace Torvane::Ui
