/*
 * Keeps pairs of template handle and copy in a list and answers lookups by scanning it from the
 * front. AddMapping fills the list while nodes are cloned; Remap and Map then translate pointers
 * and stored handles, passing through whatever has no entry.
 */
#include "ui/binding/core/ReferenceMap.h"

#include "ui/binding/core/UiDataStorageNode.h"

#include <algorithm>

namespace Torvane::Ui {

void ReferenceMap::AddMapping(UiDataStorageNode& originalNode, UiDataStorageNode& remapNode) {
    if (Find(originalNode))
        throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                        originalNode.GetDisplayName(0, {}));
    map.emplace_back(originalNode.Handle(), Engine::Ref<UiDataStorageNode>(remapNode));
}

std::vector<UiDataStorageNode*> ReferenceMap::RemappedNodes() const {
    std::vector<UiDataStorageNode*> copies;
    copies.reserve(map.size());
    // Copies destroyed since they were recorded are left out, so the result can be shorter than
    // the map.
    for (const auto& [original, copy] : map)
        if (UiDataStorageNode* live = copy.Get())
            copies.push_back(live);
    return copies;
}

UiDataStorageNode* ReferenceMap::Remap(UiDataStorageNode* node) const {
    if (!node || !node->IsAlive())
        return node;
    UiDataStorageNode* copy = Find(*node);
    return copy ? copy : node;
}

Engine::ObjectHandle ReferenceMap::Map(Engine::ObjectHandle original) const {
    // Compares handles alone, so the original need not be a live node. An unknown handle comes
    // back unchanged, which keeps references to nodes outside the cloned set.
    const auto found =
        std::find_if(map.begin(), map.end(), [&](const auto& pair) { return pair.first == original; });
    return found == map.end() ? original : found->second.Handle();
}

UiDataStorageNode* ReferenceMap::Find(const UiDataStorageNode& original) const {
    for (const auto& [template_, copy] : map)
        if (template_ == original.Handle())
            return copy.Get();
    // Null also comes back when the recorded copy has been destroyed, and Remap then answers the
    // original node.
    return nullptr;
}

// Builds the error without throwing it; CastCopy does the throwing.
Engine::InvalidOperationError ReferenceMap::CastError(const UiDataStorageNode& copy,
                                                      const Engine::TypeInfo& wanted) {
    return Engine::InvalidOperationError("Unable to cast object of type '" + copy.Type().Name() +
                                         "' to type '" + wanted.Name() + "'");
}

} // namespace Torvane::Ui
