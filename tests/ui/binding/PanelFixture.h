#pragma once

#include "ui/binding/BindingFixture.h"
#include "ui/binding/manager/UiManager.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace BindingTest {

/// The object at `path` below the first of the panel's root objects that has it. A missing path
/// throws, naming it, so that the test stops there instead of reading a null object.
inline Engine::SceneObject& FindObject(const Torvane::Ui::UiManager::Panel& panel, const std::string& path) {
    for (Engine::SceneObject* root : panel.Scene().RootSceneObjectList())
        if (Engine::Transform* found = root->GetTransform().Find(path))
            return found->GetSceneObject();
    throw std::runtime_error("the panel has no object " + path);
}

/// The panel's node of class T with this identifier; a missing one throws, naming it.
template <typename T>
T& FindNode(const Torvane::Ui::UiManager::Panel& panel, const std::string& identifier) {
    if (T* node = panel.FindDataStorageNode<T>(identifier))
        return *node;
    throw std::runtime_error("the panel has no node " + identifier + " of that class");
}

/// A test of one loaded panel: its objects by path and its nodes by identifier. `Node` gives a
/// `TNode` when the test names no other class.
template <typename TNode = Torvane::Ui::UiDataStorageNode>
class PanelFixture : public BindingFixture {
protected:
    [[nodiscard]] Engine::SceneObject& Find(const std::string& path) const {
        return FindObject(*panel, path);
    }
    template <typename T = TNode>
    T& Node(const std::string& identifier) const {
        return FindNode<T>(*panel, identifier);
    }

    TestUiManager* manager = nullptr;
    std::shared_ptr<Torvane::Ui::UiManager::Panel> panel;
};

} // namespace BindingTest
