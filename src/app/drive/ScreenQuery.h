#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Application;
class SceneObject;
} // namespace Engine

namespace App {

/// Something the player can see or press on the screen, at its centre in screenshot pixels (from the
/// top left).
struct ScreenItem {
    std::string text;   // a visible text; empty for a control without one
    std::string object; // the name of its object
    glm::vec2 centre{0};
    bool pressable = false;
    bool interactable = false;
    int sortingOrder = 0; // of its screen's canvas: higher is drawn over lower
};

/// Whether a point in screenshot pixels is on a screen of `screenSize`, where a finger can reach it.
[[nodiscard]] bool OnScreen(glm::vec2 at, glm::vec2 screenSize);

/// Whether a finger can press the item now: a control that takes touches, on the screen.
[[nodiscard]] bool Reachable(const ScreenItem& item, glm::vec2 screenSize);

/// What the screen shows now: every visible text and every control, in drawing order (canvases by
/// sort order, then the order of the hierarchy).
std::vector<ScreenItem> ReadScreen(Engine::Application& app, glm::vec2 screenSize);

/// Where `target` is, in screenshot pixels: a visible text (exactly), then the name of an object on
/// the screen, then the name of an object in the world as the main camera sees it. Of several on the
/// screen, the one on the topmost canvas is taken, as a finger would find it.
std::optional<glm::vec2> FindOnScreen(Engine::Application& app, glm::vec2 screenSize,
                                      const std::string& target);

/// The centre of a live object's rectangle on the screen, in screenshot pixels, as `ReadScreen` gives
/// it; none when it has no rectangle or stands in the world out of view.
std::optional<glm::vec2> ScreenCentre(Engine::Application& app, const Engine::SceneObject& object,
                                      glm::vec2 screenSize);

/// The middle of the models drawn for the live world object `name`, where its animation has moved
/// them (the object itself may stay put while a clip flies a child); none when no such object draws.
std::optional<glm::vec3> DrawnPosition(Engine::Application& app, const std::string& name);

/// Where the main camera shows `DrawnPosition`, in screenshot pixels; none when it is behind the
/// camera or off the screen.
std::optional<glm::vec2> DrawnOnScreen(Engine::Application& app, glm::vec2 screenSize,
                                       const std::string& name);
/// The same, also beyond the screen's edges: where it would be seen on a screen large enough.
std::optional<glm::vec2> DrawnInView(Engine::Application& app, glm::vec2 screenSize, const std::string& name);

/// The frontmost (last drawn) closing button: a dialog's, a screen's or a menu's close or back, or the
/// one button ("Ok") of a toast. When a touch there would land on something over it, a popup's Collect
/// that a touch reaches comes first; none when no such button shows.
std::optional<glm::vec2> FrontCloser(Engine::Application& app, glm::vec2 screenSize);

} // namespace App
