#pragma once

#include "engine/base/Event.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"

namespace Torvane::Ui {

/// An object template that a screen shows a copy of, such as the content of a generic popup.
class UiDataStorageNodePrefab : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodePrefab, UiDataStorageNode)
public:
    /// The template shown; none shows nothing.
    PrefabValue prefab;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodePrefab>& type);
};

/// A burst effect that game code sets off, such as the sparkle of a collected reward; populators
/// play it on every `Trigger`.
class UiDataStorageNodeParticlePrefab : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeParticlePrefab, UiDataStorageNode)
public:
    void Trigger() { triggered.Invoke(); }
    void OnShutdown() override {
        triggered.Clear();
        UiDataStorageNode::OnShutdown();
    }

    Engine::Event<> triggered;
};

} // namespace Torvane::Ui
