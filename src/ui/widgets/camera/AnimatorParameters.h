#pragma once

#include <string_view>

namespace Engine {
class Animator;
}

namespace Torvane {

/// The id of an animator parameter: the hash of its name, as the animator hashes names.
[[nodiscard]] int AnimatorParameterId(std::string_view name);

// Animator parameters addressed by id. An id that the animator's controller lacks is ignored, as
// the animator ignores unknown names.
void SetAnimatorTrigger(Engine::Animator& animator, int id);
void SetAnimatorBool(Engine::Animator& animator, int id, bool value);
void SetAnimatorFloat(Engine::Animator& animator, int id, float value);
void SetAnimatorInteger(Engine::Animator& animator, int id, int value);

} // namespace Torvane
