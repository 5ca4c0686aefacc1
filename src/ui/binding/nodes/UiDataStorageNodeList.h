#pragma once

#include "ui/binding/core/UiDataStorageNodeValue.h"

#include <functional>
#include <list>
#include <set>
#include <vector>

namespace Torvane::Ui {

class UiDataStorageNodeListOrder;

/// Orders handles, for sets of nodes that must iterate the same way every run.
struct HandleOrder {
    bool operator()(Engine::ObjectHandle a, Engine::ObjectHandle b) const {
        return a.index != b.index ? a.index < b.index : a.generation < b.generation;
    }
};

/// A variable-length list: its entries are copies of one template node, made by the UI manager's
/// `CloneListElement`, in append order; entries can be marked disabled, which hides their copy on
/// the screen. Changes are flagged for the list populator, which takes them once per frame.
class UiDataStorageNodeList : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeList, UiDataStorageNode)
public:
    using NodeList = std::list<Engine::Ref<UiDataStorageNode>>;
    using NodeSet = std::set<Engine::ObjectHandle, HandleOrder>;

    /// The template node cloned for each entry.
    [[nodiscard]] UiDataStorageNode* Element() const { return element.Get(); }
    void SetElement(UiDataStorageNode* value) { element = Engine::Ref<UiDataStorageNode>(value); }
    [[nodiscard]] UiDataStorageNodeListOrder* Order() const { return order.Get(); }

    [[nodiscard]] int Count() const { return static_cast<int>(nodeList.size()); }
    [[nodiscard]] const NodeList& Nodes() const { return nodeList; }
    [[nodiscard]] bool IsDisabled(const UiDataStorageNode& node) const {
        return disabledNodeMap.contains(node.Handle());
    }

    void AddNode(UiDataStorageNode& node, bool disabled);
    /// True when the node was not marked yet.
    bool DisableNode(UiDataStorageNode& node);
    /// True when the node was marked.
    bool EnableNode(UiDataStorageNode& node);
    void RemoveNode(UiDataStorageNode& node);
    void RemoveAll();

    /// Read and clear: whether entries were added or removed since the last call, and the entries.
    bool AcquireModifiedList(const NodeList*& list);
    /// Read and clear: whether the disabled marks changed since the last call, and the marks.
    bool AcquireModifiedDisableMap(const NodeSet*& set);

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeList>& type);

    Engine::Ref<UiDataStorageNode> element;
    Engine::Ref<UiDataStorageNodeListOrder> order;
    NodeList nodeList;
    NodeSet disabledNodeMap;
    bool dirty = false;
    bool disabledDirty = false;
};

/// A display order kept beside a list.
class UiDataStorageNodeListOrder : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeListOrder, UiDataStorageNode)
public:
    using CompareFunction = std::function<int(UiDataStorageNode&, UiDataStorageNode&)>;

    void AddNode(UiDataStorageNode& node);
    void RemoveNode(UiDataStorageNode& node);
    /// The node's place, or -1.
    [[nodiscard]] int GetIndex(const UiDataStorageNode& node) const;
    /// Sorts by a comparison that answers below, at or above 0; equal nodes keep their order.
    void Sort(const CompareFunction& compare);
    bool AcquireModified() { return std::exchange(modified, false); }
    [[nodiscard]] const std::vector<Engine::Ref<UiDataStorageNode>>& Nodes() const { return nodeList; }

private:
    std::vector<Engine::Ref<UiDataStorageNode>> nodeList;
    bool modified = false;
};

/// The nodes of one row of a list, bundled. A copy of a cell copies each of its components with it,
/// so that the row's nodes refer to each other's copies.
class UiDataStorageNodeCell : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeCell, UiDataStorageNode)
public:
    [[nodiscard]] const std::vector<Engine::Ref<UiDataStorageNode>>& Components() const { return components; }
    void AddComponent(UiDataStorageNode& node) { components.emplace_back(node); }

    /// This row's node that matches `templateNode` (a node of the template, such as a field of the
    /// panel data) and is a T; null when there is none.
    template <typename T>
    [[nodiscard]] T* FindNode(const UiDataStorageNode* templateNode) const {
        if (!templateNode)
            return nullptr;
        for (const Engine::Ref<UiDataStorageNode>& each : components)
            if (auto* match = dynamic_cast<T*>(each.Get()); match && match->Matches(*templateNode))
                return match;
        return nullptr;
    }
    /// Every component that is a T and matches `templateNode` (all of them for none).
    template <typename T>
    [[nodiscard]] std::vector<T*> FindNodes(const UiDataStorageNode* templateNode = nullptr) const {
        std::vector<T*> found;
        for (const Engine::Ref<UiDataStorageNode>& each : components)
            if (auto* match = dynamic_cast<T*>(each.Get());
                match && (!templateNode || match->Matches(*templateNode)))
                found.push_back(match);
        return found;
    }
    template <typename T>
    [[nodiscard]] T* FirstComponent() const {
        for (const Engine::Ref<UiDataStorageNode>& each : components)
            if (auto* match = dynamic_cast<T*>(each.Get()))
                return match;
        return nullptr;
    }

    void OnAddNode(ReferenceMap& referenceMap) override;
    void OnRemoveNode() override;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeCell>& type);

    std::vector<Engine::Ref<UiDataStorageNode>> components;
};

} // namespace Torvane::Ui
