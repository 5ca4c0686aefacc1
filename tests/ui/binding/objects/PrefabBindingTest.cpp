// Object templates shown in a screen and fed from its nodes by name.

#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/graphics/UiParticles.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/binding/objects/UiDataStorageNodePrefabReference.h"
#include "ui/binding/objects/UiPrefabController.h"
#include "ui/binding/objects/UiPrefabPopulator.h"
#include "ui/binding/selectors/UiDataStorageNodeEnable.h"
#include "ui/binding/text/UiDataStorageNodeProgress.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <functional>

namespace BindingTest {

namespace {

using namespace Torvane::Ui;
using Strings = std::vector<std::string>;

// Object names here are what the panel's Card node looks up: Title, Icon, Bar, Buy and Badge each
// match an id in one of its lists. Hint is in no list, so its label keeps the key loc_hint as its
// source and is filled by translation and the substitution list alone. The authored text and the
// fill of 0.5 differ from what the tests write later, so an untouched copy can be told from a fed
// one.
constexpr const char* CardTemplate = R"(name: Card
components:
  RectTransform: { sizeDelta: [300, 200] }
  UiPrefabInstance: {}
children:
  - name: Title
    components: { RectTransform: {}, TextLabel: { text: "Authored" } }
  - name: Hint
    components: { RectTransform: {}, TextLabel: { text: "loc_hint" } }
  - name: Icon
    components: { RectTransform: {}, UiImage: { sprite: s0 } }
  - name: Bar
    components: { RectTransform: {}, TorvaneImage: { type: 3, fillAmount: 0.5 } }
  - name: Buy
    components: { RectTransform: { sizeDelta: [200, 100] }, UiImage: {}, Button: {} }
  - name: Badge
    components: { RectTransform: {}, SceneObjectDisabler: { id: Badge } }
)";

// Each list entry of Card pairs an object of the template (id) with the node that feeds it (data).
// The populators in Slot and ByName show a template from a node, Card's being set here and Named's
// by code. Effect and Loose share the node Sparkle, so one trigger reaches both. Elsewhere starts
// empty and serves only as another parent for copies.
constexpr const char* CardPanel = R"(nodes:
  Who: { class: UiDataStorageNodeStringValue, value: "Ann" }
  Title: UiDataStorageNodeText
  Picture: UiDataStorageNodeImage
  Fill: UiDataStorageNodeProgress
  Buy: UiDataStorageNodeButton
  Badge: UiDataStorageNodeEnable
  Named: UiDataStorageNodePrefabReference
  Sparkle: { class: UiDataStorageNodeParticlePrefab, prefab: templates/Burst }
  Card:
    class: UiDataStorageNodePrefab
    prefab: templates/Card
    substitutionList: [Who]
    textList: [{ id: Title, data: Title }]
    imageList: [{ id: Icon, data: Picture }]
    progressList: [{ id: Bar, data: Fill }]
    buttonList: [{ id: Buy, data: Buy }]
    enableList: [{ id: Badge, data: Badge }]
objects:
  - name: Slot
    components:
      RectTransform: { sizeDelta: [400, 400] }
      UiPrefabPopulator: { prefabData: Card, id: card }
  - name: Elsewhere
    components:
      RectTransform: { sizeDelta: [400, 400] }
  - name: ByName
    components:
      RectTransform: { sizeDelta: [400, 400] }
      UiPrefabPopulator: { prefabData: Named }
  - name: Effect
    components:
      RectTransform: { sizeDelta: [100, 100] }
      UiParticlePrefabPopulator: { prefabData: Sparkle }
  - name: Loose
    components:
      RectTransform: { sizeDelta: [100, 100] }
      UiParticlePrefabPopulator: { prefabData: Sparkle, reattachTransform: ../Elsewhere }
)";

