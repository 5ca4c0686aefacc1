#pragma once

#include "engine/ui/core/RectTransform.h"
#include "ui/binding/objects/UiDataStorageNodePrefab.h"
#include "ui/binding/objects/UiPrefabController.h"
#include "ui/binding/selectors/UiSelectorPopulator.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class UiImage;
class UiParticles;
} // namespace Engine

namespace Torvane::Ui {

class ScrollViewSelector;
class TorvaneImage;
class UiDataStorageNodeImage;

/// A bindable value written in an entry of a populator's list: left out, a constant, or `$Name` for
/// a shared value node. Entries are plain records, so the populator makes the live value at set-up.
template <typename T, typename TShared>
struct EntryValue {
    std::optional<T> constant;
    Engine::Ref<TShared> reference;

    [[nodiscard]] bool Authored() const { return constant.has_value() || static_cast<bool>(reference); }
    /// A live value with this authored part.
    [[nodiscard]] std::unique_ptr<ValueOf<T, TShared>> Make() const {
        auto made = std::make_unique<ValueOf<T, TShared>>();
        if (constant)
            made->SetConstant(*constant);
        made->referenceValue = reference;
        return made;
    }
};

template <typename T, typename TShared>
void ReadValue(EntryValue<T, TShared>& value, const Engine::Content::Node& node,
               Engine::ReadContext& context) {
    ValueOf<T, TShared> read;
    ReadValue(read, node, context);
    value.constant = read.ConstantValueSet() ? std::optional<T>(read.ConstantValue()) : std::nullopt;
    value.reference = read.referenceValue;
}

template <typename T, typename TShared>
void CopyValue(EntryValue<T, TShared>& target, const EntryValue<T, TShared>& source,
               const Engine::CopyContext& context) {
    target.constant = source.constant;
    Engine::CopyValue(target.reference, source.reference, context);
}

/// The picture that an image selector writes to: a framework image or an engine one.
class SelectorGraphic {
public:
    SelectorGraphic() = default;
    explicit SelectorGraphic(TorvaneImage* framework) : torvane(framework) {}
    explicit SelectorGraphic(Engine::UiImage* plain) : image(plain) {}

    [[nodiscard]] explicit operator bool() const { return torvane || image; }
    [[nodiscard]] std::string Sprite() const;
    void SetSprite(const std::string& name) const;
    [[nodiscard]] Engine::Colour Colour() const;
    void SetColour(Engine::Colour colour) const;

private:
    TorvaneImage* torvane = nullptr;
    Engine::UiImage* image = nullptr;
};

/// What the image selectors show: for each entry the sprite and colour of its image node, and the
/// picture's own look at set-up for a state without an entry or an entry without a node.
class SelectorImageLooks {
public:
    /// Keeps the picture's look and makes the values of each entry's node (`imageData`).
    template <typename TEntry>
    void Capture(const SelectorGraphic& graphic, const std::vector<TEntry>& entries);
    /// Shows entry `at`'s look, or the look at set-up when there is no entry.
    void Show(const SelectorGraphic& graphic, std::optional<std::size_t> at) const;

private:
    std::string defaultSprite;
    Engine::Colour defaultColour;
    // One of each per entry; none for an entry without a node.
    std::vector<std::unique_ptr<UiPopulator::StringValue>> spriteValues;
    std::vector<std::unique_ptr<UiPopulator::ColourValue>> colourValues;
};

/// Shows the sprite and colour of the current state's image node (`stateList: [{ state: Open,
/// imageData: OpenImage }]`) on its framework image, or else its engine image, every frame; with no
/// entry for the state, or an entry without a node, the sprite and colour the image had at set-up.
class UiSelectorPopulatorImage : public UiSelectorPopulator {
    VANTREL_TYPE(UiSelectorPopulatorImage, UiSelectorPopulator)
public:
    struct Entry {
        std::string state;
        Engine::Ref<UiDataStorageNodeImage> imageData;
        static void Describe(Engine::RecordBuilder<Entry>& record);
    };

    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorImage>& type);
    [[nodiscard]] std::vector<std::string> EntryStates() const override { return StatesOf(stateList); }
    [[nodiscard]] SelectorGraphic Graphic() const;

