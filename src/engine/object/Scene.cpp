/*
 * Keeps a scene's ordered list of root objects: a linear lookup by name, and private edits for the
 * friend classes that attach, detach and reorder roots.
 */
#include "engine/object/Scene.h"

#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

#include <algorithm>

VANTREL_REGISTER(Engine::Scene)

namespace Engine {

SceneObject* Scene::FindRoot(std::string_view rootName) const {
    for (SceneObject* root : roots)
        if (root->Name() == rootName)
            return root;
    return nullptr;
}

void Scene::AddRoot(SceneObject& object) { roots.push_back(&object); }

void Scene::RemoveRoot(SceneObject& object) { std::erase(roots, &object); }

void Scene::InsertRoot(SceneObject& object, std::size_t index) {
    // Removing first keeps the object listed once; the index is then clamped to the shortened
    // list.
    RemoveRoot(object);
    roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(std::min(index, roots.size())), &object);
}

} // namespace Engine