/// A burst of sparks with a few embers below it, played only when told.
constexpr const char* BurstTemplate = R"(name: Burst
components:
  RectTransform: { anchoredPosition: [0, 20] }
  UiParticles: { burst: 6, lifetime: 0.2, looping: false, playOnStart: false }
children:
  - name: Embers
    components: { RectTransform: {}, UiParticles: { burst: 4, lifetime: 0.25, looping: false, playOnStart: false } }
)";

/// One translation, with a placeholder; it counts what it is asked.
class Hints final : public Torvane::ILocalisationConverter {
public:
    [[nodiscard]] std::string Language() const override { return "en"; }
    [[nodiscard]] std::string LanguageCode() const override { return "en"; }
    // Any key but loc_hint comes back unchanged, so a text such as "Reward" shows as written, yet
    // it still adds to the count. The placeholder in the hint is left in place here and is
    // replaced afterwards from the card's substitution list.
    [[nodiscard]] std::string ConvertLocalisationText(const std::string& key) override {
        ++conversions;
        return key == "loc_hint" ? hint : key;
    }
    // Tests change this to stand for another language. It is a plain string, so nothing notices
    // the change until LanguageChanged is called.
    std::string hint = "Hi {Who}";
    // Set back to zero by a test just before the frames it wants to measure.
    int conversions = 0;
};

// Starts every test with the panel loaded and one frame run, so a copy of the Card template
// already stands in Slot. A test that wants to hear about that first copy subscribes too late and
// hears only what happens after it.
class PrefabBinding : public PanelFixture<> {
protected:
    PrefabBinding() {
        folder.Write("templates/Card.yaml", CardTemplate);
        folder.Write("templates/Burst.yaml", BurstTemplate);
        // A template with no children and no UiPrefabInstance: the ids in Card's lists match
        // nothing in it, and instance events for it carry no instance.
        folder.Write("templates/Other.yaml", "name: Other\ncomponents:\n  RectTransform: {}\n");
        folder.Write("panels/cards.yaml", CardPanel);
        folder.Write("sprites/s0.svg", Square);
        folder.Write("sprites/s1.svg", Square);
        app.UseContent(folder.root);
        manager = &StartManager();
        // The converter is set before the panel loads, so the first texts made for the copy are
        // already translated and the tests need no language change to see "Hi Ann".
        manager->SetLocalisationConverter(&hints);
        panel = LoadPanel(*manager, "uiscene_cards");
        Frame();
    }
    // Asks the populator anew on each call, so the answer follows a replaced template and is null
    // once the template is taken away. Keep the pointer only to compare it with a later copy.
    [[nodiscard]] Engine::SceneObject* Copy() const {
        return Find("Slot").GetComponent<UiPrefabPopulator>()->Instance();
    }
    // The path starts at the copy's root. Both the copy and the object at the path must exist, as
    // neither is checked here.
    [[nodiscard]] Engine::SceneObject& InCopy(const std::string& path) const {
        return Copy()->GetTransform().Find(path)->GetSceneObject();
    }

    // Both sprites are written from this one picture, so a test can tell s0 from s1 by name but
    // not by look.
    static constexpr const char* Square =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#FFFFFF"/></svg>)";
    Hints hints;
};

} // namespace

