#pragma once

#include "engine/object/Object.h"

#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// A loaded scene: a name and its root objects, in order. Two scenes may share a name, so scenes
/// are told apart by handle.
class Scene final : public Object {
    VANTREL_TYPE(Scene, Object)
public:
    [[nodiscard]] const std::vector<SceneObject*>& Roots() const { return roots; }
    [[nodiscard]] bool IsLoaded() const { return loaded; }
    /// The resource path the scene came from, or empty for one made in code.
    [[nodiscard]] const std::string& Path() const { return path; }
    void SetPath(std::string value) { path = std::move(value); }
    /// The root of that name, or null.
    [[nodiscard]] SceneObject* FindRoot(std::string_view rootName) const;

private:
    friend class Application;
    friend class SceneObject;
    friend class Transform;

    void AddRoot(SceneObject& object);
    void RemoveRoot(SceneObject& object);
    void InsertRoot(SceneObject& object, std::size_t index);

    std::vector<SceneObject*> roots;
    std::string path;
    bool loaded = true;
};

} // namespace Engine
