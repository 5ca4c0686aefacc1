#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "core/managers/AssetPhase.h"
#include "engine/object/Component.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"

#include <memory>
#include <string>

namespace Torvane::Ui {

/// A sprite stored as a loadable asset: an object template whose root carries this names it.
class SpriteReference : public Engine::Component {
    VANTREL_TYPE(SpriteReference, Engine::Component)
public:
    std::string sprite; // the sprite's name in the content's sprites

private:
    static void Describe(Engine::TypeBuilder<SpriteReference>& type);
};

/// An image node whose sprite game code names by the asset that holds it: `SetReference` loads the
/// template through the UI manager's asset manager and shows its sprite once it is there. The same
/// name again loads nothing; a new name cancels a load still running. A load that fails, or a
/// template with no sprite reference, leaves the node with neither name nor sprite, so the same
/// name may be tried again.
class UiDataStorageNodeImageReference : public UiDataStorageNodeImage, public IAsynchronousOperationFailure {
    VANTREL_TYPE(UiDataStorageNodeImageReference, UiDataStorageNodeImage)
public:
    void SetReference(const std::string& name);
    /// Stops a running load and forgets the name and the sprite.
    void Unset();
    [[nodiscard]] bool Loading() const { return static_cast<bool>(handle); }
    [[nodiscard]] const StringValue& ImageReference() const { return imageReference; }

    void OnComplete(const SpriteReference& reference);
    void OnFailed(const IError& error) override;
    void OnException(std::exception_ptr exception) override;
    void OnCancel() override;
    void OnShutdown() override;

private:
    void CancelLoad();
    void Forget();

    StringValue imageReference; // the asset's name
    std::shared_ptr<IAssetHandle> handle;
};

} // namespace Torvane::Ui