// Checks the copy twice: first while Title, Picture and Fill have no value, when the authored look
// must stay, then after the nodes are set. Who has its value from the panel, so the hint is
// complete from the start.
TEST_F(PrefabBinding, ACopyIsFedByNameAndKeepsItsOwnLookForWhatIsUnset) {
    ASSERT_NE(Copy(), nullptr);
    // With no parent set on the node, the copy hangs under the populator's own object.
    EXPECT_EQ(&Copy()->GetTransform().Parent()->GetSceneObject(), &Find("Slot"));
    EXPECT_EQ(InCopy("Title").GetComponent<Engine::TextLabel>()->Text(), "Authored");
    // Two steps give this text: the converter turns loc_hint into "Hi {Who}", then the
    // substitution list turns {Who} into "Ann".
    EXPECT_EQ(InCopy("Hint").GetComponent<Engine::TextLabel>()->Text(), "Hi Ann");
    EXPECT_FLOAT_EQ(InCopy("Bar").GetComponent<TorvaneImage>()->FillAmount(), 0.5f);

    Node<UiDataStorageNodeRawText>("Title").text.SetValue("Reward");
    Node<UiDataStorageNodeImage>("Picture").sprite.SetValue("s1");
    Node<UiDataStorageNodeProgress>("Fill").SetProgress(0.25f);
    Node<UiDataStorageNodeButton>("Buy").pressEnabled.SetValue(false);
    Frame();
    EXPECT_EQ(InCopy("Title").GetComponent<Engine::TextLabel>()->Text(), "Reward");
    EXPECT_EQ(InCopy("Icon").GetComponent<Engine::UiImage>()->GetSprite()->name, "s1");
    EXPECT_FLOAT_EQ(InCopy("Bar").GetComponent<TorvaneImage>()->FillAmount(), 0.25f);
    EXPECT_FALSE(InCopy("Buy").GetComponent<Engine::Button>()->Interactable());

    int presses = 0;
    Node<UiDataStorageNodeButton>("Buy").pressedAction.Subscribe([&] { ++presses; });
    // Invoking onClick directly needs no pointer, and the press reaches the node even though the
    // button has just been made non-interactable.
    InCopy("Buy").GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(presses, 1);

    // A disabler whose value goes false, false, true takes one handle and gives it back once.
    auto& badge = Node<UiDataStorageNodeEnable>("Badge");
    // The repeated false is the case that matters: if it took a second handle, the single true
    // after it would give back only one and the badge would stay hidden.
    for (bool shown : {false, false, true}) {
        badge.enabledSelf.SetValue(shown);
        Frame();
        EXPECT_EQ(InCopy("Badge").ActiveSelf(), shown);
    }
}

// Pins down the cost of each change: a new parent keeps the same object and raises no event, while
// a new template destroys the copy and makes another.
TEST_F(PrefabBinding, AnotherTemplateReplacesTheCopyAndAnotherParentOnlyMovesIt) {
    auto& card = Node<UiDataStorageNodePrefab>("Card");
    Strings events;
    card.InstanceWasRemoved.Subscribe(
        [&](UiPrefabInstance* instance) { events.push_back(instance ? "removed card" : "removed"); });
    card.InstanceWasAdded.Subscribe([&](UiPrefabInstance*) { events.push_back("added"); });
    card.PrefabHasChanged.Subscribe([&](const std::string& id) { events.push_back("changed " + id); });

    // Kept so the address can be compared after the move; an equal pointer proves the copy was not
    // rebuilt.
    Engine::SceneObject* first = Copy();
    card.parent.SetValue(
        RectTransformChild(Engine::Ref<Engine::RectTransform>(
                               dynamic_cast<Engine::RectTransform*>(&Find("Elsewhere").GetTransform())),
                           {}));
    Frame();
    EXPECT_EQ(Copy(), first);
    EXPECT_EQ(&Copy()->GetTransform().Parent()->GetSceneObject(), &Find("Elsewhere"));

    card.prefab.SetValue(
        Engine::Ref<Engine::SceneObject>(app.GetResources().LoadTemplate("templates/Other")));
    Frame();
    ASSERT_NE(Copy(), nullptr);
    // A search from position 0 backwards can only match at the start, so this is a "starts with"
    // test and allows for a suffix on the copy's name.
    EXPECT_EQ(Copy()->Name().rfind("Other", 0), 0u) << Copy()->Name();
    // An empty reference is still a value set on the node; it says that there is no template, and
    // the copy goes.
    card.prefab.SetValue(Engine::Ref<Engine::SceneObject>());
    Frames(2); // nothing to bind while there is no copy
    EXPECT_EQ(Copy(), nullptr);
    // The first pair comes from replacing Card, whose root has a UiPrefabInstance to pass on. The
    // second comes from removing Other, which has none, so the pointer is null and the entry is a
    // bare "removed". The move adds nothing to the list, and "added" does not appear for Other
    // either.
    EXPECT_EQ(events, (Strings{"removed card", "changed card", "removed", "changed card"}));
}

