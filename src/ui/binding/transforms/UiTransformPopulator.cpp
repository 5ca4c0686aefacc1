#include "ui/binding/transforms/UiTransformPopulator.h"

#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiTransformPopulator)

namespace Torvane::Ui {

void UiTransformPopulator::Describe(Engine::TypeBuilder<UiTransformPopulator>& type) {
    type.Field("transformData", &UiTransformPopulator::transformData)
        .Field("id", &UiTransformPopulator::id)
        .Field("ignoreMovement", &UiTransformPopulator::ignoreMovement);
}

bool UiTransformPopulator::Setup() {
    if (!transformData)
        return false;
    home = GetTransform().Position();
    screenPosition =
        std::make_unique<Vector3Value>(&transformData->screenPosition, transformData.Get(), home);
    return true;
}

void UiTransformPopulator::RegisterForUpdate() {
    UiPopulator::RegisterForUpdate();
    UiPopulator::RegisterForUpdate(UpdateType::LateUpdate);
}

void UiTransformPopulator::UnregisterForUpdate() {
    UiPopulator::UnregisterForUpdate();
    UiPopulator::UnregisterForUpdate(UpdateType::LateUpdate);
}

UpdateState UiTransformPopulator::OnLateUpdate() {
    Refresh();
    return UpdateState::Updating;
}

void UiTransformPopulator::Refresh() {
    UiDataStorageNodeTransform* node = transformData.Get();
    if (!node)
        return;
    Engine::Transform& transform = GetTransform();
    const float weight = std::clamp(node->ScreenPositionWeight(), 0.0f, 1.0f);
    if (!ignoreMovement) {
        if (weight <= 0) {
            if (moved)
                transform.SetPosition(home);
            else
                home = transform.Position();
            moved = false;
        } else {
            if (!moved)
                home = transform.Position();
            moved = true;
            const glm::vec3 target = screenPosition->Value();
            transform.SetPosition(home + (glm::vec3(target.x, target.y, home.z) - home) * weight);
        }
    }
    if (!id.empty())
        node->RegisterInstance(id, GetSceneObject().ActiveInHierarchy(), transform.Position(),
                               ScreenRectangle());
}

Engine::Rect UiTransformPopulator::ScreenRectangle() const {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&GetTransform());
    return rect ? RectTransformExtensions::GetScreenRectangle(*rect, nullptr) : Engine::Rect{};
}

} // namespace Torvane::Ui
