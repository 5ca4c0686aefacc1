#include "app/drive/ScreenQuery.h"

#include "engine/app/Application.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/ViewCamera.h"

#include <algorithm>

namespace App {

namespace {

/// The centre of an object's rectangle, in screenshot pixels; none when it has no rectangle.
std::optional<glm::vec2> CentreOf(const Engine::SceneObject& object, glm::vec2 screenSize) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.GetTransform());
    if (!rect)
        return std::nullopt;
    const Engine::Canvas* canvas = object.GetComponentInParent<Engine::Canvas>();
    const Engine::Rect area =
        Engine::RectTransformUtility::ScreenRect(*rect, canvas ? canvas->EventCamera() : nullptr);
    return glm::vec2(area.x + area.width * 0.5f, screenSize.y - (area.y + area.height * 0.5f));
}

/// Where the main camera sees a world object, in screenshot pixels.
std::optional<glm::vec2> WorldCentreOf(Engine::Application& app, const Engine::SceneObject& object,
                                       glm::vec2 screenSize) {
    const auto& world = app.GetServices().FindOrCreate<Engine::WorldRenderables>();
    if (world.cameras.empty())
        return std::nullopt;
    const Engine::Camera camera = world.cameras.front()->ToCamera();
    const glm::vec4 clip = camera.Projection(screenSize.x / screenSize.y) * camera.View() *
                           glm::vec4(object.GetTransform().Position(), 1.0f);
    if (clip.w <= 0)
        return std::nullopt;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::vec2((ndc.x + 1) * 0.5f * screenSize.x, (1 - (ndc.y + 1) * 0.5f) * screenSize.y);
}

int SortingOrderOf(const Engine::SceneObject& object) {
    Engine::Canvas* canvas = object.GetComponentInParent<Engine::Canvas>();
    return canvas ? canvas->RootCanvas().SortingOrder() : 0;
}

/// The first item that `matches` on the topmost canvas that has one.
template <typename Match>
const ScreenItem* Topmost(const std::vector<ScreenItem>& items, Match matches) {
    const ScreenItem* found = nullptr;
    for (const ScreenItem& item : items)
        if (matches(item) && (!found || item.sortingOrder > found->sortingOrder))
            found = &item;
    return found;
}

} // namespace

std::vector<ScreenItem> ReadScreen(Engine::Application& app, glm::vec2 screenSize) {
    std::vector<ScreenItem> items;
    app.ForEachSceneObject(
        [&](Engine::SceneObject& object) {
            const auto centre = CentreOf(object, screenSize);
            if (!centre)
                return;
            const auto* label = object.GetComponent<Engine::TextLabel>();
            const auto* control = object.GetComponent<Engine::Selectable>();
            const bool shown = label && label->IsLive() && !label->Text().empty();
            if (!shown && !(control && control->IsLive()))
                return;
            items.push_back({shown ? label->Text() : std::string(), object.Name(), *centre,
                             control && control->IsLive(), control && control->IsInteractable(),
                             SortingOrderOf(object)});
        },
        false);
    std::stable_sort(items.begin(), items.end(), [](const ScreenItem& a, const ScreenItem& b) {
        return a.sortingOrder < b.sortingOrder;
    });
    return items;
}

std::optional<glm::vec2> FindOnScreen(Engine::Application& app, glm::vec2 screenSize,
                                      const std::string& target) {
    const std::vector<ScreenItem> items = ReadScreen(app, screenSize);
    if (const ScreenItem* item = Topmost(items, [&](const ScreenItem& each) { return each.text == target; }))
        return item->centre;
    if (const ScreenItem* item =
            Topmost(items, [&](const ScreenItem& each) { return each.object == target; }))
        return item->centre;
    if (Engine::SceneObject* object = app.FindByName(target))
        return WorldCentreOf(app, *object, screenSize);
    return std::nullopt;
}

} // namespace App
