/*
 * Ties one live copy of a template to its data node. `SetupInstance` drops the previous pairing,
 * then matches object names, disabler ids and animator parameter names against the node's lists
 * and keeps the pairs; `Refresh` walks those pairs and pushes current values across without
 * searching again. Both ends are held as references and looked up at use, because a component or a
 * node can go while the pair remains. Animation events travel the other way: the copy's handler
 * raises them, and the controller passes them on through its own events, which stay the same from
 * copy to copy.
 */
#include "ui/binding/objects/UiPrefabController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Application.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/binding/selectors/UiDataStorageNodeEnable.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"
#include "ui/binding/text/UiDataStorageNodeNumberText.h"
#include "ui/binding/text/UiDataStorageNodeProgress.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <algorithm>
#include <cmath>

VANTREL_REGISTER(Torvane::Ui::UiPrefabInstance)
VANTREL_REGISTER(Torvane::Ui::UiPrefabEventHandler)
VANTREL_ENUM(Torvane::Ui::UiPrefabController::Progress::SmoothingDirection, Both, Positive, Negative)

namespace Torvane::Ui {

namespace {

/// The node of the first entry whose id is `id`, or none.
template <typename TEntry>
auto FindEntry(const std::vector<TEntry>& entries, const std::string& id)
    -> decltype(entries.front().data.Get()) {
    // The search ends at the first matching id even when that entry's reference is empty, so a
    // later duplicate is not tried. Callers take the null as "nothing to bind".
    for (const TEntry& entry : entries)
        if (entry.id == id)
            return entry.data.Get();
    return nullptr;
}

// The sizes are compared first, so `std::equal` cannot run past the end of `other`. The casts
// matter because `tolower` is undefined for negative values, which a plain `char` may hold.
// "ONSCREEN" matches "Onscreen"; the same word with a trailing space does not.
bool SameLetters(const std::string& a, const char* b) {
    const std::string_view other(b);
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// The instance script and the event handler.

void UiPrefabInstance::Initialise(UiDataStorageNodePrefab& node) {
    // Set before the hook runs, so an override of `OnInitialise` can already use `Data`, `Manager`
    // and `Format`.
    data = Engine::Ref<UiDataStorageNodePrefab>(node);
    OnInitialise();
}

UiManager* UiPrefabInstance::Manager() const {
    const UiDataStorageNodePrefab* node = data.Get();
    return node ? node->Manager() : nullptr;
}

double UiPrefabInstance::RealEpochSeconds() const {
    const UiManager* manager = Manager();
    // Zero means that no manager could be reached, either because the script has no node or
    // because its node has no manager; it is not a time to calculate with.
    return manager ? manager->RealEpochSeconds() : 0;
}

std::string UiPrefabInstance::Format(const std::string& text) const {
    UiDataStorageNodePrefab* node = data.Get();
    return node ? node->Format(text) : text;
}

void UiPrefabEventHandler::Trigger(const Engine::AnimationEvent& event) {
    // The signal goes out before the raw event, so a listener to both hears "Onscreen" twice, in
    // that order. Any other text raises the raw event alone.
    if (!OnEvent.Empty()) {
        if (SameLetters(event.text, "Onscreen"))
            OnEvent.Invoke(UiPrefabEvent::Onscreen);
        else if (SameLetters(event.text, "Offscreen"))
            OnEvent.Invoke(UiPrefabEvent::Offscreen);
    }
    if (!OnAnimationEventRaised.Empty())
        OnAnimationEventRaised.Invoke(event);
}

// The controller.

void UiPrefabController::Progress::Describe(Engine::RecordBuilder<Progress>& record) {
    record.Field("inverted", &Progress::inverted)
        .Field("smoothing", &Progress::smoothing)
        .Field("smoothingDirection", &Progress::smoothingDirection);
}

float UiPrefabController::Progress::Evaluate(float currentProgress, float targetProgress,
                                             float deltaTime) const {
    // Flipped before the difference is taken, so the smoothing direction refers to the fill as
    // shown. A value of 0.3 becomes a target of 0.7, and from a fill of 0.5 that counts as rising.
    if (inverted)
        targetProgress = 1 - targetProgress;
    const float difference = targetProgress - currentProgress;
    const bool rising = difference >= 0;
    // With one direction chosen, movement the other way jumps straight to the target. Those two
    // cases do not test `smoothing`, but zero still jumps for a positive `deltaTime`: the power is
    // 0 and `t` is 1.
    const bool smoothed = (smoothingDirection == SmoothingDirection::Both && smoothing > 0) ||
                          (smoothingDirection == SmoothingDirection::Positive && rising) ||
                          (smoothingDirection == SmoothingDirection::Negative && !rising);
    if (!smoothed)
        return targetProgress;
    // The power makes the easing independent of frame rate. With `smoothing` 0.25 and half a
    // second, `t` is 0.5 and a fill of 0.2 heading for 0.8 reaches 0.5; another half second gives
    // 0.65, a quarter of the first distance left. The clamp holds the fill still if `smoothing` is
    // above 1, where `t` would turn negative and push it away from the target.
    const float t = std::clamp(1 - std::pow(smoothing, deltaTime), 0.0f, 1.0f);
    return currentProgress + difference * t;
}

bool UiPrefabController::GetParameterId(const std::string& parameterName, const std::string& prefix,
                                        std::string& id) {
    // Cleared up front, so a failed match leaves an empty id and not the last one found. For the
    // prefix "progress", "progress_health" gives "health", while "progress" and "progressBar"
    // fail. "progress_" succeeds with an empty id. The size test also keeps the look at the
    // separator within the string.
    id.clear();
    if (parameterName.size() <= prefix.size() || parameterName.compare(0, prefix.size(), prefix) != 0 ||
        parameterName[prefix.size()] != '_')
        return false;
    id = parameterName.substr(prefix.size() + 1);
    return true;
}

void UiPrefabController::Clear() {
    // The callbacks capture this controller, so a handler that is still alive must let go of them,
    // or its copy's events would keep arriving beside those of the next copy. If the handler is
    // gone, there is nothing to unsubscribe from.
    if (UiPrefabEventHandler* handler = eventHandler.Get()) {
        handler->OnEvent.Unsubscribe(eventSubscription);
        handler->OnAnimationEventRaised.Unsubscribe(animationSubscription);
    }
    eventHandler = {};
    instance = {};
    rootAnimator = {};
    dataTextMap.clear();
    localisedTextMap.clear();
    buttonEnabledMap.clear();
    sceneObjectEnabledMap.clear();
    sceneObjectDisablerMap.clear(); // the copy they held goes with its handles
    animatorProgressValueMap.clear();
    animatorIndexValueMap.clear();
    animatorCountValueMap.clear();
    animatorEnableValueMap.clear();
    progressValueMap.clear();
    dataImageMap.clear();
}

void UiPrefabController::SetupInstance(UiDataStorageNodePrefab& node, Engine::SceneObject& root,
                                       const Progress* evaluator) {
    Clear();
    data = Engine::Ref<UiDataStorageNodePrefab>(node);
    // Only the address is kept: the evaluator must outlive the binding, and changes to it take
    // effect at the next `Refresh`. Null makes fills take their values directly.
    progress = evaluator;

    // The node hears of the script before the script has its node, so code run from
    // `OnInstanceAdded` cannot count on `Data` yet. Both calls come before the searches below,
    // which therefore read whatever `OnInitialise` changed on the copy.
    if (auto* script = root.GetComponent<UiPrefabInstance>()) {
        instance = Engine::Ref<UiPrefabInstance>(script);
        node.OnInstanceAdded(script);
        script->Initialise(node);
    }
    // A template without a handler gets one here, so its animation events can be forwarded like
    // those of the others.
    auto* handler = root.GetComponent<UiPrefabEventHandler>();
    if (!handler)
        handler = &root.AddComponent<UiPrefabEventHandler>();
    eventHandler = Engine::Ref<UiPrefabEventHandler>(handler);
    eventSubscription = handler->OnEvent.Subscribe([this](UiPrefabEvent event) {
        if (!OnEvent.Empty())
            OnEvent.Invoke(event);
    });
    animationSubscription =
        handler->OnAnimationEventRaised.Subscribe([this](const Engine::AnimationEvent& event) {
            if (!OnAnimationEvent.Empty())
                OnAnimationEvent.Invoke(event);
        });

    std::vector<Engine::TextLabel*> texts;
    root.GetComponentsInChildren(texts);
    // A name match wins over the text: a label whose object is named in `textList` is fed by that
    // entry even if it reads "loc_title". Otherwise such a text is saved as the key now, because
    // the first refresh overwrites it on the label.
    for (Engine::TextLabel* text : texts) {
        if (UiDataStorageNodeTextCommon* source = FindEntry(node.textList, text->GetSceneObject().Name()))
            dataTextMap.push_back(
                {Engine::Ref<Engine::TextLabel>(*text), Engine::Ref<UiDataStorageNodeTextCommon>(*source)});
        else if (text->Text().rfind("loc_", 0) == 0)
            localisedTextMap.push_back({Engine::Ref<Engine::TextLabel>(*text), text->Text()});
    }
    std::vector<Engine::UiImage*> images;
    root.GetComponentsInChildren(images);
    for (Engine::UiImage* image : images)
        if (UiDataStorageNodeImage* source = FindEntry(node.imageList, image->GetSceneObject().Name()))
            dataImageMap.emplace_back(*image, *source);

    if (auto* animator = root.GetComponent<Engine::Animator>()) {
        rootAnimator = Engine::Ref<Engine::Animator>(animator);
        std::string id;
        // The prefix alone selects both the node list and the getter; the declared parameter type
        // is not checked. So "progress_" parameters must be floats, "index_" and "count_" integers
        // and "enable_" booleans. "index_tab" reads `index` of the entry "tab" in `indexList`. A
        // parameter with no entry is left to the animator.
        for (const Engine::AnimatorParameter& parameter : animator->Parameters()) {
            const std::string& name = parameter.name;
            if (GetParameterId(name, "progress", id)) {
                if (auto* source = FindEntry(node.progressList, id))
                    animatorProgressValueMap.emplace_back(
                        name, std::make_unique<UiPopulator::FloatValue>(&source->progressValue, source,
                                                                        animator->GetFloat(name)));
            } else if (GetParameterId(name, "index", id)) {
                if (auto* source = FindEntry(node.indexList, id))
                    animatorIndexValueMap.emplace_back(
                        name, std::make_unique<UiPopulator::IntegerValue>(&source->index, source,
                                                                          animator->GetInteger(name)));
            } else if (GetParameterId(name, "count", id)) {
                if (auto* source = FindEntry(node.countList, id))
                    animatorCountValueMap.emplace_back(
                        name, std::make_unique<UiPopulator::IntegerValue>(&source->countValue, source,
                                                                          animator->GetInteger(name)));
            } else if (GetParameterId(name, "enable", id)) {
                if (auto* source = FindEntry(node.enableList, id))
                    animatorEnableValueMap.emplace_back(
                        name, std::make_unique<UiPopulator::BooleanValue>(&source->enabledSelf, source,
                                                                          animator->GetBool(name)));
            }
        }
    }

    std::vector<TorvaneImage*> fills;
    root.GetComponentsInChildren(fills);
    // These use the same list as the "progress_" parameters, so one entry can drive both. The
    // image may be eased, while the animator receives the plain value.
    for (TorvaneImage* fill : fills)
        if (auto* source = FindEntry(node.progressList, fill->GetSceneObject().Name()))
            progressValueMap.emplace_back(*fill, std::make_unique<UiPopulator::FloatValue>(
                                                     &source->progressValue, source, fill->FillAmount()));

    std::vector<Engine::Button*> buttons;
    root.GetComponentsInChildren(buttons);
    for (Engine::Button* button : buttons)
        if (auto* source = FindEntry(node.buttonList, button->GetSceneObject().Name())) {
            // The callback refers to the node's entry and not to the controller, so `Clear` has
            // nothing to undo here. Binding the same copy twice would add a second callback and
            // report each press twice.
            button->onClick.Subscribe(button->Token(),
                                      [pressed = Engine::Ref<UiDataStorageNodeButton>(source)] {
                                          if (UiDataStorageNodeButton* live = pressed.Get())
                                              live->OnPressed();
                                      });
            buttonEnabledMap.emplace_back(
                *button, std::make_unique<UiPopulator::BooleanValue>(&source->pressEnabled, source,
                                                                     button->Interactable()));
        }

    std::vector<SceneObjectDisabler*> disablers;
    root.GetComponentsInChildren(disablers);
    // Disablers are matched by their own id, not by object name. The starting value is negated
    // because the entry says "enabled" and the component says "disabled".
    for (SceneObjectDisabler* disabler : disablers)
        if (auto* source = FindEntry(node.enableList, disabler->Id()))
            sceneObjectEnabledMap.emplace_back(
                *disabler, std::make_unique<UiPopulator::BooleanValue>(&source->enabledSelf, source,
                                                                       !disabler->Disabled()));
}

void UiPrefabController::Refresh() {
    UiDataStorageNodePrefab* node = data.Get();
    if (!node)
        return;
    for (BoundText& bound : dataTextMap) {
        Engine::TextLabel* shown = bound.label.Get();
        const UiDataStorageNodeTextCommon* text = bound.source.Get();
        // Made again only when what it is made from changed, or when it changes by itself.
        if (!shown || !text || !text->Assigned() || !text->FormatChanged(bound.seen))
            continue;
        // Both strings live in the binding, so their storage can be reused from one refresh to the
        // next. The comparison below then spares the label a write when the result reads the same.
        bound.input = text->AssignedText();
        text->Format(bound.input, bound.formatted);
        if (bound.formatted != shown->Text())
            shown->SetText(bound.formatted);
    }
    for (KeyedText& keyed : localisedTextMap)
        if (Engine::TextLabel* shown = keyed.label.Get()) {
            // Formatted on each refresh, and always from the saved key: the label already shows
            // the translated text, which could not be looked up again.
            node->Format(keyed.key, keyed.formatted);
            if (keyed.formatted != shown->Text())
                shown->SetText(keyed.formatted);
        }
    if (Engine::Animator* animator = rootAnimator.Get()) {
        for (const auto& [name, value] : animatorProgressValueMap)
            animator->SetFloat(name, value->Value());
        for (const auto& [name, value] : animatorIndexValueMap)
            animator->SetInteger(name, value->Value());
        for (const auto& [name, value] : animatorCountValueMap)
            animator->SetInteger(name, value->Value());
        for (const auto& [name, value] : animatorEnableValueMap)
            animator->SetBool(name, value->Value());
    }
    const auto deltaTime = static_cast<float>(Engine::Application::Current().GetTime().deltaTime);
    // The easing starts from the fill the image shows now, so no other state is kept and a fill
    // changed elsewhere becomes the new starting point. With a `deltaTime` of 0 the power is 1 and
    // an eased fill stands still.
    for (const auto& [image, value] : progressValueMap)
        if (TorvaneImage* fill = image.Get())
            fill->SetFillAmount(progress ? progress->Evaluate(fill->FillAmount(), value->Value(), deltaTime)
                                         : value->Value());
    for (const auto& [button, value] : buttonEnabledMap)
        if (Engine::Button* shown = button.Get())
            shown->SetInteractable(value->Value());
    for (const auto& [disabler, value] : sceneObjectEnabledMap) {
        SceneObjectDisabler* live = disabler.Get();
        if (!live)
            continue;
        // The map holds at most one handle per disabler, so it acts on changes alone. The first
        // false value calls `Disable` and stores the handle, further false values do nothing, and
        // the next true value disposes it.
        const auto held = sceneObjectDisablerMap.find(live);
        if (!value->Value() && held == sceneObjectDisablerMap.end()) {
            sceneObjectDisablerMap.emplace(live, live->Disable());
        } else if (value->Value() && held != sceneObjectDisablerMap.end()) {
            // This copy keeps the handle alive once the map's own is erased; `held` is invalid
            // from then on.
            const std::shared_ptr<SceneObjectDisabler::HidingHandle> handle = held->second;
            sceneObjectDisablerMap.erase(held); // out of the map first: a handle is disposed once
            handle->Dispose();
        }
    }
    for (const auto& [image, source] : dataImageMap) {
        Engine::UiImage* shown = image.Get();
        const UiDataStorageNodeImage* picture = source.Get();
        if (!shown || !picture || !picture->sprite.Assigned())
            continue;
        // Compared by name, so the sprite is set again only when the name differs or the image has
        // none. An unassigned sprite leaves the picture as the template made it.
        const Engine::Sprite* current = shown->GetSprite();
        if (!current || current->name != picture->sprite.Value())
            shown->SetSprite(std::string_view(picture->sprite.Value()));
    }
}

void UiPrefabController::ShutdownInstance(UiDataStorageNodePrefab& node) {
    node.OnInstanceRemoved(instance.Get());
}

} // namespace Torvane::Ui
