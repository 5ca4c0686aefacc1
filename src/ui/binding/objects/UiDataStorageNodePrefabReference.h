#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "core/managers/AssetPhase.h"
#include "ui/binding/objects/UiDataStorageNodePrefab.h"

#include <memory>
#include <string>

namespace Torvane::Ui {

/// A template node whose template game code names by its resource name: `SetReference` loads it
/// through the UI manager's asset manager and shows it once it is there. The same name again loads
/// nothing; a new name cancels a load still running. A failed load leaves the node without a
/// template, so the same name may be tried again.
class UiDataStorageNodePrefabReference : public UiDataStorageNodePrefab,
                                         public IAsynchronousOperationFailure {
    VANTREL_TYPE(UiDataStorageNodePrefabReference, UiDataStorageNodePrefab)
public:
    void SetReference(const std::string& name);
    [[nodiscard]] bool Loading() const { return static_cast<bool>(loadHandle); }

    void OnComplete(Engine::SceneObject* loaded);
    void OnFailed(const IError& error) override;
    void OnException(std::exception_ptr exception) override;
    void OnCancel() override;
    void OnShutdown() override;

    StringValue prefabReference;
    Engine::Event<Engine::SceneObject*> onLoaded;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodePrefabReference>& type);
    void CancelLoad();

    std::shared_ptr<IAssetHandle> loadHandle;
};

} // namespace Torvane::Ui
