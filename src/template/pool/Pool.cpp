/*
 * Lends out instances of templates and takes them back, keeping a queue of free ones for each
 * template key. Take serves from the queue or builds a copy through Make, Fill builds copies ahead
 * of need, and Recycle finds the right queue by the key that Make stamped on the instance. The
 * shared State lives in the application's services, and Take and Fill run Initialise before they
 * touch it.
 */
#include "template/pool/Pool.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Instantiate.h"

namespace Template {

namespace {

IPooledObject& Pooled(Engine::Component& component) {
    auto* pooled = dynamic_cast<IPooledObject*>(&component);
    if (!pooled)
        throw Engine::InvalidOperationError("A pooled component must be an IPooledObject: " +
                                            component.Type().Name());
    return *pooled;
}

} // namespace

Pool::State& Pool::Current() { return Engine::Application::Current().GetServices().FindOrCreate<State>(); }

void Pool::Initialise() {
    State& state = Current();
    if (state.initialised && state.poolRoot.Get())
        return;
    // The list roots hang under the pool root, so when that object is gone the lists are dropped
    // too, and CreatePoolList builds new ones on demand.
    state.pool.clear();
    Engine::SceneObject& root = Engine::SceneObject::Create("ObjectPool");
    root.KeepAcrossScenes();
    state.poolRoot = Engine::Ref(&root);
    state.initialised = true;
}

int Pool::KeyOf(const Engine::SceneObject& prefab) { return static_cast<int>(prefab.Handle().index); }

Engine::SceneObject* Pool::PoolRoot() { return Current().poolRoot.Get(); }

const Pool::PoolList* Pool::Find(const Engine::SceneObject& prefab) {
    const State& state = Current();
    const auto found = state.pool.find(KeyOf(prefab));
    return found == state.pool.end() ? nullptr : &found->second;
}

Pool::PoolList& Pool::CreatePoolList(const Engine::SceneObject& prefab) {
    State& state = Current();
    Engine::SceneObject& root = Engine::SceneObject::Create(prefab.Name());
    // This dereferences the pool root, so Initialise must have run first.
    root.GetTransform().SetParent(&state.poolRoot->GetTransform(), false);
    PoolList& list = state.pool[KeyOf(prefab)];
    list = PoolList{{}, Engine::Ref(&root)};
    return list;
}

Engine::Component& Pool::Make(const Engine::SceneObject& prefab, Engine::Transform* parent, Finder find) {
    Engine::SceneObject& made = Engine::Instantiate(prefab, parent);
    Engine::Component* component = find(made);
    if (!component)
        throw Engine::InvalidOperationError("The template " + prefab.Name() +
                                            " has no component of the pooled class");
    // The key is the instance's only link back to its list: Recycle gets no prefab and looks the
    // list up by this number.
    Pooled(*component).SetPrefabKey(KeyOf(prefab));
    return *component;
}

Engine::Component& Pool::Take(const Engine::SceneObject& prefab, Engine::Transform* parent,
                              const glm::vec3& position, const glm::quat& rotation, Finder find) {
    Initialise();
    State& state = Current();
    auto found = state.pool.find(KeyOf(prefab));
    // References to elements of an unordered_map survive rehashing, so this one stays valid even
    // if lists for other templates are added meanwhile.
    PoolList& list = found != state.pool.end() ? found->second : CreatePoolList(prefab);
    while (!list.list.empty() && !list.list.front().Get())
        list.list.pop_front(); // destroyed by someone else while it waited
    Engine::Component* component = nullptr;
    if (!list.list.empty()) {
        component = list.list.front().Get();
        list.list.pop_front();
        component->GetTransform().SetParent(parent, true);
    } else {
        component = &Make(prefab, parent, find);
    }
    // A waiting instance is inactive, so it is placed before it is switched on. Reuse comes last
    // and finds the object already placed and active.
    component->GetTransform().SetPositionAndRotation(position, rotation);
    component->GetSceneObject().SetActive(true);
    Pooled(*component).Reuse(prefab);
    return *component;
}

void Pool::Fill(const Engine::SceneObject& prefab, int number, Finder find) {
    Initialise();
    State& state = Current();
    auto found = state.pool.find(KeyOf(prefab));
    PoolList& list = found != state.pool.end() ? found->second : CreatePoolList(prefab);
    // The number is a threshold as well as a batch size: with 3 free and 5 asked for, 5 more are
    // made, giving 8; with 5 already free, none are.
    if (number <= 0 || static_cast<int>(list.list.size()) >= number)
        return;
    for (int i = 0; i < number; ++i) {
        Engine::Component& made = Make(prefab, &list.root->GetTransform(), find);
        made.GetSceneObject().SetActive(false);
        list.list.emplace_back(made);
    }
}

void Pool::Recycle(IPooledObject& instance) {
    // The pool does not deactivate the object itself; the instance's own Recycle has to do that.
    instance.Recycle();
    State& state = Current();
    const auto found = state.pool.find(instance.PrefabKey());
    if (found == state.pool.end())
        throw Engine::KeyNotFoundError("The pool has no list for the template of this instance");
    auto* component = dynamic_cast<Engine::Component*>(&instance);
    if (!component)
        throw Engine::InvalidOperationError("Only components can be pooled");
    // Returned instances join at the back while Take removes from the front, which keeps the
    // oldest first.
    found->second.list.emplace_back(*component);
    instance.GetTransform().SetParent(&found->second.root->GetTransform(), true);
}

} // namespace Template
