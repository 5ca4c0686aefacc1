#pragma once

namespace Engine {
class Application;
class ViewCamera;
} // namespace Engine

namespace Torvane {

/// The scene's main camera: the first live view camera; null when there is none.
[[nodiscard]] Engine::ViewCamera* MainCamera(Engine::Application& app);

} // namespace Torvane
