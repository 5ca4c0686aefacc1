#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

#include <functional>

namespace Engine {

class SceneObject;
class Transform;
class Application;

/// A piece of behaviour or data on a scene object. The engine calls its hooks:
/// - OnCreated once, inside "add component" or "instantiate" after stored fields are set; on an
///   inactive object it waits for the first activation.
/// - OnEnabled and OnDisabled, strictly paired, whenever it starts or stops being live (enabled on
///   an active object), also when an ancestor changes and before destruction.
/// - OnStarted once, before its first update and never inside the call that created it.
/// - Update, LateUpdate and FixedUpdate each frame while live, for classes that override them.
/// - OnDestroyed once, when it goes; OnPaused and OnQuitting for the application's pause and quit.
class Component : public Object {
    VANTREL_TYPE(Component, Object)
public:
    [[nodiscard]] SceneObject& GetSceneObject() const { return *owner; }
    [[nodiscard]] Transform& GetTransform() const { return *transform; }
    [[nodiscard]] Application& App() const;

    [[nodiscard]] bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    [[nodiscard]] bool IsLive() const { return live; }

    /// Starts a routine owned by this component; its first step runs inside this call. It ends when
    /// the object is deactivated or destroyed, not when the component is disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();
    /// Calls `action` after `seconds` of scaled time, also while the component is disabled.
    DelayedCallId CallLater(double seconds, std::function<void()> action);
    void CancelCall(DelayedCallId call);

    /// The first component of class T on the same object, or null.
    template <typename T>
    [[nodiscard]] T* GetComponent() const;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnStarted() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroyed() {}
    virtual void OnPaused(bool) {}
    virtual void OnQuitting() {}

private:
    friend class SceneObject;
    friend class Application;

    SceneObject* owner = nullptr;
    // The owner's transform, kept here so that a component reaches its pose without a look at the
    // object between them: in a full world that look is a cache miss of its own.
    Transform* transform = nullptr;
    int updateSlots[3] = {-1, -1, -1};
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool startQueued = false;
    bool destroyed = false;
};

} // namespace Engine
