/*
 * Counts holds on one object by handle address: the object goes inactive with each hold taken and
 * becomes active again when the last one is disposed.
 */
#include "ui/widgets/buttons/SceneObjectDisabler.h"

#include "engine/base/Errors.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::SceneObjectDisabler)

namespace Torvane::Ui {

void SceneObjectDisabler::Describe(Engine::TypeBuilder<SceneObjectDisabler>& type) {
    type.Field("id", &SceneObjectDisabler::id);
}

std::shared_ptr<SceneObjectDisabler::HidingHandle> SceneObjectDisabler::Disable() {
    // The handle keeps a Ref, not a bare pointer, so disposing it after the disabler is gone does
    // nothing.
    auto handle = std::make_shared<HidingHandle>(
        [self = Engine::Ref<SceneObjectDisabler>(this)](HidingHandle& disposed) {
            if (SceneObjectDisabler* disabler = self.Get())
                disabler->Disposed(disposed);
        });
    handleSet.push_back(handle.get());
    GetSceneObject().SetActive(false);
    return handle;
}

void SceneObjectDisabler::Disposed(HidingHandle& handle) {
    const auto found = std::find(handleSet.begin(), handleSet.end(), &handle);
    if (found == handleSet.end())
        throw Engine::InvalidOperationError("Handle disposed twice");
    handleSet.erase(found);
    // With two handles out, the first disposal leaves one entry and the object stays hidden; the
    // second shows it.
    if (handleSet.empty())
        GetSceneObject().SetActive(true);
}

} // namespace Torvane::Ui
