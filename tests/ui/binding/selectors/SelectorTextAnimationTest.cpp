/*
 * Plays a door's state through text, clip and animator populators in one panel, and checks the
 * completion callbacks of an enumeration selector without a panel. A test sets the state of the
 * Door selector, plays frames, and reads labels, the clip player, animator bools or the event list
 * that the fixture fills. Take empties that list, so a check sees only what came since the last
 * one. Animator endings are reported by hand through Finish. The list's rows stand apart from
 * Door: each copied row has a selector and a text of its own.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/graphics/TextLabel.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/nodes/UiDataStorageNodeList.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/binding/populators/UiListPopulator.h"
#include "ui/binding/selectors/UiDataStorageNodeSelectorAnimation.h"
#include "ui/binding/selectors/UiSelectorPopulatorAnimation.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// One bool per state name, which the animator populator sets while that state is among the current
// ones. Idle has no clip, so the tests report the endings themselves.
constexpr const char* Doors = R"(class: AnimatorController
parameters:
  - {name: Open, type: bool}
  - {name: Shut, type: bool}
  - {name: Locked, type: bool}
layers:
  - states:
      - name: Idle
)";

// A door's sign in words, its animation as clips and as animator states, and rows that carry a sign.
constexpr const char* DoorPanel = R"(nodes:
  Door: UiDataStorageNodeSelectorGeneric
  Heavy: { class: UiDataStorageNodeMeshTextFontValue, value: Black }
  OpenText: { class: UiDataStorageNodeText, text: "Come in", colour: "#FF0000", font: $Heavy }
  ShutText: { class: UiDataStorageNodeRawText, text: "Closed", prefix: "- " }
  Rows: { class: UiDataStorageNodeList, element: Row }
  Row:
    class: UiDataStorageNodeCell
    nodes:
      Label: { class: UiDataStorageNodeText, text: "Row" }
      Sign: { class: UiDataStorageNodeSelectorGeneric, referenceList: [Label] }
objects:
  - name: Words
    components:
      RectTransform: {}
      TextLabel: { text: "Unknown", colour: "#22304A", font: Bold }
      UiSelectorPopulatorRawText: { selectorData: Door, stateList: [{ state: Open, textData: OpenText }, { state: Shut, textData: ShutText }] }
  - name: Shout
    components:
      RectTransform: {}
      TorvaneMeshText: { text: "Unknown", colour: "#22304A", font: Bold }
      UiSelectorPopulatorMeshText: { selectorData: Door, mode: UpperCase, stateList: [{ state: Open, textData: OpenText }] }
  - name: Clips
    components:
      RectTransform: {}
      ClipPlayer: { playOnEnable: false }
      UiSelectorPopulatorAnimation: { selectorData: Door, animationObject: ., animateAtStartup: false, stateList: [{ state: Open, animation: Animation/Swing }, { state: Shut, animation: Animation/Swing }] }
  - name: States
    components:
      RectTransform: {}
      Animator: { controller: controllers/Doors }
      SelectorAnimator: { animator: . }
      UiSelectorPopulatorAnimator: { selectorData: Door, defaultAnimator: ., stateList: [{ state: Open, selectorAnimator: . }, { state: Shut, selectorAnimator: . }, { state: Locked, selectorAnimator: . }] }
  - name: List
    components:
      RectTransform: {}
      UiListPopulator: { listData: Rows, element: Row }
    children:
      - name: Row
        components:
          RectTransform: {}
          TextLabel: { text: "" }
          UiCellPopulator: { cellData: Row }
          UiSelectorPopulatorText: { selectorData: Sign, stateList: [{ state: On, textData: Label }] }
)";

class SelectorTextAnimation : public PanelFixture<> {
protected:
    SelectorTextAnimation() {
        folder.Write("controllers/Doors.yaml", Doors);
        // At the 60 frames a second played here the clip takes 15 frames, so the 30 played by the
        // tests are enough to end it.
        folder.Write("Animation/Swing.yaml", R"(class: AnimationClip
length: 0.25
loop: false
parts:
  .:
    scale: {0: 1, 0.25: 1.2}
)");
        folder.Write("panels/door.yaml", DoorPanel);
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_door");
        Frame();
        // Subscribed after the first frame, so what loading raises is not listed. In this list
        // started and complete are the actions of a state on display, change and ended the
        // selector's change events.
        Door().stateStartedAction.Subscribe(
            [this](const std::string& s) { events.push_back("started " + s); });
        Door().stateCompleteAction.Subscribe(
            [this](const std::string& s) { events.push_back("complete " + s); });
        Door().StateChangeHasStarted.Subscribe(
            [this](const std::string& s) { events.push_back("change " + s); });
        Door().StateChangeHasEnded.Subscribe(
            [this](const std::string& s) { events.push_back("ended " + s); });
    }
    UiDataStorageNodeSelectorGeneric& Door() const {
        return *panel->FindDataStorageNode<UiDataStorageNodeSelectorGeneric>("Door");
    }
    std::string TextOf(const std::string& path) const {
        return Find(path).GetComponent<Engine::TextLabel>()->Text();
    }
    Engine::Animator& States() const { return *Find("States").GetComponent<Engine::Animator>(); }
    // Reports the animation of one state as finished, which gives a test control over when and in
    // what order states end.
    void Finish(const std::string& state) { Find("States").GetComponent<SelectorAnimator>()->Trigger(state); }
    Strings Take() { return std::exchange(events, {}); }

    Strings events;
};

} // namespace

TEST_F(SelectorTextAnimation, TextsFollowTheStateFormattedByTheirNodeAndFallBackToTheAuthoredText) {
    // The entry's node gives the colour; only the framework's text takes its font as well.
    const Engine::Colour red{1, 0, 0, 1}, ink = *Engine::Colour::Parse("#22304A");
    struct Case {
        const char* state;
        const char* words;
        Engine::Colour wordsColour;
        const char* shout;
        Engine::Colour shoutColour;
        const char* shoutFont;
    };
    // Shut's node has a prefix but no colour, so the text changes and the ink stays. Shout has no
    // entry for Shut and shows its authored text, still upper-cased by its mode. A lower-case open
    // fits no entry, and the second Open shows that the fallback can be left again.
    for (const Case& each : {Case{"Open", "Come in", red, "COME IN", red, "Black"},
                             Case{"Shut", "- Closed", ink, "UNKNOWN", ink, "Bold"},
                             Case{"open", "Unknown", ink, "UNKNOWN", ink, "Bold"},
                             Case{"Open", "Come in", red, "COME IN", red, "Black"}}) {
        Door().SetCurrentStateString(each.state);
        Frame();
        const auto& words = *Find("Words").GetComponent<Engine::TextLabel>();
        const auto& shout = *Find("Shout").GetComponent<Engine::TextLabel>();
        EXPECT_EQ(words.Text(), each.words) << each.state;
        EXPECT_EQ(words.GetColour(), each.wordsColour) << each.state;
        EXPECT_EQ(words.FontName(), "Bold") << each.state;
        EXPECT_EQ(shout.Text(), each.shout) << each.state;
        EXPECT_EQ(shout.GetColour(), each.shoutColour) << each.state;
        EXPECT_EQ(shout.FontName(), each.shoutFont) << each.state;
    }
    // Letters beyond ASCII change case too, by Unicode's rules.
    panel->FindDataStorageNode<UiDataStorageNodeText>("OpenText")->text.SetValue("Tür zu, Straße");
    Frame();
    // The sharp s becomes two letters, so an upper-cased text can be longer than the one it came
    // from.
    EXPECT_EQ(TextOf("Shout"), "TÜR ZU, STRASSE");
}

// The Sign in the panel refers to the Label in the panel. Cloning a cell must turn such a
// reference to the clone's own node; otherwise both rows would show one and the same text.
TEST_F(SelectorTextAnimation, ACopiedRowShowsItsOwnTextNodeThroughItsSelectorsReferences) {
    auto& rows = *panel->FindDataStorageNode<UiDataStorageNodeList>("Rows");
    auto& first = manager->CloneListElement<UiDataStorageNodeCell>(*panel, rows, "1");
    auto& second = manager->CloneListElement<UiDataStorageNodeCell>(*panel, rows, "2");
    for (auto* row : {&first, &second}) {
        auto* sign = row->FirstComponent<UiDataStorageNodeSelectorGeneric>();
        auto* label = row->FirstComponent<UiDataStorageNodeText>();
        ASSERT_EQ(sign->referenceList.size(), 1u);
        EXPECT_EQ(sign->referenceList.front().Get(), label) << "the copy refers to the copy's text";
        sign->SetCurrentStateString("On");
        label->text.SetValue("Row " + row->CustomIdentifier());
    }
    Frames(2);
    const auto& elements = Find("List").GetComponent<UiListPopulator>()->Elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].second->GetSceneObject().GetComponent<Engine::TextLabel>()->Text(), "Row 1");
    EXPECT_EQ(elements[1].second->GetSceneObject().GetComponent<Engine::TextLabel>()->Text(), "Row 2");
}

TEST_F(SelectorTextAnimation, ClipsPlayFromTheSecondStateOnAndALeftStateReportsNoCompletion) {
    auto& player = *Find("Clips").GetComponent<Engine::ClipPlayer>();
    Door().SetCurrentStateString("Open");
    Frames(30);
    EXPECT_FALSE(player.IsPlaying()) << "the first state is shown without its clip";
    Strings heard = Take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "complete Open"), 0);

    // This is no longer the first state, so its clip plays although animateAtStartup is false. It
    // ends within the 30 frames and completes exactly once.
    Door().SetCurrentStateString("Shut");
    Frame();
    EXPECT_TRUE(player.IsPlaying());
    Frames(30);
    heard = Take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "complete Shut"), 1);

    // A state without an entry while a clip plays: nothing to complete, and the next state that has
    // one is shown as the first again.
    Door().SetCurrentStateString("Open");
    // One frame starts the clip of 15, so Ajar comes while it is playing. The completion due for
    // Open is then dropped, neither postponed nor passed on to Ajar.
    Frame();
    Door().SetCurrentStateString("Ajar");
    Frames(30);
    heard = Take();
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                            [](const std::string& e) { return e.starts_with("complete"); }),
              0);
    Door().SetCurrentStateString("Shut");
    Frame();
    // Shut is shown without its clip here, yet its start is still reported once.
    EXPECT_FALSE(player.IsPlaying());
    heard = Take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "started Shut"), 1);
}

// State text with commas names several states at once. The populator compares the old names with
// the new ones, reports the difference as the change and waits for those states alone to finish.
TEST_F(SelectorTextAnimation, AnimatorStatesChangeOnlyWhatCameOrWentAndEndWhenEachHasFinished) {
    Door().SetCurrentStateString("Open");
    Frame();
    // Settles the first state, so that no unfinished Open is carried into the next change.
    Finish("Open");
    Take();

    Door().SetCurrentStateString("Open,Shut");
    Frame();
    EXPECT_TRUE(States().GetBool("Open"));
    EXPECT_TRUE(States().GetBool("Shut"));
    Finish("Open"); // not waited for
    // Open was on before and stays on, so Shut is the whole change and the finish of Open raises
    // nothing.
    EXPECT_EQ(Take(), (Strings{"change Shut"}));
    Finish("Shut");
    EXPECT_EQ(Take(), (Strings{"ended Shut"}));

    // Locked comes while Open and Shut go. The text names what came before what went, and the
    // states that went must finish too: the end is raised only with the third finish.
    Door().SetCurrentStateString("Locked");
    Frame();
    EXPECT_FALSE(States().GetBool("Open"));
    EXPECT_FALSE(States().GetBool("Shut"));
    EXPECT_TRUE(States().GetBool("Locked"));
    Finish("Locked");
    Finish("Open");
    EXPECT_EQ(Take(), (Strings{"change Locked,Open,Shut"}));
    Finish("Shut");
    EXPECT_EQ(Take(), (Strings{"ended Locked,Open,Shut"}));

    // The same names in another order: a change of nothing, which never ends.
    Door().SetCurrentStateString("Locked,Open");
    Frame();
    Take();
    // The change before this one still waited for Open. This one takes its place with an empty
    // difference, so the finishes below end nothing and the event carries no names.
    Door().SetCurrentStateString("Open,Locked");
    Frame();
    Finish("Open");
    Finish("Locked");
    EXPECT_EQ(Take(), (Strings{"change "}));
}

namespace {

enum class Gate { Shut, Open };

// Lets completion callbacks receive a Gate value, although OnStateComplete is called with the
// state's name.
class GateSelector final : public UiDataStorageNodeSelectorAnimationEnumeration<Gate> {
    VANTREL_TYPE(GateSelector, UiDataStorageNodeSelector)
};

} // namespace

} // namespace BindingTest

VANTREL_ENUM(BindingTest::Gate, Shut, Open)
VANTREL_REGISTER(BindingTest::GateSelector)

namespace BindingTest {

TEST(AnimatedSelector, ACompletionCallbackStaysUntilItAnswersStop) {
    // There is no fixture here, so the test keeps an application of its own alive while it uses
    // the node.
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    auto& gate = Engine::DataAsset::Create<GateSelector>();
    std::vector<std::string> calls;
    gate.AddStateCompleteAction([&](Gate state) {
        calls.push_back(state == Gate::Open ? "once Open" : "once Shut");
        return UiDataStorageNode::ActionState::Stop;
    });
    // Open gives once Open and always Open, so the size is 2 and late is added but not called in
    // that round. The first Shut gives always Shut and late, which then stops; the second gives
    // always Shut alone. The size is never 2 again, so late is added once.
    gate.AddStateCompleteAction([&](Gate state) {
        calls.push_back(state == Gate::Open ? "always Open" : "always Shut");
        // A callback that adds another: it is heard from the next completion on.
        if (calls.size() == 2)
            gate.AddStateCompleteAction([&](Gate) {
                calls.push_back("late");
                return UiDataStorageNode::ActionState::Stop;
            });
        return UiDataStorageNode::ActionState::Continue;
    });
    gate.OnStateComplete("Open");
    gate.OnStateComplete("Shut");
    gate.OnStateComplete("Shut");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"once Open", "always Open", "always Shut", "late", "always Shut"}));
    // A name outside the enumeration is refused with an error and not passed over in silence.
    EXPECT_THROW(gate.OnStateComplete("Ajar"), Engine::ArgumentError);
}

} // namespace BindingTest