// Counts translations to see whether texts were made again, since a needless refresh would leave
// the labels looking the same.
TEST_F(PrefabBinding, ACopysTextsAreMadeAgainOnlyWhenWhatTheyAreMadeFromChanges) {
    auto& title = Node<UiDataStorageNodeText>("Title");
    title.text.SetValue("Reward");
    // Lets the first text settle, so that the "nothing" step below really starts with nothing to
    // do.
    Frame();
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* title;
        const char* hint;
        bool translates;
    };
    // The steps run on one panel and build on each other: once the prefix is set, "> Prize" is
    // expected in all later rows. A row that is moved or removed changes what the rows after it
    // must expect.
    for (const Step& step : std::initializer_list<Step>{
             {"nothing", [] {}, "Reward", "Hi Ann", false},
             {"the text", [&] { title.text.SetValue("Prize"); }, "Prize", "Hi Ann", true},
             {"the prefix", [&] { title.prefix.SetValue("> "); }, "> Prize", "Hi Ann", true},
             {"a placeholder's value", [&] { Node<UiDataStorageNodeStringValue>("Who").Override("Bo"); },
              "> Prize", "Hi Bo", true},
             {"the language",
              [&] {
                  hints.hint = "Hallo {Who}";
                  // Needed because the new hint changes no node; without this call nothing tells
                  // the copy that its kept text is out of date.
                  manager->LanguageChanged();
              },
              "> Prize", "Hallo Bo", true},
         }) {
        step.change();
        // Cleared after the change and before the frame, so only the translations done by the
        // frame itself are counted.
        hints.conversions = 0;
        Frame();
        EXPECT_EQ(InCopy("Title").GetComponent<Engine::TextLabel>()->Text(), step.title) << step.what;
        EXPECT_EQ(InCopy("Hint").GetComponent<Engine::TextLabel>()->Text(), step.hint) << step.what;
        // Only whether anything was translated is compared, not how often, so the number of labels
        // refreshed together is left open.
        EXPECT_EQ(hints.conversions > 0, step.translates) << step.what;
        hints.conversions = 0;
        // Two quiet frames show that a change is dealt with once and does not leave the texts
        // being remade on every frame.
        Frames(2);
        EXPECT_EQ(hints.conversions, 0) << "the frames after a change of " << step.what;
    }
}

TEST_F(PrefabBinding, TheFrameThatRemovesTheCopyWritesNothingIntoIt) {
    // The copy is destroyed at the end of the frame that drops its template; until then its labels
    // are still there, and a refresh must leave them alone.
    Engine::SceneObject* copy = Copy();
    ASSERT_NE(copy, nullptr);
    // The reference gives null once its label is destroyed, which lets the frame work below
    // outlive the copy without touching a dead object.
    const Engine::Ref<Engine::TextLabel> title(InCopy("Title").GetComponent<Engine::TextLabel>());
    std::vector<std::string> seen; // the title as the frame's end finds it
    // Runs once in each frame, so two frames give two entries: "Authored" while the dropped copy
    // still exists, then "gone".
    app.AddFrameWork(Engine::FrameStage::Layout, {}, [&] {
        const Engine::TextLabel* label = title.Get();
        seen.push_back(label ? label->Text() : "gone");
    });
    // The new text and the removal fall in the same frame. If the refresh still wrote to the old
    // copy, the first entry would read "Late".
    Node<UiDataStorageNodeRawText>("Title").text.SetValue("Late");
    Node<UiDataStorageNodePrefab>("Card").prefab.SetValue(Engine::Ref<Engine::SceneObject>());
    Frames(2);
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_EQ(seen, (Strings{"Authored", "gone"}));
}

