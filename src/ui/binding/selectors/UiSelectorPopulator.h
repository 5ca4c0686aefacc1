#pragma once

#include "engine/ui/core/RectTransform.h"
#include "ui/binding/populators/UiPopulator.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Torvane::Ui {

/// The base of populators that show a selector's state: they poll the state's name once per frame
/// and match it, exactly, against the names of their authored entries.
class UiSelectorPopulator : public UiPopulator {
    VANTREL_TYPE(UiSelectorPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return selectorData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(selectorData, node); }
    [[nodiscard]] UiDataStorageNodeSelector* Selector() const { return selectorData.Get(); }
    /// Forgets the objects and components, which are about to be destroyed with a trimmed part of
    /// an object template.
    virtual void Dereference(const std::vector<Engine::SceneObject*>& objects,
                             const std::vector<Engine::Component*>& components) {
        (void)objects;
        (void)components;
    }
    /// The names its looks are authored for that are no state of its selector, so that those looks
    /// never show: a mistake of the content, which nothing in the game reports. None while the
    /// selector takes any name (it lists no states) or there is no selector.
    [[nodiscard]] std::vector<std::string> UnknownStates() const;

protected:
    bool Setup() override { return static_cast<bool>(selectorData); }
    /// The state names its looks are authored for, one flag each; none for a kind without entries.
    [[nodiscard]] virtual std::vector<std::string> EntryStates() const { return {}; }
    /// Whether a look authored for `entry` shows in `state`: the names are equal.
    [[nodiscard]] virtual bool NamesState(const std::string& entry, const std::string& state) const {
        return entry == state;
    }
    /// The names of `entries`, an entry for several flags ("Open,Locked") giving each of them.
    template <typename TEntry>
    static std::vector<std::string> StatesOf(const std::vector<TEntry>& entries) {
        std::vector<std::string> names;
        for (const TEntry& entry : entries)
            SplitFlags(entry.state, names);
        return names;
    }
    static void SplitFlags(const std::string& names, std::vector<std::string>& into);
    /// The selector's state; empty when the node is gone.
    [[nodiscard]] const std::string& StateString() const;

    static void Describe(Engine::TypeBuilder<UiSelectorPopulator>& type);

    Engine::Ref<UiDataStorageNodeSelector> selectorData;
};

/// Activates the objects listed under the current state and deactivates those listed under the
/// others. A state of several names separated by commas (a set of flags) chooses every entry it
/// names; an object listed under several entries is active while any of them is chosen.
class UiSelectorPopulatorEnable : public UiSelectorPopulator {
    VANTREL_TYPE(UiSelectorPopulatorEnable, UiSelectorPopulator)
public:
    struct Entry {
        std::string state;
        std::vector<Engine::Ref<Engine::SceneObject>> enableList;
        static void Describe(Engine::RecordBuilder<Entry>& record);
    };

    void Refresh() override;
    void Dereference(const std::vector<Engine::SceneObject*>& objects,
                     const std::vector<Engine::Component*>& components) override;
    [[nodiscard]] const std::vector<Entry>& StateList() const { return stateList; }

private:
    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorEnable>& type);
    [[nodiscard]] std::vector<std::string> EntryStates() const override { return StatesOf(stateList); }
    [[nodiscard]] bool Chosen(const Engine::SceneObject& object, const std::string& state) const;

    std::vector<Entry> stateList;
    bool invert = false;
    std::optional<std::string> previousState;
};

/// Slides panels: the current state's panel comes in from `offset` to where it was laid out while
/// the previous one leaves towards the opposite side (the same side with `reverse`), over
/// `duration` seconds of UI time. It reports the start and the completion of each state's
/// presentation to the selector. A change of state during a slide is taken up when it has ended.
class UiSelectorPopulatorSlide : public UiSelectorPopulator {
    VANTREL_TYPE(UiSelectorPopulatorSlide, UiSelectorPopulator)
public:
    struct Entry {
        std::string state;
        Engine::Ref<Engine::RectTransform> transform;
        static void Describe(Engine::RecordBuilder<Entry>& record);
    };

    void Refresh() override;
    void Dereference(const std::vector<Engine::SceneObject*>& objects,
                     const std::vector<Engine::Component*>& components) override;

protected:
    bool Setup() override;

private:
    /// Runtime record of one entry: where it was laid out.
    struct Panel {
        std::string state;
        Engine::Ref<Engine::RectTransform> transform;
        glm::vec3 origin{0};
    };

    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorSlide>& type);
    [[nodiscard]] std::vector<std::string> EntryStates() const override { return StatesOf(stateList); }
    Panel* Find(const std::string& state);
    void SetPanelActive(Panel& panel, bool active);
    void Place(Panel& panel, float fraction, float sign);
    [[nodiscard]] static bool Same(const Panel* a, const Panel* b);

    std::vector<Entry> stateList;
    glm::vec3 offset{0, -1920, 0};
    float duration = 0.25f; // seconds
    bool reverse = false;
    std::vector<Panel> panels;
    Panel* previous = nullptr;
    Panel* current = nullptr;
    float timer = 0;
};

} // namespace Torvane::Ui
