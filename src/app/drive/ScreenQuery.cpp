#include "app/drive/ScreenQuery.h"

#include "engine/app/Application.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/ViewCamera.h"

#include <algorithm>
#include <limits>
#include <set>

namespace App {

namespace {

const Engine::ViewCamera* MainCamera(Engine::Application& app) {
    const auto& world = app.GetServices().FindOrCreate<Engine::WorldRenderables>();
    return world.cameras.empty() ? nullptr : world.cameras.front();
}

/// Where the main camera sees a world point, in screenshot pixels from the top left; none behind it.
std::optional<glm::vec2> SeenAt(const Engine::ViewCamera& camera, glm::vec3 world, glm::vec2 screenSize) {
    const glm::vec3 point = camera.WorldToScreenPoint(world, screenSize);
    if (point.z <= 0)
        return std::nullopt;
    return glm::vec2(point.x, screenSize.y - point.y);
}

/// The centre of a rectangle on a canvas in the world, as the main camera sees it; none when it is
/// behind the camera or outside the screen.
std::optional<glm::vec2> WorldRectCentre(Engine::Application& app, const Engine::RectTransform& rect,
                                         glm::vec2 screenSize) {
    const Engine::ViewCamera* camera = MainCamera(app);
    if (!camera)
        return std::nullopt;
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : rect.GetWorldCorners()) {
        const auto point = SeenAt(*camera, corner, screenSize);
        if (!point)
            return std::nullopt;
        low = glm::min(low, *point);
        high = glm::max(high, *point);
    }
    const glm::vec2 centre = (low + high) * 0.5f;
    if (centre.x < 0 || centre.y < 0 || centre.x > screenSize.x || centre.y > screenSize.y)
        return std::nullopt;
    return centre;
}

/// The centre of an object's rectangle, in screenshot pixels; none when it has no rectangle, or when
/// it stands in the world out of view.
std::optional<glm::vec2> CentreOf(Engine::Application& app, const Engine::SceneObject& object,
                                  glm::vec2 screenSize) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.GetTransform());
    if (!rect)
        return std::nullopt;
    const Engine::Canvas* canvas = object.GetComponentInParent<Engine::Canvas>();
    // A canvas in the world without a camera of its own is drawn through the main camera.
    if (canvas && canvas->GetRenderMode() == Engine::RenderMode::WorldSpace && !canvas->EventCamera())
        return WorldRectCentre(app, *rect, screenSize);
    const Engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    Engine::Rect area = Engine::RectTransformUtility::ScreenRect(*rect, camera);
    // A finger goes to the part a list's mask leaves in view; a row wholly out of view keeps its
    // own centre, which the list takes no tap at.
    for (const Engine::Transform* at = rect->Parent(); at; at = at->Parent()) {
        const auto* mask = at->GetSceneObject().GetComponent<Engine::RectMask>();
        const auto* masked = dynamic_cast<const Engine::RectTransform*>(at);
        if (!mask || !mask->IsLive() || !masked)
            continue;
        const Engine::Rect open = area.Intersect(Engine::RectTransformUtility::ScreenRect(*masked, camera));
        if (open.width > 0 && open.height > 0)
            area = open;
    }
    return glm::vec2(area.x + area.width * 0.5f, screenSize.y - (area.y + area.height * 0.5f));
}

/// Where the main camera sees a world object, in screenshot pixels.
std::optional<glm::vec2> WorldCentreOf(Engine::Application& app, const Engine::SceneObject& object,
                                       glm::vec2 screenSize) {
    const Engine::ViewCamera* camera = MainCamera(app);
    return camera ? SeenAt(*camera, object.GetTransform().Position(), screenSize) : std::nullopt;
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

/// Whether a touch at the item's centre would press the item itself, and not what covers it (a popup
/// over its menu, say). With no event system to ask, every item counts as reachable.
bool TouchReaches(Engine::Application& app, const ScreenItem& item, glm::vec2 screenSize) {
    const auto events = app.FindAll<Engine::EventSystem>();
    if (events.empty())
        return true;
    Engine::PointerEventData touch(events.front());
    touch.position = {item.centre.x, screenSize.y - item.centre.y};
    std::vector<Engine::RaycastResult> hits;
    events.front()->RaycastAll(touch, hits);
    if (hits.empty() || !hits.front().object)
        return false;
    const auto* control = hits.front().object.Get()->GetComponentInParent<Engine::Selectable>();
    if (!control || control->GetSceneObject().Name() != item.object)
        return false;
    const auto centre = CentreOf(app, control->GetSceneObject(), screenSize);
    return centre && glm::distance(*centre, item.centre) < 1.0f;
}

} // namespace

