// Every panel of the game's content opens, with every class of the game linked, and nothing on it
// fails without a word: in the game a populator that cannot set itself up switches itself off, and
// a look authored for a state its selector does not have simply never shows.

#include "engine/content/Resources.h"
#include "ui/binding/BindingFixture.h"
#include "ui/binding/selectors/UiSelectorPopulator.h"

namespace BindingTest {

namespace {

using Torvane::Ui::UiPopulator;
using Torvane::Ui::UiSelectorPopulator;

std::string PathOf(const Engine::SceneObject& object) {
    const Engine::Transform* parent = object.GetTransform().Parent();
    return parent ? PathOf(parent->GetSceneObject()) + "/" + object.Name() : object.Name();
}

/// Opens panels and lists their silent faults.
class PanelChecks : public BindingFixture {
protected:
    /// What on the panel never works, a line each: populators, shown or hidden, that cannot set
    /// themselves up, and looks authored for a state that their selector does not have.
    Strings FaultsOf(const std::string& panelName) {
        if (!manager)
            manager = &StartManager();
        std::shared_ptr<TestPanel> panel =
            LoadPanel<TestPanel>(*manager, Torvane::Ui::UiManager::PanelSceneName(panelName));
        if (!panel)
            return {panelName + " does not open"};
        Frames(2);
        std::vector<UiPopulator*> populators;
        for (Engine::SceneObject* root : panel->Scene().RootSceneObjectList())
            root->GetComponentsInChildren(populators, true);
        StartHidden(populators);
        Strings faults;
        for (const UiPopulator* populator : populators) {
            const std::string where = populator->Type().Name() + " of " + PathOf(populator->GetSceneObject());
            if (!populator->WasSetup())
                faults.push_back(where + " could not set itself up");
            if (const auto* selector = dynamic_cast<const UiSelectorPopulator*>(populator))
                for (const std::string& state : selector->UnknownStates())
                    faults.push_back(where + " has a look for \"" + state + "\", which " +
                                     selector->Selector()->Identifier() + " never is");
        }
        panel->Close();
        Frame();
        return faults;
    }

    /// Shows the objects of the populators that have not started, until none more starts: a
    /// selector that starts hides its looks again, and a look may hold further populators.
    void StartHidden(const std::vector<UiPopulator*>& populators) {
        for (int round = 0; round < 10; ++round) {
            bool shown = false;
            for (UiPopulator* populator : populators)
                if (!populator->WasSetup() && !populator->GetSceneObject().ActiveInHierarchy()) {
                    for (Engine::Transform* at = &populator->GetTransform(); at; at = at->Parent())
                        at->GetSceneObject().SetActive(true);
                    shown = true;
                }
            if (!shown)
                return;
            Frame();
        }
    }

    TestUiManager* manager = nullptr;
};

class PanelContent : public PanelChecks {
protected:
    PanelContent() { app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content"); }
};

using PanelFaults = PanelChecks;

} // namespace

TEST_F(PanelContent, EveryPanelOpensAndEveryPopulatorOnItWorks) {
    int panels = 0;
    for (const Engine::Content::Resource* file : app.GetResources().Index().List("panels")) {
        for (const std::string& fault : FaultsOf(file->name.substr(file->name.rfind('/') + 1)))
            ADD_FAILURE() << file->name << ": the " << fault;
        ++panels;
    }
    EXPECT_GT(panels, 0);
}

// A hidden populator that cannot set itself up, below a selector that hides it again as it starts,
// and looks for states that a toggle and a children selector do not have, among good ones.
TEST_F(PanelFaults, HiddenPopulatorsThatCannotSetUpAndLooksForUnknownStatesAreReported) {
    Write("panels/faulty.yaml", R"(nodes:
  Shown: { class: UiDataStorageNodeSelectorToggle, state: Off }
  Mode: { class: UiDataStorageNodeSelectorToggle, state: On }
  Title: UiDataStorageNodeText
objects:
  - name: Switch
    components:
      UiSelectorPopulatorEnable: { selectorData: Shown, stateList: [{ state: On, enableList: [Look] }, { state: "On,Of", enableList: [Look] }] }
    children:
      - name: Look
        active: false
        children:
          - name: Broken
            components:
              UiTextPopulator: { textData: Title }
          - name: Sound
            components:
              TextLabel: { text: "" }
              UiTextPopulator: { textData: Title }
  - name: Pages
    components:
      UiSelectorPopulatorChildren: { selectorData: Mode }
    children:
      - name: "on|off"
      - name: "*"
      - name: "Of|Onn"
)");
    EXPECT_EQ(
        FaultsOf("faulty"),
        (Strings{"UiSelectorPopulatorEnable of faulty/Switch has a look for \"Of\", which Shown never is",
                 "UiTextPopulator of faulty/Switch/Look/Broken could not set itself up",
                 "UiSelectorPopulatorChildren of faulty/Pages has a look for \"of\", which Mode never is",
                 "UiSelectorPopulatorChildren of faulty/Pages has a look for \"onn\", which Mode never is"}));
}

} // namespace BindingTest
