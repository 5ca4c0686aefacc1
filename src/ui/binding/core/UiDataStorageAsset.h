#pragma once

#include "data/rows/DataStorage.h"
#include "data/rows/DataStorageAsset.h"
#include "engine/object/Ref.h"
#include "ui/binding/core/ReferenceMap.h"

#include <string>
#include <vector>

namespace Torvane::Ui {

class UiDataStorageNode;
class UiManager;

/// All data nodes of one screen, grouped by the simple class name of each node. The UI manager
/// initialises it when the panel loads and shuts it down when the panel closes; each node gets
/// these steps in group order. Dynamic lists add copies of template nodes and take them out again.
class UiDataStorageAsset : public DataStorageAsset {
    VANTREL_TYPE(UiDataStorageAsset, DataStorageAsset)
public:
    [[nodiscard]] const Engine::TypeInfo& BaseNodeType() const override;
    [[nodiscard]] std::vector<std::string> NamePrefixList() const override {
        return {"DataStorage", "UiDataStorageNode", "UiData"};
    }

    /// Remembers the manager and initialises every node of a snapshot, in group order. An error
    /// from a node stops the walk there.
    virtual void Initialise(UiManager* ownerManager);
    /// Shuts every node of a snapshot down, then forgets the manager.
    virtual void Shutdown();

    /// Copies `original` into this asset, filed under the simple name of `nodeType`, with the given
    /// custom identifier; runs the copy's `OnAddNode`, then its `OnInitialise(original)`. The
    /// caller records the pair in `referenceMap` and remaps once the whole set exists.
    UiDataStorageNode& AddNode(ReferenceMap& referenceMap, const Engine::TypeInfo& nodeType,
                               UiDataStorageNode& original, const std::string& customIdentifier);
    template <typename T>
    T& AddNode(ReferenceMap& referenceMap, UiDataStorageNode& original, const std::string& customIdentifier) {
        UiDataStorageNode& copy = AddNode(referenceMap, T::StaticType(), original, customIdentifier);
        return CastNode<T>(copy);
    }
    /// Takes a copy out of the group of `nodeType` (a KeyNotFoundError when there is none), then runs
    /// its `OnRemoveNode` and `OnShutdown` and destroys it.
    void RemoveNode(const Engine::TypeInfo& nodeType, UiDataStorageNode& node);

    /// Files an authored node while the asset is built from content; `EndAuthoring` completes it.
    void AddAuthoredNode(UiDataStorageNode& node);
    void EndAuthoring();

    [[nodiscard]] UiManager* Manager() const;
    [[nodiscard]] bool Persistent() const { return persistentData; }
    void SetPersistent(bool value) { persistentData = value; }
    [[nodiscard]] bool AllowPrefabReferences() const { return globalData; }
    [[nodiscard]] bool AllowNodeReferences() const { return globalData; }
    void SetGlobalData(bool value) { globalData = value; }

    /// Every node, in group order and within a group in stored order; a new list.
    [[nodiscard]] std::vector<UiDataStorageNode*> UiDataStorage() const;

    /// Destroys every node, copies included, and then the asset.
    void Unload();

    template <typename T>
    static T& CastNode(UiDataStorageNode& node);

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageAsset>& type);
    [[nodiscard]] bool HasGroup(const std::string& key) const;
    [[nodiscard]] static std::string CastMessage(const UiDataStorageNode& node,
                                                 const Engine::TypeInfo& wanted);

    bool globalData = false;
    bool persistentData = false;
    Engine::Ref<UiManager> uiManager;
};

/// The scene component of a panel that carries its storage asset.
class UiDataStorage : public DataStorage {
    VANTREL_TYPE(UiDataStorage, DataStorage)
public:
    [[nodiscard]] const Engine::TypeInfo& AssetType() const override {
        return UiDataStorageAsset::StaticType();
    }
    [[nodiscard]] UiDataStorageAsset* UiAsset() const { return dynamic_cast<UiDataStorageAsset*>(Asset()); }
    void Initialise(UiManager* manager) { UiAsset()->Initialise(manager); }
    void Shutdown() { UiAsset()->Shutdown(); }
    /// The asset's nodes, its copies included, and the asset go.
    void Unload() {
        if (UiDataStorageAsset* asset = UiAsset())
            asset->Unload();
    }
};

template <typename T>
T& UiDataStorageAsset::CastNode(UiDataStorageNode& node) {
    if (auto* typed = dynamic_cast<T*>(&node))
        return *typed;
    throw Engine::InvalidOperationError(CastMessage(node, T::StaticType()));
}

} // namespace Torvane::Ui
