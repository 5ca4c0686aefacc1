/*
 * Applies a bound float node's degrees to the object's z rotation. Setup records the authored
 * angle, and Refresh uses it whenever the node is absent or unassigned, writing to the transform
 * just when the angle differs from the one last shown.
 */
#include "idle/spin/UiRotationPopulator.h"

#include "engine/object/Transform.h"
#include "engine/types/Register.h"

#include <glm/gtc/quaternion.hpp>

VANTREL_REGISTER(Template::UiRotationPopulator)

namespace Template {

void UiRotationPopulator::Describe(Engine::TypeBuilder<UiRotationPopulator>& type) {
    type.Field("rotationData", &UiRotationPopulator::rotationData);
}

void UiRotationPopulator::Register(Torvane::Ui::UiDataStorageNode& node) { RegisterNode(rotationData, node); }

bool UiRotationPopulator::Setup() {
    if (!rotationData)
        return false;
    // Read once, before Refresh replaces the rotation; the result is in degrees, to match the
    // node's values.
    authored = glm::degrees(glm::eulerAngles(GetTransform().LocalRotation()).z);
    shown = authored;
    return true;
}

void UiRotationPopulator::Refresh() {
    const Torvane::Ui::UiDataStorageNodeFloatValue* node = rotationData.Get();
    const float degrees = node && node->Assigned() ? node->AssignedValue() : authored;
    if (degrees == shown)
        return;
    shown = degrees;
    // Replaces the whole local rotation with a turn about z instead of adding to the current one,
    // so repeated refreshes do not accumulate.
    GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

} // namespace Template
