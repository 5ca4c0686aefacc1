#pragma once

namespace Engine {
class Application;
class Transform;
} // namespace Engine

namespace Game {

/// Turns a board in the world to look the way the scene's camera looks, so that it reads square on.
void FaceCamera(Engine::Application& app, Engine::Transform& board);

} // namespace Game
