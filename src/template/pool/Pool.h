#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

#include <deque>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <unordered_map>

namespace Template {

/// A component that the pool hands out and takes back instead of its object being made and destroyed.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    /// The identity of the template the instance was made from.
    [[nodiscard]] virtual int PrefabKey() const = 0;
    virtual void SetPrefabKey(int key) = 0;
    /// Each time the instance is handed out.
    virtual void Reuse(const Engine::SceneObject& prefab) = 0;
    /// When it is given back.
    virtual void Recycle() = 0;
    [[nodiscard]] virtual Engine::Transform& GetTransform() const = 0;
};

/// The pool of scene objects made from templates, for the whole run: free instances wait, inactive
/// and oldest first, under "ObjectPool", which outlives scene changes. The pool only grows.
class Pool {
public:
    /// The free instances of one template and the object they wait under.
    struct PoolList {
        std::deque<Engine::Ref<Engine::Component>> list;
        Engine::Ref<Engine::SceneObject> root;
    };
    /// Kept by the application, so that a new run starts with an empty pool.
    struct State {
        std::unordered_map<int, PoolList> pool;
        bool initialised = false;
        Engine::Ref<Engine::SceneObject> poolRoot;
    };

    Pool() = delete;

    /// An instance of `prefab`'s component T, active under `parent` at the world position and rotation:
    /// the longest-waiting free one, else a new copy.
    template <typename T>
    static T& GetObject(const Engine::SceneObject& prefab, Engine::Transform* parent,
                        const glm::vec3& position = glm::vec3(0),
                        const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
        static_assert(std::is_base_of_v<IPooledObject, T> && std::is_base_of_v<Engine::Component, T>);
        return static_cast<T&>(
            Take(prefab, parent, position, rotation,
                 [](Engine::SceneObject& made) -> Engine::Component* { return made.GetComponent<T>(); }));
    }
    /// Makes `number` new inactive instances when fewer than that are free.
    template <typename T>
    static void Precache(const Engine::SceneObject& prefab, int number) {
        Fill(prefab, number,
             [](Engine::SceneObject& made) -> Engine::Component* { return made.GetComponent<T>(); });
    }
    /// Gives an instance back to the free list of its template; fails when that template has none.
    static void Recycle(IPooledObject& instance);

    [[nodiscard]] static int KeyOf(const Engine::SceneObject& prefab);
    /// The free list of a template, or null.
    [[nodiscard]] static const PoolList* Find(const Engine::SceneObject& prefab);
    [[nodiscard]] static Engine::SceneObject* PoolRoot();

private:
    using Finder = Engine::Component* (*)(Engine::SceneObject&);
    static State& Current();
    static void Initialise();
    static PoolList& CreatePoolList(const Engine::SceneObject& prefab);
    static Engine::Component& Take(const Engine::SceneObject& prefab, Engine::Transform* parent,
                                   const glm::vec3& position, const glm::quat& rotation, Finder find);
    static void Fill(const Engine::SceneObject& prefab, int number, Finder find);
    static Engine::Component& Make(const Engine::SceneObject& prefab, Engine::Transform* parent, Finder find);
};

} // namespace Template
