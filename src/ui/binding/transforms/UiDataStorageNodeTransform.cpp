#include "ui/binding/transforms/UiDataStorageNodeTransform.h"

#include "engine/types/Register.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeTransform)

namespace Torvane::Ui {

void UiDataStorageNodeTransform::Describe(Engine::TypeBuilder<UiDataStorageNodeTransform>& type) {
    type.Field("screenPosition", &UiDataStorageNodeTransform::screenPosition)
        .Field("screenPositionWeight", &UiDataStorageNodeTransform::screenPositionWeight);
}

void UiDataStorageNodeTransform::RegisterInstance(const std::string& identifier, bool enabled,
                                                  glm::vec3 position, Engine::Rect rectangle) {
    if (identifier.empty())
        return;
    auto found = std::find_if(instanceMap.begin(), instanceMap.end(),
                              [&](const auto& each) { return each.first == identifier; });
    if (found == instanceMap.end())
        found = instanceMap.insert(instanceMap.end(), {identifier, Instance{}});
    found->second = Instance{enabled, position, rectangle};
    registerInstanceEvent.Invoke(identifier, *this);
}

void UiDataStorageNodeTransform::UnregisterInstance(const std::string& identifier) {
    std::erase_if(instanceMap, [&](const auto& each) { return each.first == identifier; });
}

const UiDataStorageNodeTransform::Instance& UiDataStorageNodeTransform::FirstInstance() const {
    if (instanceMap.empty())
        throw Engine::InvalidOperationError("The transform node has no instance");
    return instanceMap.front().second;
}

glm::vec3 UiDataStorageNodeTransform::GetInstancePosition(const std::string& identifier) const {
    for (const auto& [id, instance] : instanceMap)
        if (id == identifier)
            return instance.position;
    throw Engine::KeyNotFoundError("No instance with id " + identifier);
}

void UiDataStorageNodeTransform::OnShutdown() {
    registerInstanceEvent.Clear();
    instanceMap.clear();
    UiDataStorageNode::OnShutdown();
}

} // namespace Torvane::Ui
