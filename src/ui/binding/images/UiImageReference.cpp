/*
 * Resolves an asset name to a sprite name by loading an object template and reading the component
 * on it. SetReference stores the name, cancels an earlier load and starts a new one, whose outcome
 * returns through the completion lambda or the failure interface. Success fills the sprite,
 * failure clears name and sprite, and cancelling drops only the handle.
 */
#include "ui/binding/images/UiImageReference.h"

#include "core/assets/AssetManager.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "ui/binding/manager/UiManager.h"

VANTREL_REGISTER(Torvane::Ui::SpriteReference)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeImageReference)

namespace Torvane::Ui {

void SpriteReference::Describe(Engine::TypeBuilder<SpriteReference>& type) {
    type.Field("sprite", &SpriteReference::sprite);
}

void UiDataStorageNodeImageReference::SetReference(const std::string& name) {
    // An unset name never matches, so a name cleared by a failed load can be requested again.
    if (imageReference.Assigned() && imageReference.Value() == name)
        return;
    imageReference.SetValue(name);
    CancelLoad();
    UiManager* manager = Manager();
    AssetManagement::AssetManager* assets = manager ? manager->GetAssetManager() : nullptr;
    if (!assets)
        throw Engine::InvalidOperationError("The node's panel is not open, so nothing can load its sprite");
    // The load may finish after the node is gone, so the callback holds a Ref and tests it.
    const Engine::Ref<UiDataStorageNodeImageReference> self(this);
    handle = assets->LoadAsset<Engine::SceneObject>(
        name, DefaultAsynchronousOperationOf<Engine::SceneObject*>(
                  [self](Engine::SceneObject* loaded) {
                      UiDataStorageNodeImageReference* live = self.Get();
                      if (!live)
                          return;
                      if (const SpriteReference* reference =
                              loaded ? loaded->GetComponent<SpriteReference>() : nullptr)
                          live->OnComplete(*reference);
                      else
                          live->OnException(nullptr); // not a sprite's asset
                  },
                  *this));
}

void UiDataStorageNodeImageReference::OnComplete(const SpriteReference& reference) {
    sprite.SetValue(reference.sprite);
    handle.reset();
}

void UiDataStorageNodeImageReference::OnFailed(const IError&) { Forget(); }

void UiDataStorageNodeImageReference::OnException(std::exception_ptr) { Forget(); }

// Name and sprite stay, because SetReference has already stored the new name when it cancels the
// old load.
void UiDataStorageNodeImageReference::OnCancel() { handle.reset(); }

void UiDataStorageNodeImageReference::Unset() {
    CancelLoad();
    sprite.Unset();
    imageReference.Unset();
}

void UiDataStorageNodeImageReference::Forget() {
    imageReference.Unset();
    sprite.Unset();
    handle.reset();
}

void UiDataStorageNodeImageReference::CancelLoad() {
    // The member is emptied before Cancel runs, so an OnCancel raised from inside it has nothing
    // left to reset, while the local pointer keeps the handle alive for the call.
    if (const std::shared_ptr<IAssetHandle> running = std::exchange(handle, nullptr))
        running->Cancel();
}

void UiDataStorageNodeImageReference::OnShutdown() {
    CancelLoad();
    UiDataStorageNodeImage::OnShutdown();
}

} // namespace Torvane::Ui
