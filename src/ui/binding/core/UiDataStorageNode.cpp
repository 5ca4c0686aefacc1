/*
 * Links a node to its surroundings: upwards to the asset, manager and converter, and sideways to
 * the animate nodes that drive it. Initialisation registers the node with its animators and
 * shutdown undoes that before raising the shutdown event. Remapping runs the stored fields through
 * their codecs to redirect references between copied nodes.
 */
#include "ui/binding/core/UiDataStorageNode.h"

#include "engine/types/Register.h"
#include "ui/binding/core/UiDataStorageAsset.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNode)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodePanel)

namespace Torvane::Ui {

void UiDataStorageNode::Describe(Engine::TypeBuilder<UiDataStorageNode>& type) {
    type.Field("identifier", &UiDataStorageNode::identifier)
        .Field("animatorList", &UiDataStorageNode::animatorList);
}

UiDataStorageAsset* UiDataStorageNode::GetDataStorageAsset() const {
    // Gives null both for a node without an asset and for one held by another kind of storage
    // asset, so the accessors below check for it.
    return dynamic_cast<UiDataStorageAsset*>(Asset());
}

UiManager* UiDataStorageNode::Manager() const {
    const UiDataStorageAsset* asset = GetDataStorageAsset();
    return asset ? asset->Manager() : nullptr;
}

ILocalisationConverter* UiDataStorageNode::LocalisationConverter() const {
    const UiManager* manager = Manager();
    return manager ? manager->LocalisationConverter() : nullptr;
}

bool UiDataStorageNode::AllowPrefabReferences() const {
    const UiDataStorageAsset* asset = GetDataStorageAsset();
    return asset && asset->AllowPrefabReferences();
}

std::string UiDataStorageNode::GetDisplayName(int, const std::vector<DataStorageNode*>&) const {
    // With identifier "Row" and custom identifier "3" this gives "Row[3]"; without a custom
    // identifier it gives "Row".
    return customIdentifier.empty() ? StorageIdentifier()
                                    : StorageIdentifier() + "[" + customIdentifier + "]";
}

void UiDataStorageNode::OnInitialise(UiDataStorageNode*) {
    // References that no longer resolve are skipped, here and in `OnShutdown`.
    for (const Engine::Ref<UiDataStorageNodeAnimate>& each : animatorList)
        if (UiDataStorageNodeAnimate* animate = each.Get())
            animate->RegisterAffectedNode(*this);
}

void UiDataStorageNode::OnShutdown() {
    for (const Engine::Ref<UiDataStorageNodeAnimate>& each : animatorList)
        if (UiDataStorageNodeAnimate* animate = each.Get())
            animate->UnregisterAffectedNode(*this);
    if (shutdownEvent.Empty())
        return;
    // Clearing after the call makes the event one-shot: a second shutdown finds it empty and
    // returns above.
    shutdownEvent.Invoke();
    shutdownEvent.Clear();
}

void UiDataStorageNode::RemapReferences(const ReferenceMap& referenceMap) {
    // Copying each stored field onto itself through the map points its references at the copies.
    Type().ForEachField([&](const Engine::FieldInfo& field) {
        void* address = field.address(static_cast<Engine::Object*>(this));
        // Source and target are the same memory, so a field's codec must cope with reading the
        // value it is writing.
        field.codec->Copy(address, address, referenceMap);
    });
}

} // namespace Torvane::Ui
