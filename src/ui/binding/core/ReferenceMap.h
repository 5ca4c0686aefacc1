#pragma once

#include "engine/base/Errors.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeInfo.h"

#include <utility>
#include <vector>

namespace Torvane::Ui {

class UiDataStorageNode;

/// Which copy belongs to which template in one cloning operation, so that the copies made together
/// can be pointed at each other instead of at the templates. As a copy context it maps every
/// stored reference of a node through itself, which is how nodes remap their references.
class ReferenceMap final : public Engine::CopyContext {
public:
    /// Records `remapNode` as the copy of `originalNode`; a template recorded twice is a
    /// DuplicateKeyError.
    void AddMapping(UiDataStorageNode& originalNode, UiDataStorageNode& remapNode);
    /// Every copy recorded, in the order the mappings were added.
    [[nodiscard]] std::vector<UiDataStorageNode*> RemappedNodes() const;
    /// The copy recorded for `node`, or `node` itself when it has none (or is null or destroyed).
    [[nodiscard]] UiDataStorageNode* Remap(UiDataStorageNode* node) const;
    /// The same, as a T; a copy that is not a T is an InvalidOperationError.
    template <typename T>
    [[nodiscard]] T* Remap(T* node) const {
        return CastCopy<T>(Remap(static_cast<UiDataStorageNode*>(node)));
    }
    /// Replaces `node` by its copy and answers true when one is recorded; otherwise leaves it.
    template <typename T>
    bool TryRemap(Engine::Ref<T>& node) const {
        UiDataStorageNode* original = node.Get();
        UiDataStorageNode* copy = original ? Find(*original) : nullptr;
        if (!copy)
            return false;
        node = Engine::Ref<T>(CastCopy<T>(copy));
        return true;
    }
    [[nodiscard]] bool Empty() const { return map.empty(); }

    [[nodiscard]] Engine::ObjectHandle Map(Engine::ObjectHandle original) const override;

private:
    [[nodiscard]] UiDataStorageNode* Find(const UiDataStorageNode& original) const;
    [[nodiscard]] static Engine::InvalidOperationError CastError(const UiDataStorageNode& copy,
                                                                 const Engine::TypeInfo& wanted);
    template <typename T>
    [[nodiscard]] static T* CastCopy(UiDataStorageNode* copy) {
        if (!copy)
            return nullptr;
        auto* typed = dynamic_cast<T*>(copy);
        if (!typed)
            throw CastError(*copy, T::StaticType());
        return typed;
    }

    std::vector<std::pair<Engine::ObjectHandle, Engine::Ref<UiDataStorageNode>>> map;
};

} // namespace Torvane::Ui
