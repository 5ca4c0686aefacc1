#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/base/Event.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"

#include <string>
#include <utility>
#include <vector>

namespace Torvane::Ui {

class UiDataStorageNodeButton;
class UiDataStorageNodeCount;
class UiDataStorageNodeEnable;
class UiDataStorageNodeImage;
class UiDataStorageNodeProgress;
class UiDataStorageNodeSelectorIndex;
class UiDataStorageNodeTextCommon;
class UiPrefabInstance;

/// The on-screen and off-screen signals of a template's animations.
enum class UiPrefabEvent : std::int32_t { Onscreen = 0, Offscreen = 1 };

/// An object template that a screen shows a copy of, such as the content of a generic popup or a
/// reward card. The node names the template and where the copy goes, and feeds the copy by name:
/// each entry of the seven lists pairs an `id` (the name of an object, a disabler's id, or an
/// animator parameter "progress_id", "index_id", "count_id", "enable_id") with a node. Texts of
/// the copy are localised and get their placeholders from `substitutionList` (`Format`).
class UiDataStorageNodePrefab : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodePrefab, UiDataStorageNode)
public:
    template <typename TNode>
    struct Entry {
        std::string id;
        Engine::Ref<TNode> data;
        static void Describe(Engine::RecordBuilder<Entry>& record) {
            record.Field("id", &Entry::id).Field("data", &Entry::data);
        }
    };
    using Progress = Entry<UiDataStorageNodeProgress>;
    using Index = Entry<UiDataStorageNodeSelectorIndex>;
    using Count = Entry<UiDataStorageNodeCount>;
    using Button = Entry<UiDataStorageNodeButton>;
    using Enable = Entry<UiDataStorageNodeEnable>;
    using Text = Entry<UiDataStorageNodeTextCommon>;
    using Image = Entry<UiDataStorageNodeImage>;

    /// `text` translated when it is a localisation key, then with its placeholders filled. A result
    /// is kept, and used again while the language stays and every source it used still gives the
    /// same text; one with an unassigned source is made anew each time.
    [[nodiscard]] std::string Format(const std::string& text);
    /// The same written into `output`, reusing its storage, so that a kept result costs no new text.
    void Format(const std::string& text, std::string& output);

    void OnAnimationEvent(const Engine::AnimationEvent& event);
    void OnEvent(UiPrefabEvent event);
    void OnInstanceAdded(UiPrefabInstance* instance);
    void OnInstanceRemoved(UiPrefabInstance* instance);
    void OnPrefabChanged(const std::string& id);

    void OnInitialise(UiDataStorageNode* original) override;
    void OnShutdown() override;

    /// The template shown; none shows nothing.
    PrefabValue prefab;
    /// Where the copy goes: a rectangle transform, or its descendant of a name.
    RectTransformChildValue parent;
    /// Each one a text node or a shared string, localised-string or constant-string node.
    std::vector<Engine::Ref<UiDataStorageNode>> substitutionList;
    std::vector<Progress> progressList;
    std::vector<Index> indexList;
    std::vector<Count> countList;
    std::vector<Button> buttonList;
    std::vector<Enable> enableList;
    std::vector<Text> textList;
    std::vector<Image> imageList;

    Engine::Event<const std::string&> PrefabHasChanged;
    Engine::Event<const Engine::AnimationEvent&> AnimationEventHasTriggered;
    Engine::Event<UiPrefabEvent> EventHasTriggered;
    Engine::Event<UiPrefabInstance*> InstanceWasAdded;
    Engine::Event<UiPrefabInstance*> InstanceWasRemoved; // the instance may be none

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodePrefab>& type);
    /// A text as asked for, its result, and what the result was made from.
    struct CachedText {
        std::string text;
        const ILocalisationConverter* converter = nullptr;
        int language = 0;
        std::vector<std::pair<Engine::Ref<UiDataStorageNode>, SeenText>> sources; // and what each gave
        std::string result;
        bool complete = false; // every source it names had a text
    };
    /// Whether `cached` still holds; it keeps what its sources give now either way.
    [[nodiscard]] bool Current(CachedText& cached) const;
    void Make(CachedText& made);

    std::vector<CachedText> substitutionCache;
    std::string translated; // reused by each text made
    Engine::Ref<UiManager> languageSource;
    Engine::SubscriptionId languageSubscription = 0;
    int languageGeneration = 0; // changes of language since initialisation
};

/// A particle template that game code sets off, such as the sparkle of a collected reward: a
/// trigger is a pulse of `active`, set at once and unset at the end of the next frame, so that
/// every reader polling once a frame sees it, and its populators play the template's copy then.
/// Each trigger ends its own pulse.
class UiDataStorageNodeParticlePrefab : public UiDataStorageNodePrefab {
    VANTREL_TYPE(UiDataStorageNodeParticlePrefab, UiDataStorageNodePrefab)
public:
    void Trigger();

    BooleanValue active;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeParticlePrefab>& type);
};

} // namespace Torvane::Ui
