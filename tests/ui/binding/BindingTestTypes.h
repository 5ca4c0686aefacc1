#pragma once

#include "core/scenes/SceneInitialiser.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeList.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/binding/populators/UiPopulator.h"

#include <functional>
#include <string>
#include <vector>

namespace BindingTest {

/// The game's part of a UI manager: a sound player that writes down what it plays.
class TestUiManager final : public Torvane::Ui::UiManager, public Torvane::Ui::IUiSoundPlayer {
    VANTREL_TYPE(TestUiManager, Torvane::Ui::UiManager)
public:
    [[nodiscard]] Torvane::Ui::IUiSoundPlayer* SoundManager() const override {
        return withSounds ? const_cast<TestUiManager*>(this) : nullptr;
    }
    void PlayButtonSound(Torvane::Ui::ButtonSound sound, float volume) override {
        played.push_back(static_cast<int>(sound) * 10 + static_cast<int>(volume));
    }
    bool withSounds = false;
    std::vector<int> played; // sound * 10 + volume
};

/// A scene initialiser with the UI manager and what it needs.
class BindingInitialiser final : public Torvane::Hierarchy::SceneInitialiser {
    VANTREL_TYPE(BindingInitialiser, Torvane::Hierarchy::SceneInitialiser)
public:
    [[nodiscard]] Torvane::BaseManager* GetSaveGameManager() const override { return nullptr; }
    [[nodiscard]] TestUiManager* Ui() const { return GetManager<TestUiManager>(); }

protected:
    void OnInitialise() override;
};

/// A node with one value of each common kind and a reference to another node.
class ValuesNode final : public Torvane::Ui::UiDataStorageNode {
    VANTREL_TYPE(ValuesNode, Torvane::Ui::UiDataStorageNode)
public:
    BooleanValue flag;
    IntegerValue count;
    FloatValue ratio;
    StringValue label;
    ColourValue colour;
    LocalisationValue title;
    Engine::Ref<Torvane::Ui::UiDataStorageNode> partner;

private:
    static void Describe(Engine::TypeBuilder<ValuesNode>& type);
};

/// A node that writes its lifecycle into a journal.
class JournalNode final : public Torvane::Ui::UiDataStorageNode {
    VANTREL_TYPE(JournalNode, Torvane::Ui::UiDataStorageNode)
public:
    void OnInitialise(Torvane::Ui::UiDataStorageNode* original) override;
    void OnShutdown() override;
    void OnAddNode(Torvane::Ui::ReferenceMap& referenceMap) override;
    void OnRemoveNode() override;

    static std::vector<std::string>& Journal();

private:
    void Note(const std::string& hook) const;
};

/// The panel data of the test panels: its fields name nodes of the same names.
class TestPanelData final : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(TestPanelData, Torvane::Ui::UiDataStorageNodePanel)
public:
    Engine::Ref<Torvane::Ui::UiDataStorageNodeText> title;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeButton> buy;
    Engine::Ref<Torvane::Ui::UiDataStorageNodeList> rows;
    int spare = 0;

private:
    static void Describe(Engine::TypeBuilder<TestPanelData>& type);
};

/// A populator of a `ValuesNode` that counts its steps; it observes when `observe` is set.
class CountingPopulator final : public Torvane::Ui::UiPopulator {
    VANTREL_TYPE(CountingPopulator, Torvane::Ui::UiPopulator)
public:
    [[nodiscard]] bool UseObservers() const override { return observe; }
    [[nodiscard]] Torvane::Ui::UiDataStorageNode* Node() const override { return values.Get(); }
    void Register(Torvane::Ui::UiDataStorageNode& node) override { RegisterNode(values, node); }
    void Refresh() override;
    void OnAnimate() override { steps.push_back("animate"); }

    Engine::Ref<ValuesNode> values;
    bool observe = false;
    bool failSetup = false;
    int shownCount = -1;
    std::vector<std::string> steps;
    std::unique_ptr<IntegerValue> countValue;
    std::function<void()> onRefresh;

protected:
    bool Setup() override;
    void RegisterObservers() override { RegisterForObservation(*countValue); }
    void UnregisterObservers() override { UnregisterForObservation(*countValue); }

private:
    static void Describe(Engine::TypeBuilder<CountingPopulator>& type);
};

/// A panel whose delayed actions a test can start.
class TestPanel final : public Torvane::Ui::UiManager::Panel {
public:
    using Panel::DelayedAction;
    using Panel::DelayedActionBlocked;
    using Panel::Panel;
};

/// Hears notifications for a test.
class Listener final : public Torvane::INotificationListener {};

} // namespace BindingTest
