/*
 * Keeps one live copy of a template element for each node in a list, and binds cells, whose parts
 * each show a component of the node. The list populator compares the node list with its copies,
 * creates and destroys to match, then switches copies on or off. It reports each addition and
 * removal to an optional order populator, which rearranges the copies by index. A copied cell
 * passes its new node on to the populators inside it, and the list offers its cells as locators.
 */
#include "ui/binding/populators/UiListPopulator.h"

#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "ui/binding/manager/UiManager.h"

#include <algorithm>
#include <functional>

VANTREL_REGISTER(Torvane::Ui::UiLocatorContainerPopulator)
VANTREL_REGISTER(Torvane::Ui::UiListPopulator)
VANTREL_REGISTER(Torvane::Ui::UiListOrderPopulator)
VANTREL_REGISTER(Torvane::Ui::UiCellPopulator)

namespace Torvane::Ui {

// The list.

void UiListPopulator::Describe(Engine::TypeBuilder<UiListPopulator>& type) {
    type.Field("listData", &UiListPopulator::listData)
        .Field("element", &UiListPopulator::element)
        .Field("order", &UiListPopulator::order)
        .Field("orderAfterElement", &UiListPopulator::orderAfterElement);
}

UiDataStorageNode* UiListPopulator::Node() const { return listData.Get(); }

bool UiListPopulator::Setup() {
    if (!listData || !element)
        return false;
    elementMap.clear();
    disabledElementMap.clear();
    // The element serves only as a template. Because it is inactive, copies made from it start
    // inactive too, which UpdateMap counts on when it records them as disabled.
    element->GetSceneObject().SetActive(false);
    return true;
}

void UiListPopulator::Refresh() {
    UiDataStorageNodeList* list = listData.Get();
    if (!list)
        return;
    const UiDataStorageNodeList::NodeList* nodes = nullptr;
    // The list goes before the disabled set: new copies must be in elementMap before
    // UpdateDisableMap can switch them on. The other way round, a new copy would miss that pass
    // and stay hidden.
    if (list->AcquireModifiedList(nodes))
        UpdateMap(*nodes);
    const UiDataStorageNodeList::NodeSet* disabled = nullptr;
    if (list->AcquireModifiedDisableMap(disabled))
        UpdateDisableMap(*disabled);
}

UiPopulator* UiListPopulator::ElementOf(const UiDataStorageNode& node) const {
    // Entries are matched by handle, in a linear search; a node without a copy gives null.
    for (const auto& [handle, populator] : elementMap)
        if (handle == node.Handle())
            return populator.Get();
    return nullptr;
}

void UiListPopulator::UpdateMap(const UiDataStorageNodeList::NodeList& list) {
    // Starts with every mapped node and loses those still listed, so what remains has to go. With
    // copies for A, B and C and the list C, D, A, D is created, B is destroyed, and A and C keep
    // their copies.
    std::vector<Engine::ObjectHandle> stale;
    for (const auto& [handle, populator] : elementMap)
        stale.push_back(handle);
    UiPopulator& original = *element;
    for (const Engine::Ref<UiDataStorageNode>& entry : list) {
        UiDataStorageNode* node = entry.Get();
        if (!node)
            continue;
        if (const auto found = std::find(stale.begin(), stale.end(), node->Handle()); found != stale.end()) {
            stale.erase(found);
            continue;
        }
        // A node's first appearance took it out of stale or created its copy, so a repeat ends up
        // here and makes no second one.
        if (ElementOf(*node))
            continue; // listed twice
        Engine::SceneObject& copy =
            Engine::Instantiate(original.GetSceneObject(), original.GetTransform().Parent());
        if (UiManager* manager = listData ? listData->Manager() : nullptr)
            manager->CopyTextKeys(original.GetSceneObject(), copy);
        // Looks the component up by the element's own type, so a copied cell is found as a cell
        // and its own Register runs.
        auto* populator = static_cast<UiPopulator*>(copy.GetComponent(original.Type()));
        populator->Register(*node);
        // Matches the copy's inactive object. UpdateDisableMap later switches on the recorded
        // nodes that are not in the disabled set.
        disabledElementMap.insert(node->Handle());
        elementMap.emplace_back(node->Handle(), Engine::Ref<UiPopulator>(populator));
        if (UiListOrderPopulator* listOrder = order.Get())
            listOrder->Add(*node, *populator);
    }
    for (Engine::ObjectHandle handle : stale) {
        // The search must succeed: stale handles came from elementMap, and only additions were
        // made since.
        const auto found = std::find_if(elementMap.begin(), elementMap.end(),
                                        [&](const auto& pair) { return pair.first == handle; });
        // The copy may already be gone; its bookkeeping is cleared all the same.
        if (UiPopulator* populator = found->second.Get())
            App().Destroy(populator->GetSceneObject());
        elementMap.erase(found);
        disabledElementMap.erase(handle);
        if (UiListOrderPopulator* listOrder = order.Get())
            listOrder->Remove(handle);
    }
    // Copies are placed in list order. With the element at sibling 2 and orderAfterElement set,
    // three copies go to 3, 4 and 5; otherwise they go to 0, 1 and 2. An entry without a live copy
    // uses up no index.
    std::size_t index = orderAfterElement ? GetSiblingIndex(original) + 1 : 0;
    for (const Engine::Ref<UiDataStorageNode>& entry : list)
        if (const UiDataStorageNode* node = entry.Get())
            if (UiPopulator* populator = ElementOf(*node))
                SetSiblingIndex(*populator, index++);
}

void UiListPopulator::UpdateDisableMap(const UiDataStorageNodeList::NodeSet& disabled) {
    // Only differences are applied. If A and B are recorded as disabled and the new set is B and
    // C, A is switched on, C off, and B is left alone. Collecting the handles first avoids
    // changing disabledElementMap while it is being walked.
    std::vector<Engine::ObjectHandle> toEnable, toDisable;
    for (Engine::ObjectHandle handle : disabledElementMap)
        if (!disabled.contains(handle))
            toEnable.push_back(handle);
    for (Engine::ObjectHandle handle : disabled)
        if (!disabledElementMap.contains(handle))
            toDisable.push_back(handle);
    for (Engine::ObjectHandle handle : toDisable)
        SetCopyActive(handle, false);
    for (Engine::ObjectHandle handle : toEnable)
        SetCopyActive(handle, true);
    for (Engine::ObjectHandle handle : toEnable)
        disabledElementMap.erase(handle);
    // A disabled node that has no copy yet is recorded as well. Should it be listed later, its
    // copy starts inactive and the record already agrees.
    disabledElementMap.insert(toDisable.begin(), toDisable.end());
}

void UiListPopulator::SetCopyActive(Engine::ObjectHandle node, bool active) const {
    for (const auto& [handle, populator] : elementMap)
        if (handle == node)
            if (UiPopulator* live = populator.Get())
                live->GetSceneObject().SetActive(active);
}

std::size_t UiListPopulator::GetSiblingIndex(const UiPopulator& populator) {
    return populator.GetTransform().SiblingIndex();
}

void UiListPopulator::SetSiblingIndex(const UiPopulator& populator, std::size_t index) {
    populator.GetTransform().SetSiblingIndex(index);
}

// The display order.

void UiListOrderPopulator::Describe(Engine::TypeBuilder<UiListOrderPopulator>& type) {
    type.Field("orderData", &UiListOrderPopulator::orderData);
}

UiDataStorageNode* UiListOrderPopulator::Node() const { return orderData.Get(); }

void UiListOrderPopulator::Add(UiDataStorageNode& node, UiPopulator& populator) {
    map.emplace_back(node.Handle(), Engine::Ref<UiPopulator>(populator));
    modified = true;
}

void UiListOrderPopulator::Remove(Engine::ObjectHandle node) {
    std::erase_if(map, [&](const auto& pair) { return pair.first == node; });
    modified = true;
}

void UiListOrderPopulator::Refresh() {
    // A change of the order node and a change of the copies end in the same flag, so either leads
    // to a reorder.
    if (UiDataStorageNodeListOrder* order = orderData.Get(); order && order->AcquireModified())
        modified = true;
    // The flag is cleared only by a complete reorder; after a failed one the next refresh tries
    // again.
    if (modified && Reorder())
        modified = false;
}

bool UiListOrderPopulator::Reorder() {
    const UiDataStorageNodeListOrder* order = orderData.Get();
    if (!order)
        return false;
    // One place per copy, filled completely before anything moves. Three copies with indices 2, 0
    // and 1 become siblings 2, 0 and 1.
    std::vector<UiPopulator*> places(map.size(), nullptr);
    for (const auto& [handle, populator] : map) {
        const auto* node =
            static_cast<const UiDataStorageNode*>(Engine::ObjectTable::Current()->Find(handle));
        const int index = node ? order->GetIndex(*node) : -1;
        // A node that is gone, has a negative index or lies past the end stops the whole reorder,
        // with no copy moved. With three copies, index 3 is already too high.
        if (index < 0 || static_cast<std::size_t>(index) >= places.size())
            return false;
        places[static_cast<std::size_t>(index)] = populator.Get();
    }
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i])
            UiListPopulator::SetSiblingIndex(*places[i], i);
    return true;
}