    Engine::Ref<Engine::UiImage> image;
    Engine::Ref<TorvaneImage> torvaneImage;
    int editorStateIndex = 0; // the entry that authoring tools preview
    std::vector<Entry> stateList;
    SelectorImageLooks looks;
};

/// Shows the colour of the current state's entry (`{ state: Warning, colourData: "#E04040" }`, or
/// `$Name` for a shared colour) on its engine image, or else its framework image, every frame; the
/// colour the image had at set-up for a state with no entry or an entry without a colour.
class UiSelectorPopulatorImageColour : public UiSelectorPopulator {
    VANTREL_TYPE(UiSelectorPopulatorImageColour, UiSelectorPopulator)
public:
    struct Entry {
        std::string state;
        EntryValue<Engine::Colour, UiDataStorageNodeColourValue> colourData;
        static void Describe(Engine::RecordBuilder<Entry>& record);
    };

    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorImageColour>& type);
    [[nodiscard]] std::vector<std::string> EntryStates() const override { return StatesOf(stateList); }
    [[nodiscard]] SelectorGraphic Graphic() const;
    void MakeValues();

    Engine::Ref<Engine::UiImage> image;
    Engine::Ref<TorvaneImage> torvaneImage;
    std::vector<Entry> stateList;
    Engine::Colour defaultColour;
    std::vector<std::unique_ptr<UiDataStorageNode::ColourValue>> colours; // one per entry, or none
    std::vector<std::unique_ptr<ColourValue>> colourValues;
};

/// Picks its image's look by the place of `phaseTransform` (its own rectangle unless another is
/// named) among its siblings: the entry at that index, counted round the list, so that the rows of
/// a list take turns. It has no node. An empty list leaves the image as authored.
class UiPhasePopulatorImage : public UiPopulator {
    VANTREL_TYPE(UiPhasePopulatorImage, UiPopulator)
public:
    struct Entry {
        Engine::Ref<UiDataStorageNodeImage> imageData;
        static void Describe(Engine::RecordBuilder<Entry>& record);
    };

    [[nodiscard]] UiDataStorageNode* Node() const override { return nullptr; }
    /// It binds no node, so a cell has nothing to give it.
    void Register(UiDataStorageNode& node) override { (void)node; }
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiPhasePopulatorImage>& type);
    [[nodiscard]] SelectorGraphic Graphic() const;

    Engine::Ref<Engine::RectTransform> phaseTransform;
    Engine::Ref<Engine::UiImage> image;
    Engine::Ref<TorvaneImage> torvaneImage;
    std::vector<Entry> stateList;
    SelectorImageLooks looks;
};

/// Fades a canvas group to the alpha of the current state's entry (`{ state: Hidden, alphaData: 0 }`),
/// or to the alpha it had at set-up, linearly over `duration` seconds of UI time from wherever the
/// alpha stands; a new target in mid-fade starts a new fade of the same length. Each fade reports
/// its start and end to the selector. With `disableRaycastAtZero` the group takes presses only
/// while it can be seen.
class UiSelectorPopulatorAlpha : public UiSelectorPopulator {
    VANTREL_TYPE(UiSelectorPopulatorAlpha, UiSelectorPopulator)
public:
    struct Entry {
        std::string state;
        EntryValue<float, UiDataStorageNodeFloatValue> alphaData;
        static void Describe(Engine::RecordBuilder<Entry>& record);
    };

    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorAlpha>& type);
    [[nodiscard]] std::vector<std::string> EntryStates() const override { return StatesOf(stateList); }
    void MakeValues();
    /// The alpha that `state` asks for.
    [[nodiscard]] float AlphaFor(const std::string& state) const;
    void Write(Engine::CanvasGroup& group, float alpha) const;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float duration = 0.25f; // seconds
    bool disableRaycastAtZero = false;
    std::vector<Entry> stateList;
    float defaultAlpha = 1;
    float targetAlpha = 1;
    float rate = 0;                                                     // alpha a second
    std::vector<std::unique_ptr<UiDataStorageNode::FloatValue>> alphas; // one per entry, or none
    std::vector<std::unique_ptr<FloatValue>> alphaValues;
};

