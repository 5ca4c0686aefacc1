#pragma once

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Torvane {

/// Moves an object, with its subtree and world pose, to the top of `scene`. Nothing when it is a root
/// of that scene already.
void MoveToSceneRoot(Engine::SceneObject& object, Engine::Scene& scene);

} // namespace Torvane
