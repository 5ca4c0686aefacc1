#include "core/scenes/SceneRoots.h"

#include "engine/app/Application.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"

namespace Torvane {

void MoveToSceneRoot(Engine::SceneObject& object, Engine::Scene& scene) {
    Engine::Transform& transform = object.GetTransform();
    if (&object.GetScene() == &scene && !transform.Parent())
        return;
    // A child follows its parent's scene, and an object set free stays in the scene it is in.
    Engine::SceneObject& holder = Engine::SceneObject::Create("", &scene);
    transform.SetParent(&holder.GetTransform(), true);
    transform.SetParent(nullptr, true);
    Engine::Application::Current().DestroyImmediate(holder);
}

} // namespace Torvane
