/*
 * Checks the rule that decides which children of a selector are visible, first as a plain function
 * of two strings and then in a loaded panel. In the panel a boolean selector node changes state,
 * the next frame shows the children whose names match, and the node reports the state as complete.
 * The static check needs no engine, so it runs without the fixture.
 */
#include "ui/binding/BindingFixture.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"
#include "ui/binding/selectors/UiSelectorPopulatorChildren.h"

namespace BindingTest {

using Torvane::Ui::UiSelectorPopulatorChildren;

// Either side may be a list: the look separates its names with a bar, the state its flags with a
// bar or a comma, and one match is enough. The star matches every state, even None, but a look
// called None does not match an empty state.
TEST(ChildSelector, ALookShowsForEveryStateOrFlagItsNameLists) {
    const struct {
        const char* look;
        const char* state;
        bool shown;
    } cases[] = {
        {"Settings", "Settings", true},
        {"settings", "Settings", true}, // case aside
        {"Welcome|BasicWelcome", "BasicWelcome", true},
        {"Welcome|BasicWelcome", "BasicConfirm", false},
        {"Banners", "Manager|Banners", true}, // a flag of a flag selector
        {"Banners", "Manager,Banners", true},
        {"*", "None", true},
        {"None", "", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(UiSelectorPopulatorChildren::Shows(each.look, each.state), each.shown)
            << each.look << " in " << each.state;
}

TEST_F(BindingFixture, TheChildrenOfTheCurrentStateShowAndTheSelectorHearsThatTheStateIsComplete) {
    // The names are quoted because YAML may read a bare On or Off as a boolean and takes a bare
    // star as the start of an alias.
    Write("panels/modes.yaml", "nodes:\n"
                               "  Mode: UiDataStorageNodeSelectorToggle\n"
                               "objects:\n"
                               "  - name: Looks\n"
                               "    components:\n"
                               "      RectTransform: {}\n"
                               "      UiSelectorPopulatorChildren: { selectorData: Mode }\n"
                               "    children:\n"
                               "      - { name: \"On\", components: { RectTransform: {} } }\n"
                               "      - { name: \"Off\", components: { RectTransform: {} } }\n"
                               "      - { name: \"*\", components: { RectTransform: {} } }\n");
    auto panel = LoadPanel(StartManager(), "uiscene_modes");
    auto* mode = panel->FindDataStorageNode<Torvane::Ui::UiDataStorageNodeSelectorToggle>("Mode");
    std::vector<std::string> completed;
    Engine::Lifetime lifetime;
    mode->stateCompleteAction.Subscribe(lifetime.Token(),
                                        [&](const std::string& state) { completed.push_back(state); });
    Engine::Transform& looks = *panel->Scene().RootSceneObjectList().front()->GetTransform().Find("Looks");
    // Reads the child's own active flag, which does not depend on whether its parents are active.
    const auto shown = [&](const char* name) { return looks.Find(name)->GetSceneObject().ActiveSelf(); };
    Frame();
    mode->SetCurrentBooleanState(false);
    Frame();
    EXPECT_FALSE(shown("On"));
    EXPECT_TRUE(shown("Off"));
    EXPECT_TRUE(shown("*"));
    mode->SetCurrentBooleanState(true);
    Frame();
    EXPECT_TRUE(shown("On"));
    EXPECT_FALSE(shown("Off"));
    // The boolean true is reported under the name "On", the same name that picks the child. Just
    // the last report is compared, as earlier states have been reported too.
    EXPECT_EQ(completed.back(), "On");
    const std::size_t reports = completed.size();
    Frame();
    EXPECT_EQ(completed.size(), reports) << "an unchanged state is not reported again";
}

} // namespace BindingTest
