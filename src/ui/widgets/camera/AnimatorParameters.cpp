/*
 * Lets callers set animator parameters by hashed id although the animator takes names: each setter
 * looks the name up among the animator's parameters and forwards it, or does nothing when no name
 * matches.
 */
#include "ui/widgets/camera/AnimatorParameters.h"

#include "engine/animation/Animator.h"

namespace Torvane {

namespace {

/// The name of the parameter with this id, or empty.
std::string_view NameOf(const Engine::Animator& animator, int id) {
    // Hashes every name until one matches, so the cost of each set grows with the parameter count.
    // Should two names share a hash, the first one listed wins.
    for (const Engine::AnimatorParameter& parameter : animator.Parameters())
        if (AnimatorParameterId(parameter.name) == id)
            return parameter.name;
    return {};
}

} // namespace

// NameOf compares through this same cast, so ids above the int range still match.
int AnimatorParameterId(std::string_view name) { return static_cast<int>(Engine::AnimatorHash(name)); }

void SetAnimatorTrigger(Engine::Animator& animator, int id) {
    if (const std::string_view name = NameOf(animator, id); !name.empty())
        animator.SetTrigger(name);
}

void SetAnimatorBool(Engine::Animator& animator, int id, bool value) {
    if (const std::string_view name = NameOf(animator, id); !name.empty())
        animator.SetBool(name, value);
}

void SetAnimatorFloat(Engine::Animator& animator, int id, float value) {
    if (const std::string_view name = NameOf(animator, id); !name.empty())
        animator.SetFloat(name, value);
}

void SetAnimatorInteger(Engine::Animator& animator, int id, int value) {
    if (const std::string_view name = NameOf(animator, id); !name.empty())
        animator.SetInteger(name, value);
}

} // namespace Torvane