/// Scrolls a scroll view to the locator named by the current state, once the view is ready; every
/// setting of the state, even to the same one, scrolls there again.
class UiSelectorPopulatorScrollView : public UiSelectorPopulator {
    VANTREL_TYPE(UiSelectorPopulatorScrollView, UiSelectorPopulator)
public:
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;
    void Shutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorScrollView>& type);
    void Subscribe();
    void Unsubscribe();

    Engine::Ref<ScrollViewSelector> scrollViewSelector;
    std::optional<std::string> previousState;
    Engine::Ref<UiDataStorageNodeSelector> subscribed;
    Engine::SubscriptionId subscription = 0;
};

/// Shows a copy of the template of the current state's prefab node, under that node's `parent`
/// (its own rectangle unless the node gives one), bound to the node by names. A state with another
/// template replaces the copy in the same frame; states with the same template keep it; a state
/// with no entry removes it.
class UiSelectorPopulatorPrefab : public UiSelectorPopulator {
    VANTREL_TYPE(UiSelectorPopulatorPrefab, UiSelectorPopulator)
public:
    struct Entry {
        std::string state;
        Engine::Ref<UiDataStorageNodePrefab> prefabData;
        UiPrefabController::Progress progress;
        static void Describe(Engine::RecordBuilder<Entry>& record);
    };

    void Refresh() override;
    [[nodiscard]] Engine::SceneObject* Instance() const { return prefabInstance.Get(); }

protected:
    bool Setup() override;
    void Shutdown() override;

private:
    /// The values made at set-up for one entry with a node.
    struct Built {
        std::unique_ptr<ElementValue<Engine::Ref<Engine::SceneObject>>> prefab;
        std::unique_ptr<RectTransformChildValue> parent;
    };
    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorPrefab>& type);
    [[nodiscard]] std::vector<std::string> EntryStates() const override { return StatesOf(stateList); }
    void DestroyInstance();

    std::vector<Entry> stateList;
    std::vector<Built> built;                         // one per entry
    Engine::Ref<Engine::SceneObject> prefabReference; // the template shown
    Engine::Ref<Engine::SceneObject> prefabInstance;
    Engine::Ref<UiDataStorageNodePrefab> instanceData; // the node the copy was bound to
    std::unique_ptr<UiPrefabController> prefabController;
};

/// Plays the particle systems of the current state's entry (`{ state: Won, activateParticleSystemList:
/// [Confetti] }`) and stops those of the other entries, when the state changes; a system's play and
/// stop take the systems below it along.
class UiParticleSelectorActivatePopulator : public UiSelectorPopulator {
    VANTREL_TYPE(UiParticleSelectorActivatePopulator, UiSelectorPopulator)
public:
    struct Entry {
        std::string state;
        std::vector<Engine::Ref<Engine::UiParticles>> activateParticleSystemList;
        static void Describe(Engine::RecordBuilder<Entry>& record);
    };

    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiParticleSelectorActivatePopulator>& type);
    [[nodiscard]] std::vector<std::string> EntryStates() const override { return StatesOf(stateList); }
    /// The entry's systems and those below them.
    [[nodiscard]] static std::vector<Engine::UiParticles*> Systems(const Entry& entry);

    std::vector<Entry> stateList;
    std::optional<std::string> previousState;
};

} // namespace Torvane::Ui