// The cell.

void UiCellPopulator::Describe(Engine::TypeBuilder<UiCellPopulator>& type) {
    type.Field("cellData", &UiCellPopulator::cellData)
        .Field("cellElementList", &UiCellPopulator::cellElementList);
}

UiDataStorageNode* UiCellPopulator::Node() const { return cellData.Get(); }

void UiCellPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(cellData, node);
    const UiDataStorageNodeCell& cell = *cellData;
    for (const Engine::Ref<UiPopulator>& each : cellElementList) {
        UiPopulator* populator = each.Get();
        // The node a populator holds now, at first the template's, serves as the key: its
        // identifier picks the component of the new cell that takes its place. A populator with no
        // node or no match is left as it is.
        const UiDataStorageNode* bound = populator ? populator->Node() : nullptr;
        if (!bound)
            continue;
        for (const Engine::Ref<UiDataStorageNode>& component : cell.Components())
            if (UiDataStorageNode* match = component.Get();
                match && match->Identifier() == bound->Identifier()) {
                populator->Register(*match);
                // The first component with that identifier wins.
                break;
            }
    }
}

void UiCellPopulator::DeriveCellElementList() {
    cellElementList.clear();
    // A further cell below takes the populators inside it: it is listed, its insides are not.
    std::function<void(Engine::SceneObject&)> collect = [&](Engine::SceneObject& object) {
        std::vector<UiPopulator*> found;
        object.GetComponents(found);
        for (UiPopulator* populator : found)
            if (populator != this)
                cellElementList.emplace_back(*populator);
        // The cell's own object also carries a cell component, so it is exempt; without that the
        // walk would stop before reaching any child.
        if (&object != &GetSceneObject() && object.GetComponent<UiCellPopulator>())
            return;
        for (Engine::Transform* child : object.GetTransform().Children())
            collect(child->GetSceneObject());
    };
    collect(GetSceneObject());
}

void UiCellPopulator::Dereference(const std::vector<UiPopulator*>& populators) {
    // Only the list entries are dropped; the populators themselves are not touched.
    std::erase_if(cellElementList, [&](const Engine::Ref<UiPopulator>& each) {
        return std::find(populators.begin(), populators.end(), each.Get()) != populators.end();
    });
}

std::map<std::string, IUiLocator*> UiListPopulator::GetLocators() {
    std::map<std::string, IUiLocator*> locators;
    for (const auto& [node, populator] : elementMap)
        if (auto* cell = dynamic_cast<UiCellPopulator*>(populator.Get()))
            locators.emplace(cell->Id(), cell);
    return locators;
}

std::string UiCellPopulator::Id() const {
    const UiDataStorageNodeCell* cell = cellData.Get();
    return cell ? cell->CustomIdentifier() : std::string();
}

// Relative to the parent transform, with only x and y kept.
glm::vec2 UiCellPopulator::Position() const { return glm::vec2(GetTransform().LocalPosition()); }

// A copy that the list has switched off is not active in the hierarchy and so reports false, even
// while its component is enabled.
bool UiCellPopulator::Active() const { return Enabled() && GetSceneObject().ActiveInHierarchy(); }

} // namespace Torvane::Ui