// Format keeps its result, so it must notice when a source differs. The pairs of values are chosen
// to catch a check that merges the texts carelessly, where two changes could cancel each other
// out.
TEST_F(PrefabBinding, AKeptTextIsMadeAgainWhenAnyOfItsSourcesGivesAnotherText) {
    auto& card = Node<UiDataStorageNodePrefab>("Card");
    // Makes a node outside the panel; its identifier is the name that a placeholder in braces
    // refers to.
    auto source = [](const char* identifier) -> UiDataStorageNodeRawText& {
        auto& made = Engine::DataAsset::Create<UiDataStorageNodeRawText>();
        made.SetIdentifier(identifier);
        return made;
    };
    auto& a = source("a");
    auto& b = source("b");
    auto& unset = source("unset");
    // These join Who, which the panel has already put in the list. No entry is called nobody, so
    // that placeholder has no source at all.
    for (UiDataStorageNode* each : std::initializer_list<UiDataStorageNode*>{&a, &b, &unset})
        card.substitutionList.emplace_back(Engine::Ref<UiDataStorageNode>(each));
    a.text.SetValue("1");
    b.text.SetValue("1");
    // A placeholder without a source stays in the text, braces included, instead of becoming
    // empty.
    EXPECT_EQ(card.Format("{a}/{b} {nobody}"), "1/1 {nobody}");
    a.text.SetValue("2");
    b.text.SetValue("2"); // the same pair of texts again
    // Both sources go from "1" to "2" together. A check that combined them by exclusive or would
    // get zero both times and wrongly keep "1/1".
    EXPECT_EQ(card.Format("{a}/{b} {nobody}"), "2/2 {nobody}");
    a.text.SetValue("3");
    b.text.SetValue("4");
    EXPECT_EQ(card.Format("{a}/{b}"), "3/4");
    a.text.SetValue("4");
    b.text.SetValue("3"); // swapped
    // The same two texts in the other order: a sum would be equal for 3 and 4 and for 4 and 3, so
    // the check has to respect position.
    EXPECT_EQ(card.Format("{a}/{b}"), "4/3");
    // A source that is listed but has no value is treated like an unknown one. Once it gets a
    // text, as below, the kept result has to be made again.
    EXPECT_EQ(card.Format("{a}{unset}{a}"), "4{unset}4");
    unset.text.SetValue("!");
    EXPECT_EQ(card.Format("{a}{unset}{a}"), "4!4");
}

// Follows a template that is named by a string and loaded over some frames, and checks which calls
// start a load and which do not.
TEST_F(PrefabBinding, ATemplateNamedByGameCodeLoadsOnceAndShows) {
    auto& named = Node<UiDataStorageNodePrefabReference>("Named");
    int loaded = 0;
    named.onLoaded.Subscribe([&](Engine::SceneObject*) { ++loaded; });
    named.SetReference("templates/Other");
    named.SetReference("templates/Card"); // the first load is cancelled
    // Repeats the name that is already loading, which neither restarts nor doubles the load: three
    // calls end in one onLoaded.
    named.SetReference("templates/Card");
    Frames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(named.Loading());
    Engine::SceneObject* copy = Find("ByName").GetComponent<UiPrefabPopulator>()->Instance();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name().rfind("Card", 0), 0u) << copy->Name();
    // The template is already there, so naming it again starts nothing.
    named.SetReference("templates/Card");
    EXPECT_FALSE(named.Loading());

    // A name that loads nothing leaves no template, and may be tried again.
    named.SetReference("templates/Missing");
    Frames(3);
    EXPECT_FALSE(named.Loading());
    EXPECT_FALSE(named.prefab.Assigned());
    // The earlier Card copy goes as well; a failed load does not leave the old template on show.
    EXPECT_EQ(Find("ByName").GetComponent<UiPrefabPopulator>()->Instance(), nullptr);
    named.SetReference("templates/Missing");
    // A failed name is not taken as already loaded, so the same call that was ignored for Card
    // starts a new load here.
    EXPECT_TRUE(named.Loading());
}

