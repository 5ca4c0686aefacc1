/*
 * Keeps the entries of a variable-length list, their disabled marks and an optional display order
 * beside them, and copies or removes the nodes bundled in a cell. Each change to a list raises a
 * flag that its reader takes and clears, one for the entries and one for the marks, so either can
 * be refreshed alone. The order node has its own flag and its own vector, so sorting it leaves the
 * list in append order.
 */
#include "ui/binding/nodes/UiDataStorageNodeList.h"

#include "ui/binding/core/UiDataStorageAsset.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeList)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeListOrder)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeCell)

namespace Torvane::Ui {

void UiDataStorageNodeList::Describe(Engine::TypeBuilder<UiDataStorageNodeList>& type) {
    type.Field("element", &UiDataStorageNodeList::element).Field("order", &UiDataStorageNodeList::order);
}

// A node added twice gets two entries but at most one mark, as the marks are a set of handles.
void UiDataStorageNodeList::AddNode(UiDataStorageNode& node, bool disabled) {
    nodeList.emplace_back(node);
    dirty = disabledDirty = true;
    if (disabled)
        DisableNode(node);
    if (UiDataStorageNodeListOrder* listOrder = order.Get())
        listOrder->AddNode(node);
}

bool UiDataStorageNodeList::DisableNode(UiDataStorageNode& node) {
    if (!disabledNodeMap.insert(node.Handle()).second)
        return false;
    disabledDirty = true;
    return true;
}

bool UiDataStorageNodeList::EnableNode(UiDataStorageNode& node) {
    if (disabledNodeMap.erase(node.Handle()) == 0)
        return false;
    disabledDirty = true;
    return true;
}

void UiDataStorageNodeList::RemoveNode(UiDataStorageNode& node) {
    if (UiDataStorageNodeListOrder* listOrder = order.Get())
        listOrder->RemoveNode(node);
    // Drops the mark with the entry; otherwise the same node added again later would start out
    // disabled.
    EnableNode(node);
    nodeList.remove_if(
        [&](const Engine::Ref<UiDataStorageNode>& each) { return each.Handle() == node.Handle(); });
    dirty = true;
}

// The order gives up this list's nodes one by one, which must happen before the clear below, while
// they can still be walked.
void UiDataStorageNodeList::RemoveAll() {
    if (UiDataStorageNodeListOrder* listOrder = order.Get())
        for (const Engine::Ref<UiDataStorageNode>& each : nodeList)
            if (UiDataStorageNode* node = each.Get())
                listOrder->RemoveNode(*node);
    nodeList.clear();
    disabledNodeMap.clear();
    dirty = disabledDirty = true;
}

// Hands out the live list, not a copy, and does so even when the answer is false. The flag suits
// one reader: a second call with no change between gets false.
bool UiDataStorageNodeList::AcquireModifiedList(const NodeList*& list) {
    list = &nodeList;
    return std::exchange(dirty, false);
}

bool UiDataStorageNodeList::AcquireModifiedDisableMap(const NodeSet*& set) {
    set = &disabledNodeMap;
    return std::exchange(disabledDirty, false);
}

void UiDataStorageNodeListOrder::AddNode(UiDataStorageNode& node) {
    nodeList.emplace_back(node);
    modified = true;
}

void UiDataStorageNodeListOrder::RemoveNode(UiDataStorageNode& node) {
    std::erase_if(nodeList,
                  [&](const Engine::Ref<UiDataStorageNode>& each) { return each.Handle() == node.Handle(); });
    modified = true;
}

int UiDataStorageNodeListOrder::GetIndex(const UiDataStorageNode& node) const {
    for (std::size_t i = 0; i < nodeList.size(); ++i)
        if (nodeList[i].Handle() == node.Handle())
            return static_cast<int>(i);
    return -1;
}

// Sorting keys 2, 1, 2 gives 1, 2, 2 with the two 2s in their former order. The flag is raised
// even if nothing moved.
void UiDataStorageNodeListOrder::Sort(const CompareFunction& compare) {
    std::stable_sort(nodeList.begin(), nodeList.end(),
                     [&](const Engine::Ref<UiDataStorageNode>& a, const Engine::Ref<UiDataStorageNode>& b) {
                         return compare(*a, *b) < 0;
                     });
    modified = true;
}

void UiDataStorageNodeCell::Describe(Engine::TypeBuilder<UiDataStorageNodeCell>& type) {
    type.Field("components", &UiDataStorageNodeCell::components);
}

// Needs the cell to be in an asset already. On entry the components still point at the originals;
// each is replaced by its copy, and empty ones are skipped.
void UiDataStorageNodeCell::OnAddNode(ReferenceMap& referenceMap) {
    UiDataStorageNode::OnAddNode(referenceMap);
    UiDataStorageAsset& asset = *GetDataStorageAsset();
    for (Engine::Ref<UiDataStorageNode>& component : components) {
        UiDataStorageNode* original = component.Get();
        if (!original)
            continue;
        UiDataStorageNode& copy =
            asset.AddNode(referenceMap, original->Type(), *original, CustomIdentifier());
        referenceMap.AddMapping(*original, copy);
        component = Engine::Ref<UiDataStorageNode>(copy);
    }
    // Waits until the copies are all mapped: if the first component refers to the second, the
    // second has no copy yet while the first is being made.
    for (UiDataStorageNode* copy : referenceMap.RemappedNodes())
        copy->RemapReferences(referenceMap);
}

// The components go with their cell, as the copies were made for this row.
void UiDataStorageNodeCell::OnRemoveNode() {
    UiDataStorageNode::OnRemoveNode();
    UiDataStorageAsset* asset = GetDataStorageAsset();
    for (const Engine::Ref<UiDataStorageNode>& component : components)
        if (UiDataStorageNode* node = component.Get(); node && asset)
            asset->RemoveNode(node->Type(), *node);
}

} // namespace Torvane::Ui
