/*
 * Reads and writes exposed mixer parameters by name, and moves them towards targets step by step.
 * A transition starts from the value the mixer holds at that moment, is kept under the parameter's
 * name, and is advanced by `Update`, which writes each new value to the mixer. Setting a value
 * directly drops the transition of that name first. Names the mixer doesn't know end in an
 * `ArgumentError`.
 */
#include "services/audio/MixerParameterControl.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/base/Errors.h"

#include <cmath>
#include <utility>
#include <vector>

namespace Torvane::AudioManagement {

ParameterTransition::ParameterTransition(float setStartValue, float setTargetValue,
                                         float transitionDeltaPerSecond, std::function<void()> setOnComplete)
    : deltaPerSecond(transitionDeltaPerSecond), targetValue(setTargetValue),
      onComplete(std::move(setOnComplete)), currentValue(setStartValue) {}

UpdateState ParameterTransition::Update(float timeStep) {
    // With a rate of 20 and steps of 0.1 s the step is 2: from -10 to -5 the value goes -8, -6,
    // and then, as the gap of 1 is within the step, exactly -5.
    const float step = deltaPerSecond * timeStep;
    const float gap = targetValue - currentValue;
    // The last step assigns the target itself instead of adding to the value, so the exact float
    // comparison below can succeed; sums alone might miss it by a rounding error.
    currentValue = std::abs(gap) <= step ? targetValue : currentValue + std::copysign(step, gap);
    if (currentValue != targetValue)
        return UpdateState::Updating;
    if (onComplete)
        onComplete();
    return UpdateState::Finished;
}

MixerParameterControl::MixerParameterControl(Engine::AudioMixerAsset& mixer) : audioMixer(&mixer) {}

Engine::AudioMixer& MixerParameterControl::AudioMixer() const { return audioMixer->Mixer(); }

std::string MixerParameterControl::MixerName() const { return audioMixer->Name(); }

std::string MixerParameterControl::SetFailure(const std::string& parameter) const {
    return "Trying to set float on parameter: '" + parameter + "' on mixer: '" + MixerName() +
           "' but the parameter doesn't exist / isn't exposed";
}

float MixerParameterControl::GetParameterValue(const std::string& parameter) const {
    if (const auto value = AudioMixer().GetFloat(parameter))
        return *value;
    throw Engine::ArgumentError("Trying to get float from parameter: '" + parameter + "' on mixer: '" +
                                MixerName() + "' but the parameter doesn't exist / isn't exposed");
}

void MixerParameterControl::SetParameterValue(const std::string& parameter, float value) {
    // Dropped before the write, or the next `Update` would overwrite the value set here. The
    // transition is gone even when the mixer then refuses the parameter.
    parameterTransitions.Remove(parameter);
    if (!AudioMixer().SetFloat(parameter, value))
        throw Engine::ArgumentError(SetFailure(parameter));
}

void MixerParameterControl::TransitionParameterFloat(const std::string& parameter, float floatValue,
                                                     float transitionDeltaPerSecond,
                                                     std::function<void()> onComplete) {
    // Read before anything is stored: an unknown parameter throws here with the transitions
    // untouched, and a replaced transition is taken over from the value it had reached, without a
    // jump.
    const float current = GetParameterValue(parameter);
    parameterTransitions.Set(parameter, std::make_shared<ParameterTransition>(current, floatValue,
                                                                              transitionDeltaPerSecond,
                                                                              std::move(onComplete)));
}

void MixerParameterControl::Update() {
    Update(static_cast<float>(Engine::Application::Current().GetTime().deltaTime));
}

void MixerParameterControl::Update(float timeStep) {
    // The step works on its own list, so completions may add or remove transitions without
    // disturbing the loop. The shared pointers keep a transition alive even if its own completion
    // replaces it.
    std::vector<std::pair<std::string, std::shared_ptr<ParameterTransition>>> running;
    for (const std::string& parameter : parameterTransitions.Keys().Enumerate())
        running.emplace_back(parameter, parameterTransitions.At(parameter));
    parameterTransitions.Acquire();
    // Releases in its destructor, so that the hold also ends when a completion or the refused
    // parameter below throws.
    struct Release {
        DeferredCollection& held;
        ~Release() { held.Release(); }
    } release{parameterTransitions};
    for (const auto& [parameter, transition] : running) {
        const bool finished = transition->Update(timeStep) == UpdateState::Finished;
        const bool accepted = AudioMixer().SetFloat(parameter, transition->CurrentValue());
        // A completion may have started the next transition of this parameter; that one stays.
        if (finished && parameterTransitions.TryGetValue(parameter) == transition)
            parameterTransitions.Remove(parameter);
        // Thrown only after the removal above, so a finished transition isn't tried again. The
        // transitions behind it in the list miss this step.
        if (!accepted)
            throw Engine::ArgumentError(SetFailure(parameter));
    }
}

void MixerParameterControl::StopOverridingAll() { parameterTransitions.Clear(); }

} // namespace Torvane::AudioManagement