// Evaluates single steps from a current fill to a target without any scene. With a smoothing of
// 0.1, one second leaves a tenth of the way: from 0 to 1 gives 0.9, and zero seconds gives no
// movement.
TEST(PrefabController, FillsEaseAsTheirSmoothingSays) {
    using Progress = UiPrefabController::Progress;
    using Direction = Progress::SmoothingDirection;
    struct Case {
        Progress progress;
        float current, target, seconds, shown;
    };
    // Positive smooths rises only, so falling from 1 to 0.2 arrives at once. The last row has its
    // first flag set, which turns the target round: 0.25 is shown as 0.75.
    for (const Case& each : {
             Case{{false, 0.1f, Direction::Both}, 0, 1, 1, 0.9f},
             Case{{false, 0.1f, Direction::Both}, 0, 1, 0, 0},           // time stands still
             Case{{false, 0.1f, Direction::Positive}, 1, 0.2f, 1, 0.2f}, // falls at once
             Case{{false, 0.1f, Direction::Positive}, 0, 1, 1, 0.9f},
             Case{{false, 0, Direction::Negative}, 1, 0, 0.016f, 0}, // no smoothing: there at once
             Case{{true, 0, Direction::Both}, 0, 0.25f, 0.016f, 0.75f},
         })
        EXPECT_NEAR(each.progress.Evaluate(each.current, each.target, each.seconds), each.shown, 1e-5)
            << each.current << " to " << each.target;
}

TEST(PrefabController, ParametersNameAPrefixAnUnderscoreAndAnId) {
    std::string id;
    EXPECT_TRUE(UiPrefabController::GetParameterId("progress_xp", "progress", id));
    EXPECT_EQ(id, "xp");
    // One near miss for each part of the rule: no underscore and id, no underscore, a capital
    // letter, and another prefix. The prefix is therefore compared with case.
    for (const char* name : {"progress", "progressxp", "Progress_xp", "count_xp"})
        EXPECT_FALSE(UiPrefabController::GetParameterId(name, "progress", id)) << name;
}

// Needs no panel, only an application with an active scene, which must exist before the object is
// created.
TEST(PrefabController, AnimationEventsNameTheirSignalInAnyCase) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    app.SetActiveScene(app.CreateScene("Main"));
    auto& handler = Engine::SceneObject::Create("Card").AddComponent<UiPrefabEventHandler>();
    Strings heard;
    handler.OnEvent.Subscribe(
        [&](UiPrefabEvent event) { heard.push_back(event == UiPrefabEvent::Offscreen ? "off" : "on"); });
    handler.OnAnimationEventRaised.Subscribe(
        [&](const Engine::AnimationEvent& event) { heard.push_back("raw " + event.text); });
    // The lower-case text still matches Offscreen. The typed event comes first and the raw one
    // follows, so this call gives two entries.
    handler.Trigger({"Signal", "offscreen", 0});
    // A text that names no known signal raises only the raw event.
    handler.Trigger({"Signal", "sparkle", 0});
    EXPECT_EQ(heard, (Strings{"off", "raw offscreen", "raw sparkle"}));
}

// The pulse is set at once by Trigger and cleared by the end of the next frame, which gives every
// reader in that frame's update one chance to see it.
TEST_F(PrefabBinding, ATriggerIsAPulseOfActiveThatLastsIntoTheNextFrame) {
    auto& sparkle = Node<UiDataStorageNodeParticlePrefab>("Sparkle");
    EXPECT_FALSE(sparkle.active.Assigned());
    sparkle.Trigger();
    ASSERT_TRUE(sparkle.active.Assigned());
    EXPECT_TRUE(sparkle.active.Value());
    int seenInUpdate = 0; // a reader of the next frame's update sees it
    // Adds 1 when the value is assigned and 0 when not, so the sum also shows that the work ran
    // once.
    app.AddFrameWork(Engine::FrameStage::Navigation, {}, [&] { seenInUpdate += sparkle.active.Assigned(); });
    Frame();
    EXPECT_EQ(seenInUpdate, 1);
    EXPECT_FALSE(sparkle.active.Assigned()) << "unset at the end of that frame";

    sparkle.Trigger(); // and again
    EXPECT_TRUE(sparkle.active.Value());
    Frame();
    EXPECT_FALSE(sparkle.active.Assigned());
}

