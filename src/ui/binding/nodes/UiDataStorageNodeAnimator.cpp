/*
 * Passes values from a data node to an engine animator and reports back when the animator's
 * current state has played through. Setup wraps each node value, applies those already assigned
 * and then subscribes to later assignments, which the Apply methods forward. Refresh works the
 * other way, watching the time of one layer and calling the node's StateComplete once per
 * completed run.
 */
#include "ui/binding/nodes/UiDataStorageNodeAnimator.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeAnimator)
VANTREL_REGISTER(Torvane::Ui::UiAnimatorPopulator)

namespace Torvane::Ui {

void UiDataStorageNodeAnimator::Describe(Engine::TypeBuilder<UiDataStorageNodeAnimator>& type) {
    using N = UiDataStorageNodeAnimator;
    type.Field("triggerValue", &N::triggerValue)
        .Field("stringBoolValue", &N::stringBoolValue)
        .Field("stringFloatValue", &N::stringFloatValue)
        .Field("stringIntValue", &N::stringIntValue)
        .Field("animatorSpeedValue", &N::animatorSpeedValue)
        .Field("layerToCheckValue", &N::layerToCheckValue);
}

void UiAnimatorPopulator::Describe(Engine::TypeBuilder<UiAnimatorPopulator>& type) {
    type.Field("animatorData", &UiAnimatorPopulator::animatorData)
        .Field("animator", &UiAnimatorPopulator::animator);
}

namespace {
/// The node's value as the default when it is assigned, else `fallback`.
template <typename T>
T Start(const DataValue<T>& value, T fallback) {
    // `value` is only read, while `fallback` is the function's own copy and can be moved out.
    return value.Assigned() ? value.Value() : std::move(fallback);
}
} // namespace

bool UiAnimatorPopulator::Setup() {
    if (!animatorData || !Target(animator))
        return false;
    // Keeps the animator's state while its object is disabled, so that hiding the element does not
    // lose it.
    animator->SetKeepStateOnDisable(true);
    UiDataStorageNodeAnimator& node = *animatorData;
    triggerValue =
        std::make_unique<StringValue>(&node.triggerValue, &node, Start(node.triggerValue, std::string()));
    // A value assigned before set-up raised its event with nobody listening, so it is applied by
    // hand. An unassigned one is skipped, as it would set a trigger with an empty name; the same
    // pattern repeats for the values below.
    if (node.triggerValue.Assigned())
        ApplyTrigger();
    stringBoolValue =
        std::make_unique<StringBoolPairValue>(&node.stringBoolValue, &node, Start(node.stringBoolValue, {}));
    if (node.stringBoolValue.Assigned())
        ApplyBool();
    stringFloatValue = std::make_unique<StringFloatPairValue>(&node.stringFloatValue, &node,
                                                              Start(node.stringFloatValue, {}));
    if (node.stringFloatValue.Assigned())
        ApplyFloat();
    stringIntValue =
        std::make_unique<StringIntPairValue>(&node.stringIntValue, &node, Start(node.stringIntValue, {}));
    if (node.stringIntValue.Assigned())
        ApplyInt();
    animatorSpeedValue =
        std::make_unique<FloatValue>(&node.animatorSpeedValue, &node, Start(node.animatorSpeedValue, 1.0f));
    if (node.animatorSpeedValue.Assigned())
        ApplySpeed();
    // Has no subscription, because Refresh reads it afresh each time; the default is layer 0.
    layerToCheckValue = std::make_unique<IntegerValue>(&node.layerToCheckValue, &node, 0);

    // Subscribing comes last because the Apply methods dereference the wrappers made above without
    // checking them. The handlers ignore the event's arguments and read the value through the
    // wrapper.
    const Engine::OwnerToken owner = Token();
    node.triggerValue.onAssigned.Subscribe(
        owner, [this](const std::string&, const std::string&) { ApplyTrigger(); });
    node.stringBoolValue.onAssigned.Subscribe(
        owner, [this](const StringBoolPair&, const StringBoolPair&) { ApplyBool(); });
    node.animatorSpeedValue.onAssigned.Subscribe(owner, [this](const float&, const float&) { ApplySpeed(); });
    node.stringFloatValue.onAssigned.Subscribe(
        owner, [this](const StringFloatPair&, const StringFloatPair&) { ApplyFloat(); });
    node.stringIntValue.onAssigned.Subscribe(
        owner, [this](const StringIntPair&, const StringIntPair&) { ApplyInt(); });
    return true;
}

void UiAnimatorPopulator::ApplyTrigger() {
    // The animator can be gone by the time a value is assigned, so each Apply method looks it up
    // again.
    if (Engine::Animator* target = animator.Get())
        target->SetTrigger(triggerValue->Value());
}

void UiAnimatorPopulator::ApplyBool() {
    if (Engine::Animator* target = animator.Get())
        target->SetBool(stringBoolValue->Value().Key, stringBoolValue->Value().Value);
}

void UiAnimatorPopulator::ApplyFloat() {
    if (Engine::Animator* target = animator.Get())
        target->SetFloat(stringFloatValue->Value().Key, stringFloatValue->Value().Value);
}

void UiAnimatorPopulator::ApplyInt() {
    if (Engine::Animator* target = animator.Get())
        target->SetInteger(stringIntValue->Value().Key, stringIntValue->Value().Value);
}

void UiAnimatorPopulator::ApplySpeed() {
    if (Engine::Animator* target = animator.Get())
        target->SetSpeed(animatorSpeedValue->Value());
}

void UiAnimatorPopulator::Refresh() {
    const Engine::Animator* target = animator.Get();
    UiDataStorageNodeAnimator* node = animatorData.Get();
    if (!target || !node)
        return;
    // `layerToCheckValue` exists only after a successful Setup, so this must not be reached before
    // then.
    const double time = target->GetCurrentStateInfo(layerToCheckValue->Value()).normalisedTime;
    // Times of 0.4, 0.9, 1.1 and 1.3 on successive refreshes report once, at 1.1. A later 0.1,
    // from a new or restarted state, clears the flag and allows the next report.
    if (time >= 1 && !stateReachedEnd) {
        // Set before the call, so a handler that leads back into Refresh does not report the same
        // completion twice.
        stateReachedEnd = true;
        node->StateComplete();
    } else if (time < 1) {
        stateReachedEnd = false;
    }
}

} // namespace Torvane::Ui
