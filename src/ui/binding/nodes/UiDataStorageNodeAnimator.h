#pragma once

#include "engine/animation/Animator.h"
#include "ui/binding/populators/UiPopulator.h"

#include <memory>

namespace Torvane::Ui {

/// Drives a screen element's state-machine animator: a trigger to fire, a named bool, float or
/// integer parameter to set and the animator's speed; it tells when the state on the watched layer
/// has played to its end.
class UiDataStorageNodeAnimator : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeAnimator, UiDataStorageNode)
public:
    /// Raises `stateComplete`.
    void StateComplete() { stateComplete.Invoke(); }

    StringValue triggerValue;
    StringBoolPairValue stringBoolValue;
    StringFloatPairValue stringFloatValue;
    StringIntPairValue stringIntValue;
    FloatValue animatorSpeedValue;
    IntegerValue layerToCheckValue;
    /// Several screens' code may wait for the same animation.
    Engine::Event<> stateComplete;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeAnimator>& type);
};

/// Applies an animator node's values to the animator as game code assigns them (each assignment,
/// changed or not, so a trigger fires every time) and reports each play-through of the watched
/// state once.
class UiAnimatorPopulator : public UiPopulator {
    VANTREL_TYPE(UiAnimatorPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return animatorData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(animatorData, node); }
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiAnimatorPopulator>& type);
    void ApplyTrigger();
    void ApplyBool();
    void ApplyFloat();
    void ApplyInt();
    void ApplySpeed();

    Engine::Ref<UiDataStorageNodeAnimator> animatorData;
    Engine::Ref<Engine::Animator> animator;
    std::unique_ptr<StringValue> triggerValue;
    std::unique_ptr<StringBoolPairValue> stringBoolValue;
    std::unique_ptr<StringFloatPairValue> stringFloatValue;
    std::unique_ptr<StringIntPairValue> stringIntValue;
    std::unique_ptr<FloatValue> animatorSpeedValue;
    std::unique_ptr<IntegerValue> layerToCheckValue;
    bool stateReachedEnd = false;
};

} // namespace Torvane::Ui
