#pragma once

#include "core/collections/DeferredDictionary.h"
#include "core/execution/UpdateTypes.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace Torvane::AudioManagement {

/// One exposed parameter on its way to a target at a fixed rate.
class ParameterTransition {
public:
    /// `deltaPerSecond` is in the parameter's units (decibels for volumes) per second of scaled time.
    ParameterTransition(float setStartValue, float setTargetValue, float transitionDeltaPerSecond,
                        std::function<void()> setOnComplete);

    /// Moves towards the target by at most the rate times `timeStep`, never past it; `Finished` (after
    /// `onComplete`) once the target is reached. A rate of 0 never moves, and a start on the target is
    /// reached at the first step.
    UpdateState Update(float timeStep);
    [[nodiscard]] float CurrentValue() const { return currentValue; }

    float deltaPerSecond;
    float targetValue;
    std::function<void()> onComplete;

private:
    float currentValue;
};

/// Sets the exposed parameters of one mixer at once, or moves them towards targets one frame at a
/// time. One transition runs per parameter; a new one or a direct set replaces it without its
/// completion.
class MixerParameterControl {
public:
    explicit MixerParameterControl(Engine::AudioMixerAsset& mixer);

    [[nodiscard]] Engine::AudioMixer& AudioMixer() const;
    [[nodiscard]] Engine::AudioMixerAsset& Asset() const { return *audioMixer; }
    [[nodiscard]] float GetParameterValue(const std::string& parameter) const;
    void SetParameterValue(const std::string& parameter, float value);
    void TransitionParameterFloat(const std::string& parameter, float floatValue,
                                  float transitionDeltaPerSecond, std::function<void()> onComplete);
    /// One frame of every transition by the frame's scaled time (a time scale of 0 freezes them).
    /// Completions run before the final value reaches the mixer; transitions they start or remove
    /// take effect after this step.
    void Update();
    void Update(float timeStep);
    /// Drops every transition; the parameters keep their present values.
    void StopOverridingAll();
    [[nodiscard]] bool IsTransitioning(const std::string& parameter) const {
        return parameterTransitions.ContainsKey(parameter);
    }

private:
    [[nodiscard]] std::string MixerName() const;
    [[nodiscard]] std::string SetFailure(const std::string& parameter) const;

    Engine::Ref<Engine::AudioMixerAsset> audioMixer;
    DeferredDictionary<std::string, std::shared_ptr<ParameterTransition>> parameterTransitions;
};

} // namespace Torvane::AudioManagement
