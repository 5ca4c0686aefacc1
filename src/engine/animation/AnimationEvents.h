#pragma once

#include <string>
#include <vector>

namespace Engine {

class Animator;
class SceneObject;
struct AnimatorStateInfo;

/// A named moment of a clip that was played, with the text the clip gives it.
struct AnimationEvent {
    std::string name;
    std::string text;
    float time = 0; // seconds into the clip
};

/// Implemented by components that hear the events of the clips played on their object. Every such
/// component on the object hears every event, also while the object is not seen.
class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

/// Implemented by components whose stored fields clips write, to hear once per frame that they were
/// written (so that they can mark what depends on them as changed).
class AnimatedFieldsListener {
public:
    virtual void OnFieldsAnimated() = 0;

protected:
    ~AnimatedFieldsListener() = default;
};

/// Told when an animator enters a state: a data asset named by the state, or any component on the
/// animator's object. Called during the animation stage after the state was entered.
class AnimatorStateBehaviour {
public:
    virtual void OnStateEntered(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;

protected:
    ~AnimatorStateBehaviour() = default;
};

/// Hands each event to every receiver on `object`; an error in one receiver is recorded and the others
/// still hear it.
void SendAnimationEvents(SceneObject& object, const std::vector<AnimationEvent>& events);

} // namespace Engine
