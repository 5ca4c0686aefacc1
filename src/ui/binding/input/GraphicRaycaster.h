#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/events/Raycaster.h"

namespace Engine {
class EventSystem;
}

namespace Torvane::Ui {

class UiPanel;

/// A raycaster that belongs to a panel: it joins its panel's input blocking and touch tests when
/// it is created and leaves them when it goes, so raycasters inside copies of templates and list
/// rows take part by themselves. Its panel is `uiPanel`, or else the nearest `UiPanel` on its own
/// object or above it.
class GraphicRaycaster : public Engine::Raycaster {
    VANTREL_TYPE(GraphicRaycaster, Engine::Raycaster)
public:
    /// Appends the hits at `screenPosition` as the event system would see them.
    void Raycast(glm::vec2 screenPosition, Engine::EventSystem* eventSystem,
                 std::vector<Engine::RaycastResult>& results);
    using Engine::Raycaster::Raycast;

    [[nodiscard]] UiPanel* Panel() const { return uiPanel.Get(); }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void Describe(Engine::TypeBuilder<GraphicRaycaster>& type);

    Engine::Ref<UiPanel> uiPanel;
};

} // namespace Torvane::Ui
