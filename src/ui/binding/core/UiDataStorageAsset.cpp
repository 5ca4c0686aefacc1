/*
 * Keeps a screen's nodes in groups keyed by type name and takes them through their lifecycle.
 * Nodes come in either as authored content or as run-time copies of a template, and `RemoveNode`
 * takes single ones out again. Groups have two forms, a stored entry list and the keyed groups
 * that lookups use; `OnBeforeSerialize` and `OnAfterDeserialize` carry changes between them. The
 * manager must be set before nodes initialise, because they reach it through this asset.
 */
#include "ui/binding/core/UiDataStorageAsset.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "ui/binding/core/UiDataStorageNode.h"
#include "ui/binding/manager/UiManager.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageAsset)
VANTREL_REGISTER(Torvane::Ui::UiDataStorage)

namespace Torvane::Ui {

void UiDataStorageAsset::Describe(Engine::TypeBuilder<UiDataStorageAsset>& type) {
    // Only the two flags are stored here; the manager reference belongs to one run and is set by
    // `Initialise`.
    type.Field("globalData", &UiDataStorageAsset::globalData)
        .Field("persistentData", &UiDataStorageAsset::persistentData);
}

const Engine::TypeInfo& UiDataStorageAsset::BaseNodeType() const { return UiDataStorageNode::StaticType(); }

UiManager* UiDataStorageAsset::Manager() const { return uiManager.Get(); }

void UiDataStorageAsset::Initialise(UiManager* ownerManager) {
    uiManager = Engine::Ref<UiManager>(ownerManager);
    // The manager is already in place because a node's `OnInitialise` may ask for it, as localised
    // values do to subscribe to language changes. The null argument marks the nodes as authored,
    // not copied.
    for (UiDataStorageNode* node : UiDataStorage())
        node->OnInitialise(nullptr);
}

void UiDataStorageAsset::Shutdown() {
    for (UiDataStorageNode* node : UiDataStorage())
        node->OnShutdown();
    // Cleared only after the walk, so `Manager()` still answers inside each node's `OnShutdown`.
    uiManager = nullptr;
}

std::vector<UiDataStorageNode*> UiDataStorageAsset::UiDataStorage() const {
    return GetDataStorageList<UiDataStorageNode>();
}

UiDataStorageNode& UiDataStorageAsset::AddNode(ReferenceMap& referenceMap, const Engine::TypeInfo& nodeType,
                                               UiDataStorageNode& original,
                                               const std::string& customIdentifier) {
    // The copy takes the template's own run-time type; `nodeType` decides only the group it is
    // filed under.
    auto& copy = static_cast<UiDataStorageNode&>(Engine::DataAsset::Create(original.Type()));
    copy.SetName(original.Name());
    const ReferenceMap nothingMapped; // the stored references of a copy still name the same objects
    // Walks the registered fields only, so run-time state such as the animator count and shutdown
    // subscribers is not taken over.
    original.Type().ForEachField([&](const Engine::FieldInfo& field) {
        field.codec->Copy(field.address(static_cast<Engine::Object*>(&copy)),
                          field.address(static_cast<Engine::Object*>(&original)), nothingMapped);
    });
    if (HasGroup(nodeType.Name())) {
        GetSpecificDataStorage(nodeType.Name()).emplace_back(copy);
    } else {
        // A new group has to go in through the entry list. Writing the groups back first keeps
        // copies that were added only to the groups; otherwise the rebuild after the push would
        // lose them.
        OnBeforeSerialize();
        MapEntryList().push_back({nodeType.Name(), {Engine::Ref<DataStorageNode>(copy)}});
        OnAfterDeserialize();
    }
    // The asset must be set before the two callbacks, since the node finds its manager and
    // converter through it.
    copy.SetAsset(this);
    copy.SetCustomIdentifier(customIdentifier);
    copy.OnAddNode(referenceMap);
    copy.OnInitialise(&original);
    return copy;
}

// Files by the node's own type and touches only the entry list, so lookups by group do not see the
// node until `EndAuthoring` rebuilds the groups.
void UiDataStorageAsset::AddAuthoredNode(UiDataStorageNode& node) {
    const std::string& key = node.Type().Name();
    node.SetAsset(this);
    for (Entry& entry : MapEntryList())
        if (entry.key == key) {
            entry.value.emplace_back(node);
            return;
        }
    MapEntryList().push_back({key, {Engine::Ref<DataStorageNode>(node)}});
}

void UiDataStorageAsset::EndAuthoring() { OnAfterDeserialize(); }

bool UiDataStorageAsset::HasGroup(const std::string& key) const {
    const std::vector<std::string> keys = MapKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void UiDataStorageAsset::RemoveNode(const Engine::TypeInfo& nodeType, UiDataStorageNode& node) {
    // Checked before anything changes, so a missing group leaves both the asset and the node as
    // they were.
    if (!HasGroup(nodeType.Name()))
        throw Engine::KeyNotFoundError("The given key '" + nodeType.Name() +
                                       "' was not present in the dictionary.");
    NodeList& group = GetSpecificDataStorage(nodeType.Name());
    if (group.size() == 1) {
        group.clear();
        OnBeforeSerialize(); // leaves out the emptied group
        OnAfterDeserialize();
    } else {
        std::erase_if(group, [&](const Engine::Ref<DataStorageNode>& each) { return each == &node; });
    }
    // The node still exists and still knows its asset here, so both callbacks can reach the
    // manager; destruction has to come last.
    node.OnRemoveNode();
    node.OnShutdown();
    Engine::Application::Current().Destroy(node);
}

// Does not call `OnShutdown` itself, so `Shutdown` has to run earlier for nodes to release their
// subscriptions.
void UiDataStorageAsset::Unload() {
    Engine::Application& app = Engine::Application::Current();
    // The list is a separate snapshot of pointers, so destroying nodes does not disturb the walk.
    for (UiDataStorageNode* node : UiDataStorage())
        app.Destroy(*node);
    DataStorageAsset::Unload();
}

// Defined here because the header only forward-declares the node class, and `Type()` needs its
// full definition.
std::string UiDataStorageAsset::CastMessage(const UiDataStorageNode& node, const Engine::TypeInfo& wanted) {
    return "Unable to cast object of type '" + node.Type().Name() + "' to type '" + wanted.Name() + "'";
}

} // namespace Torvane::Ui
