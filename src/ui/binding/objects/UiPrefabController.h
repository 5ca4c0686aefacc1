#pragma once

#include "core/execution/EngineBehaviour.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "ui/binding/objects/UiDataStorageNodePrefab.h"
#include "ui/binding/populators/UiPopulator.h"
#include "ui/widgets/buttons/SceneObjectDisabler.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Animator;
class Button;
class TextLabel;
class UiImage;
} // namespace Engine

namespace Torvane::Ui {

class TorvaneImage;
class UiManager;

/// The base of the game's own scripts on an object template: it is handed the template's node
/// once the copy is bound.
class UiPrefabInstance : public EngineBehaviour {
    VANTREL_TYPE(UiPrefabInstance, EngineBehaviour)
public:
    /// Stores the node, then runs `OnInitialise`.
    void Initialise(UiDataStorageNodePrefab& node);
    /// Looks up what the script needs once its node is known.
    virtual void OnInitialise() {}
    [[nodiscard]] UiDataStorageNodePrefab* Data() const { return data.Get(); }
    [[nodiscard]] UiManager* Manager() const;
    [[nodiscard]] double RealEpochSeconds() const;
    /// The node's `Format` of `text`; the text as it is without a node.
    [[nodiscard]] std::string Format(const std::string& text) const;

private:
    Engine::Ref<UiDataStorageNodePrefab> data;
};

/// Turns the animation events of a template's clips into events: an event whose text names a
/// signal ("Onscreen" or "Offscreen", in any case) raises `OnEvent`, and every event raises
/// `OnAnimationEvent`.
class UiPrefabEventHandler : public Engine::Component, public Engine::AnimationEventReceiver {
    VANTREL_TYPE(UiPrefabEventHandler, Engine::Component)
public:
    void Trigger(const Engine::AnimationEvent& event);
    void OnAnimationEvent(const Engine::AnimationEvent& event) override { Trigger(event); }

    Engine::Event<UiPrefabEvent> OnEvent;
    Engine::Event<const Engine::AnimationEvent&> OnAnimationEventRaised;
};

/// Binds a live copy of an object template to its node by names: once, when the copy is made, it
/// pairs the copy's texts, images, buttons, disablers, fill images and animator parameters with the
/// node's entries; on every refresh it pushes the entries' values into them. Only objects active at
/// set-up are bound, and what the copy showed then is what an unassigned value shows.
class UiPrefabController {
public:
    /// Eases fill images towards their values: `smoothing` is the share of the distance left after
    /// a second, in the directions chosen.
    struct Progress {
        enum class SmoothingDirection { Both = 0, Positive = 1, Negative = 2 };
        bool inverted = false;
        float smoothing = 0;
        SmoothingDirection smoothingDirection = SmoothingDirection::Both;

        /// The fill to show this frame, `deltaTime` seconds of scaled time after the last.
        [[nodiscard]] float Evaluate(float currentProgress, float targetProgress, float deltaTime) const;
        static void Describe(Engine::RecordBuilder<Progress>& record);
    };

    UiPrefabController() = default;
    UiPrefabController(const UiPrefabController&) = delete;
    UiPrefabController& operator=(const UiPrefabController&) = delete;

    /// Binds a freshly made copy whose root is `instance`.
    void SetupInstance(UiDataStorageNodePrefab& node, Engine::SceneObject& instance,
                       const Progress* evaluator);
    /// Pushes the bound values into the copy; only while the copy lives.
    void Refresh();
    /// Raises the node's `InstanceWasRemoved` with the bound instance component.
    void ShutdownInstance(UiDataStorageNodePrefab& node);
    [[nodiscard]] UiPrefabInstance* Instance() const { return instance.Get(); }

    /// Whether `parameterName` is `prefix` + "_" + an id, and the id.
    static bool GetParameterId(const std::string& parameterName, const std::string& prefix, std::string& id);

    Engine::Event<const Engine::AnimationEvent&> OnAnimationEvent;
    Engine::Event<UiPrefabEvent> OnEvent;

private:
    template <typename T>
    using Element = std::unique_ptr<UiPopulator::ElementValue<T>>;
    /// A label fed by a text node, with what its text was made from and room for the next one.
    struct BoundText {
        Engine::Ref<Engine::TextLabel> label;
        Engine::Ref<UiDataStorageNodeTextCommon> source;
        SeenText seen;
        std::string input;
        std::string formatted;
    };
    /// A label written with a localisation key, which the node translates and fills in.
    struct KeyedText {
        Engine::Ref<Engine::TextLabel> label;
        std::string key;
        std::string formatted;
    };
    void Clear();

    Engine::Ref<UiDataStorageNodePrefab> data;
    Engine::Ref<Engine::Animator> rootAnimator;
    const Progress* progress = nullptr;
    Engine::Ref<UiPrefabInstance> instance;
    Engine::Ref<UiPrefabEventHandler> eventHandler;
    std::vector<BoundText> dataTextMap;
    std::vector<KeyedText> localisedTextMap;
    std::vector<std::pair<Engine::Ref<Engine::Button>, Element<bool>>> buttonEnabledMap;
    std::vector<std::pair<Engine::Ref<SceneObjectDisabler>, Element<bool>>> sceneObjectEnabledMap;
    std::map<const SceneObjectDisabler*, std::shared_ptr<SceneObjectDisabler::HidingHandle>>
        sceneObjectDisablerMap;
    std::vector<std::pair<std::string, Element<float>>> animatorProgressValueMap;
    std::vector<std::pair<std::string, Element<int>>> animatorIndexValueMap;
    std::vector<std::pair<std::string, Element<int>>> animatorCountValueMap;
    std::vector<std::pair<std::string, Element<bool>>> animatorEnableValueMap;
    std::vector<std::pair<Engine::Ref<TorvaneImage>, Element<float>>> progressValueMap;
    std::vector<std::pair<Engine::Ref<Engine::UiImage>, Engine::Ref<UiDataStorageNodeImage>>> dataImageMap;
    Engine::SubscriptionId eventSubscription = 0;
    Engine::SubscriptionId animationSubscription = 0;
};

} // namespace Torvane::Ui