// Goes through one effect's life in order: idle, one pulse, left on, switched off and on again.
// Each part starts from the state the one before it left.
TEST_F(PrefabBinding, AParticleCopyPlaysOnATriggerStopsWhenItEndsAndReplaysWhileActiveStaysOn) {
    auto& populator = *Find("Effect").GetComponent<UiParticlePrefabPopulator>();
    Engine::SceneObject* copy = populator.Instance();
    ASSERT_NE(copy, nullptr);
    auto& sparks = *copy->GetComponent<Engine::UiParticles>();
    auto& embers = *copy->GetTransform().Find("Embers")->GetSceneObject().GetComponent<Engine::UiParticles>();
    EXPECT_FALSE(sparks.IsAlive());
    EXPECT_EQ(sparks.AliveCount(), 0) << "nothing plays before a trigger";

    // Moves the copy away first; otherwise it would already stand at the template's position and
    // the check after the trigger would prove nothing.
    copy->GetTransform().SetLocalPosition({300, 0, 0}); // each burst starts where the template stands
    auto& sparkle = Node<UiDataStorageNodeParticlePrefab>("Sparkle");
    sparkle.Trigger();
    Frame();
    EXPECT_TRUE(populator.IsActive());
    EXPECT_EQ(embers.AliveCount(), 4) << "the copy's systems below its root play too";
    // Compared with the loaded template and not with fixed numbers, so the authored position can
    // change without breaking the test.
    EXPECT_EQ(copy->GetTransform().LocalPosition(),
              app.GetResources().LoadTemplate("templates/Burst")->GetTransform().LocalPosition());
    EXPECT_GE(sparks.AliveCount(), 6);
    Frame(); // the pulse is over: the systems stop, the sparks thrown live on
    EXPECT_FALSE(populator.IsActive());
    EXPECT_GT(sparks.AliveCount(), 0);

    sparkle.active.SetValue(true); // left on: the effect plays again each time it has finished
    int plays = 0;
    // Sixty frames are one second, room for about four plays of a quarter second. Asking for three
    // leaves slack for the frames between an end and the next start.
    for (int frame = 0; frame < 60; ++frame) {
        const bool before = populator.IsActive();
        Frame();
        // Counts the change from idle to active across a frame, so a play that lasts many frames
        // counts once.
        plays += !before && populator.IsActive();
    }
    EXPECT_GE(plays, 3) << "a play lasts a quarter of a second, its embers' life";

    Find("Effect").GetComponent<UiParticlePrefabPopulator>()->SetEnabled(false);
    // No frame runs between these calls: disabling stops the effect at once, and enabling starts
    // it at once because active is still true.
    EXPECT_FALSE(populator.IsActive());
    populator.SetEnabled(true); // still on: it plays again
    EXPECT_TRUE(populator.IsActive());
    EXPECT_GE(sparks.AliveCount(), 6);

    Engine::SceneObject* loose = Find("Loose").GetComponent<UiParticlePrefabPopulator>()->Instance();
    ASSERT_NE(loose, nullptr);
    // The path ../Elsewhere leads from Loose to its sibling, so the copy hangs there while Loose's
    // populator still reports it as its instance.
    EXPECT_EQ(&loose->GetTransform().Parent()->GetSceneObject(), &Find("Elsewhere"));
}

} // namespace BindingTest