bool OnScreen(glm::vec2 at, glm::vec2 screenSize) {
    return at.x >= 0 && at.y >= 0 && at.x <= screenSize.x && at.y <= screenSize.y;
}

bool Reachable(const ScreenItem& item, glm::vec2 screenSize) {
    return item.pressable && item.interactable && OnScreen(item.centre, screenSize);
}

std::vector<ScreenItem> ReadScreen(Engine::Application& app, glm::vec2 screenSize) {
    std::vector<ScreenItem> items;
    app.ForEachSceneObject(
        [&](Engine::SceneObject& object) {
            const auto centre = CentreOf(app, object, screenSize);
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

std::optional<glm::vec2> ScreenCentre(Engine::Application& app, const Engine::SceneObject& object,
                                      glm::vec2 screenSize) {
    return CentreOf(app, object, screenSize);
}

std::optional<glm::vec3> DrawnPosition(Engine::Application& app, const std::string& name) {
    std::optional<glm::vec3> found;
    app.ForEachSceneObject(
        [&](Engine::SceneObject& object) {
            if (found || object.Name() != name)
                return;
            std::vector<Engine::ModelRenderer*> models;
            object.GetComponentsInChildren(models);
            glm::vec3 sum(0);
            int drawn = 0;
            for (const Engine::ModelRenderer* model : models)
                if (model->IsLive()) {
                    sum += model->GetTransform().Position();
                    ++drawn;
                }
            if (drawn > 0)
                found = sum / static_cast<float>(drawn);
        },
        false);
    return found;
}

std::optional<glm::vec2> DrawnInView(Engine::Application& app, glm::vec2 screenSize,
                                     const std::string& name) {
    const Engine::ViewCamera* camera = MainCamera(app);
    const auto world = DrawnPosition(app, name);
    if (!camera || !world)
        return std::nullopt;
    return SeenAt(*camera, *world, screenSize);
}

std::optional<glm::vec2> DrawnOnScreen(Engine::Application& app, glm::vec2 screenSize,
                                       const std::string& name) {
    const auto point = DrawnInView(app, screenSize, name);
    if (!point || point->x < 0 || point->y < 0 || point->x > screenSize.x || point->y > screenSize.y)
        return std::nullopt;
    return point;
}

std::optional<glm::vec2> FrontCloser(Engine::Application& app, glm::vec2 screenSize) {
    const std::set<std::string> closers = {"CloseDialog", "Close", "Back", "Ok"};
    const std::vector<ScreenItem> items = ReadScreen(app, screenSize);
    const auto frontmost = [&](const std::set<std::string>& names) -> std::optional<glm::vec2> {
        std::optional<ScreenItem> front;
        for (const ScreenItem& item : items)
            if ((names.contains(item.text) ||
                 (item.pressable && item.interactable && names.contains(item.object))) &&
                (!front || item.sortingOrder >= front->sortingOrder))
                front = item;
        return front ? std::optional(front->centre) : std::nullopt;
    };
    // A label sits on its button: a touch there reaches the button, which is the item to test.
    std::vector<ScreenItem> reachable;
    for (const ScreenItem& item : items)
        if (item.pressable && TouchReaches(app, item, screenSize))
            reachable.push_back(item);
    const auto reachableAt = [&](glm::vec2 at) {
        return std::any_of(reachable.begin(), reachable.end(),
                           [&](const ScreenItem& each) { return glm::distance(each.centre, at) < 8.0f; });
    };
    if (const auto close = frontmost(closers); close && reachableAt(*close))
        return close;
    // A popup over its menu that goes only once its prize is taken covers the menu's close button.
    if (const auto collect = frontmost({"Collect"}); collect && reachableAt(*collect))
        return collect;
    return frontmost(closers);
}

} // namespace App
