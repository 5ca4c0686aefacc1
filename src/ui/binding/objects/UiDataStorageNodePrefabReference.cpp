/*
 * Fetches a template by name in the background and puts it in `prefab`, the field a populator
 * reads. A new request stores the name, cancels the running load and starts another; `prefab`
 * keeps the previous template until the new load completes or fails. Completion, failure,
 * exception and cancel each drop `loadHandle`, which is what `Loading` tests.
 */
#include "ui/binding/objects/UiDataStorageNodePrefabReference.h"

#include "core/assets/AssetManager.h"
#include "engine/types/Register.h"
#include "ui/binding/manager/UiManager.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodePrefabReference)

namespace Torvane::Ui {

void UiDataStorageNodePrefabReference::Describe(Engine::TypeBuilder<UiDataStorageNodePrefabReference>& type) {
    type.Field("prefabReference", &UiDataStorageNodePrefabReference::prefabReference);
}

void UiDataStorageNodePrefabReference::SetReference(const std::string& name) {
    if (prefabReference.Assigned() && prefabReference.Value() == name)
        return;
    prefabReference.SetValue(name);
    CancelLoad();
    UiManager* manager = Manager();
    AssetManagement::AssetManager* assets = manager ? manager->GetAssetManager() : nullptr;
    if (!assets)
        throw Engine::InvalidOperationError("The node's panel is not open, so nothing can load its template");
    // A load may end after the node is gone; the callback then gets null from `Get` and drops the
    // result, where a bare `this` would dangle.
    const Engine::Ref<UiDataStorageNodePrefabReference> self(this);
    loadHandle = assets->LoadAsset<Engine::SceneObject>(
        name, DefaultAsynchronousOperationOf<Engine::SceneObject*>(
                  [self](Engine::SceneObject* loaded) {
                      if (UiDataStorageNodePrefabReference* live = self.Get())
                          live->OnComplete(loaded);
                  },
                  *this));
}

void UiDataStorageNodePrefabReference::OnComplete(Engine::SceneObject* loaded) {
    prefab.SetValue(Engine::Ref<Engine::SceneObject>(loaded));
    // Dropped before the listeners run: one that calls `SetReference` again stores a new handle,
    // which a later reset would lose.
    loadHandle.reset();
    if (!onLoaded.Empty())
        onLoaded.Invoke(loaded);
}

void UiDataStorageNodePrefabReference::OnFailed(const IError& error) {
    error.Log();
    prefabReference.Unset();
    prefab.Unset();
    loadHandle.reset();
}

void UiDataStorageNodePrefabReference::OnException(std::exception_ptr) {
    prefabReference.Unset();
    prefab.Unset();
    loadHandle.reset();
}

void UiDataStorageNodePrefabReference::OnCancel() { loadHandle.reset(); }

void UiDataStorageNodePrefabReference::CancelLoad() {
    // The member is emptied first, so a cancel that calls straight back into `OnCancel` finds
    // nothing to reset, while `running` keeps the handle alive through the call.
    if (const std::shared_ptr<IAssetHandle> running = std::exchange(loadHandle, nullptr))
        running->Cancel();
}

void UiDataStorageNodePrefabReference::OnShutdown() {
    onLoaded.Clear();
    CancelLoad();
    UiDataStorageNodePrefab::OnShutdown();
}

} // namespace Torvane::Ui
