#include "ui/binding/objects/UiDataStorageNodePrefab.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodePrefab)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeParticlePrefab)

namespace Torvane::Ui {

void UiDataStorageNodePrefab::Describe(Engine::TypeBuilder<UiDataStorageNodePrefab>& type) {
    type.Field("prefab", &UiDataStorageNodePrefab::prefab);
}

} // namespace Torvane::Ui
