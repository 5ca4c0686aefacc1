/*
 * Drives buttons through simulated fingers and the back key and checks what their data nodes
 * report and how their pictures and labels change. The fixture loads one panel in which each
 * button has its own node and settings, and collects node events and sounds in two lists in the
 * order they arrive. Input is only queued when a test sends it; the frames that follow turn it
 * into events, so a test has to run frames before it looks. Timed cases count in frames of a
 * sixtieth of a second. The later tests leave input aside and switch pressEnabled to see which
 * colours and materials a button takes.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/populators/UiButtonPopulator.h"
#include "ui/widgets/images/TorvaneImage.h"
#include "ui/widgets/text/TorvaneMeshText.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// Buttons side by side, a back button half under a popup, a button that only the back key presses, and
// two that swap the look of a picture and a label: by material only, and by both as older content asks.
constexpr const char* ButtonPanel = R"(nodes:
  Buy: { class: UiDataStorageNodeButton, pressedSound: Tap }
  Sell: UiDataStorageNodeButton
  Repeat: { class: UiDataStorageNodeButton, holdDuration: 0.5, animation: LightClick }
  Swipe: UiDataStorageNodeButton
  Fingers: UiDataStorageNodeButton
  Back: { class: UiDataStorageNodeButton, backButtonMode: Back }
  BackOnly: { class: UiDataStorageNodeButton, backButtonMode: BackOnly }
  Shine: UiDataStorageNodeButton
  Legacy: UiDataStorageNodeButton
objects:
  - name: Buy
    components:
      RectTransform: { anchoredPosition: [-300, 600], sizeDelta: [240, 120] }
      UiImage: { colour: "#336699" }
      Button: {}
      UiButtonPopulator: { buttonData: Buy, imageChangeFlags: Colour }
  - name: Sell
    components:
      RectTransform: { anchoredPosition: [300, 600], sizeDelta: [240, 120] }
      UiImage: {}
      Button: {}
      UiButtonPopulator: { buttonData: Sell }
  - name: Repeat
    components:
      RectTransform: { anchoredPosition: [-300, 300], sizeDelta: [240, 120] }
      UiImage: {}
      Button: {}
      UiButtonPopulator: { buttonData: Repeat }
  - name: Swipe
    components:
      RectTransform: { anchoredPosition: [300, 300], sizeDelta: [240, 120] }
      UiImage: {}
      Button: {}
      UiButtonPopulator: { buttonData: Swipe, preventAccidentalSwipeTouch: true }
  - name: Fingers
    components:
      RectTransform: { anchoredPosition: [-300, 0], sizeDelta: [240, 120] }
      UiImage: {}
      Button: {}
      UiButtonPopulator: { buttonData: Fingers, multiTouchCancelsButtonInteraction: true }
  - name: Back
    components:
      RectTransform: { anchoredPosition: [300, 0], sizeDelta: [240, 120] }
      UiImage: {}
      Button: {}
      UiButtonPopulator: { buttonData: Back }
  - name: BackOnly
    components:
      RectTransform: { anchoredPosition: [0, -400], sizeDelta: [240, 120] }
      UiImage: {}
      Button: {}
      UiButtonPopulator: { buttonData: BackOnly }
  - name: Popup
    components:
      RectTransform: { anchoredPosition: [0, -400], sizeDelta: [400, 400] }
      UiImage: {}
  - name: Shine
    components:
      RectTransform: { anchoredPosition: [300, -800], sizeDelta: [240, 120] }
      UiImage: { colour: "#336699" }
      Button: {}
      UiButtonPopulator:
        buttonData: Shine
        imageChangeFlags: Material
        torvaneImageChangeList: [ShineBadge]
        textChangeList: [ShineLabel]
    children:
      - name: ShineBadge
        components: { RectTransform: {}, TorvaneImage: { colour: "#FFCC00" } }
      - name: ShineLabel
        components: { RectTransform: {}, TorvaneMeshText: { text: Buy } }
  - name: Legacy
    components:
      RectTransform: { anchoredPosition: [-300, -800], sizeDelta: [240, 120] }
      UiImage: {}
      Button: {}
      UiButtonPopulator: { buttonData: Legacy, allowImageChanges: true, textChangeList: [LegacyLabel] }
    children:
      - name: LegacyLabel
        components: { RectTransform: {}, TorvaneMeshText: { text: Sell } }
)";

// Every test gets a fresh panel with nothing subscribed to its nodes; it calls Hear for the
// buttons it follows. All of them write into one list, so the order between buttons can be checked
// as well as the order within one.
class Buttons : public PanelFixture<UiDataStorageNodeButton> {
protected:
    Buttons() {
        folder.Write("panels/buttons.yaml", ButtonPanel);
        // The click animation of the Repeat button. The part named by a dot is the object itself,
        // which shrinks to 0.9 and is back at full size after 0.2 seconds.
        folder.Write("Animation/animation_button_lightclick.yaml", R"(class: AnimationClip
length: 0.2
loop: false
parts:
  .:
    scale: {0: 1, 0.1: 0.9, 0.2: 1}
)");
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_buttons");
        Frames(2); // input returns the frame after the hand-over
        // Each entry is the id followed by the number of the sound, so the Tap sound of Buy is
        // kept as "Buy2".
        manager->SoundHasTriggered.Subscribe([this](ButtonSound sound, const std::string& id) {
            sounds.push_back(id + std::to_string(int(sound)));
        });
    }
    /// Records the node's down, up, press and hold in `heard`.
    void Hear(const std::string& name) {
        // The name is captured by value because the handlers run long after the argument is gone.
        // Subscriptions add up: calling this twice for one node records each event twice.
        UiDataStorageNodeButton& node = Node(name);
        node.pressedDownAction.Subscribe([this, name] { heard.push_back(name + " down"); });
        node.pressedUpAction.Subscribe([this, name] { heard.push_back(name + " up"); });
        node.pressedAction.Subscribe([this, name] { heard.push_back(name + " press"); });
        node.heldAction.Subscribe([this, name] { heard.push_back(name + " held"); });
    }
    Engine::InputState& Input() { return Engine::Input::Of(app).State(); }
    // Both edges are sent before any frame runs, so this is a press of the shortest kind; the two
    // frames let it reach the buttons.
    void Back() {
        Input().KeyDown(Engine::Key::Back);
        Input().KeyUp(Engine::Key::Back);
        Frames(2);
    }

    // The owner under which a test registers for button notifications.
    Listener listener;
    Strings heard;
    Strings sounds;
};

} // namespace

TEST_F(Buttons, ATapReachesTheNodeAsDownUpAndPressWithItsSound) {
    Hear("Buy");
    Tap(CentreOf(Find("Buy")));
    EXPECT_EQ(heard, (Strings{"Buy down", "Buy up", "Buy press"}));
    EXPECT_EQ(sounds, (Strings{"Buy2"}));
}

// Both fingers go down and up before a frame runs, so two complete presses compete in the same
// frame.
TEST_F(Buttons, OnlyTheFirstSingleTouchPressOfAFrameCounts) {
    Hear("Buy");
    Hear("Sell");
    Input().FingerDown(0, CentreOf(Find("Buy")));
    Input().FingerDown(1, CentreOf(Find("Sell")));
    Input().FingerUp(0, CentreOf(Find("Buy")));
    Input().FingerUp(1, CentreOf(Find("Sell")));
    int posted = 0;
    manager->Listen<UiButtonNotification>(&listener, [&](const UiButtonNotification&) { ++posted; });
    Frames(2);
    // Matches the end of the entry, so the test does not fix which of the two buttons wins.
    const auto presses = std::count_if(heard.begin(), heard.end(),
                                       [](const std::string& each) { return each.ends_with("press"); });
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(sounds.size(), 1u); // the refused press makes no sound
    // The press that got through has a handler, and the refused one is not passed on as unhandled,
    // so neither is posted.
    EXPECT_EQ(posted, 0);
}

// A press is posted to the manager only when nobody subscribed to it, and a subscriber to the form
// with data counts as a handler just like one to the plain form.
TEST_F(Buttons, APressThatNoHandlerTakesIsPostedUnlessItsDataFormIsHeard) {
    int posted = 0;
    manager->Listen<UiButtonNotification>(&listener, [&](const UiButtonNotification& note) {
        EXPECT_EQ(note.Data.Get(), &Node("Sell"));
        ++posted;
    });
    Tap(CentreOf(Find("Sell")));
    EXPECT_EQ(posted, 1);

    std::vector<glm::vec2> with;
    // The data can be null, so a position of minus one marks a press that came without a pointer.
    Node("Sell").pressedActionWithData.Subscribe(
        [&](const Engine::PointerEventData* data) { with.push_back(data ? data->position : glm::vec2(-1)); });
    Tap(CentreOf(Find("Sell")));
    // Still one, from the first tap: the second was taken by the handler above.
    EXPECT_EQ(posted, 1);
    ASSERT_EQ(with.size(), 1u);
    EXPECT_EQ(with.front(), CentreOf(Find("Sell")));
}

// The hold duration is 0.5 seconds, or 30 frames. After 2 + 18 = 20 frames nothing is held yet; 20
// more make 40, which is past the limit, and the release then gives an up without a press.
TEST_F(Buttons, APressHeldPastItsDurationIsHeldOnceAndItsReleaseIsNoPress) {
    Hear("Repeat");
    const glm::vec2 at = CentreOf(Find("Repeat"));
    Input().FingerDown(0, at);
    Frames(2);
    // Has to be asked early: the clip lasts 0.2 seconds, or 12 frames, and would be over at the
    // next check.
    EXPECT_TRUE(Find("Repeat").GetComponent<Engine::ClipPlayer>()->IsPlaying()) << "the click animation";
    Frames(18); // a third of a second
    EXPECT_EQ(heard, (Strings{"Repeat down"}));
    Frames(20);
    Input().FingerUp(0, at);
    Frames(2);
    EXPECT_EQ(heard, (Strings{"Repeat down", "Repeat held", "Repeat up"}));

    heard.clear(); // a short press after it is a press again
    Tap(at);
    EXPECT_EQ(heard, (Strings{"Repeat down", "Repeat up", "Repeat press"}));

    heard.clear(); // without a hold duration nothing is ever held
    Node("Repeat").holdDuration.SetValue(0);
    Input().FingerDown(0, at);
    // A full second, twice the earlier limit, to show that zero means no limit and not one that is
    // reached at once.
    Frames(60);
    Input().FingerUp(0, at);
    Frames(2);
    EXPECT_EQ(heard, (Strings{"Repeat down", "Repeat up", "Repeat press"}));
}

// A press is dropped only if it was both quick and moved far. Six frames are 0.1 seconds and
// eighteen are 0.3: 30 pixels in the short time is a swipe, while 5 pixels in the same time or 30
// in the longer one still press.
TEST_F(Buttons, AQuickClickThatSlidIsDroppedAsASwipe) {
    struct Case {
        int frames;  // between down and up, at 1/60 s each
        float moved; // pixels
        bool press;
    };
    for (const Case& each : {Case{6, 30, false}, Case{6, 5, true}, Case{18, 30, true}}) {
        heard.clear();
        Hear("Swipe");
        const glm::vec2 at = CentreOf(Find("Swipe"));
        Input().FingerDown(0, at);
        Frames(each.frames);
        // The finger moves just before it lifts, so the whole distance falls at the end of the
        // touch.
        Input().FingerMove(0, at + glm::vec2(each.moved, 0));
        Input().FingerUp(0, at + glm::vec2(each.moved, 0));
        Frames(2);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "Swipe press"), each.press ? 1 : 0)
            << each.frames << " frames, " << each.moved << " px";
        // Hear is called again in each round, so the handlers must go first or the next press
        // would be counted twice.
        Node("Swipe").ClearAllActions();
    }
}

// The second finger lands away from the button and still cancels the press. The first finger's
// release then gives neither an up nor a press.
TEST_F(Buttons, ASecondFingerCancelsThePressUntilAllFingersAreUp) {
    Hear("Fingers");
    const glm::vec2 at = CentreOf(Find("Fingers"));
    Input().FingerDown(0, at);
    Frame();
    Input().FingerDown(1, {50, 50});
    Frames(2);
    Input().FingerUp(0, at);
    Input().FingerUp(1, {50, 50});
    Frames(2);
    EXPECT_EQ(heard, (Strings{"Fingers down"}));
    Tap(at); // the next single touch starts fresh
    // The list was not cleared, so the first "Fingers down" is the one from the cancelled touch.
    EXPECT_EQ(heard, (Strings{"Fingers down", "Fingers down", "Fingers up", "Fingers press"}));
}

// Covers both back modes: Back answers to taps and to the key, BackOnly to the key alone, and a
// button under another picture misses the key.
TEST_F(Buttons, TheBackKeyPressesOnlyUncoveredBackButtonsAndBackOnlyIgnoresTaps) {
    Hear("Back");
    Hear("BackOnly");
    Back(); // BackOnly lies under the popup
    EXPECT_EQ(heard, (Strings{"Back down", "Back up", "Back press"}));
    heard.clear();
    Tap(CentreOf(Find("Back")));
    EXPECT_EQ(heard, (Strings{"Back down", "Back up", "Back press"}));

    heard.clear();
    Find("Popup").SetActive(false);
    // Lets the popup's removal take effect before the tap, so that silence from BackOnly is due to
    // its mode and not to the cover.
    Frame();
    Tap(CentreOf(Find("BackOnly")));
    EXPECT_TRUE(heard.empty());
    Back();
    // Both are uncovered now; one back press reaches each, and single touch lets the first through.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "BackOnly down"), 1);
    // Downs are counted and not presses, because both buttons go down but only one press passes in
    // a frame.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Back down"), 1);
}

// Buy's populator asks for colour changes, so its image follows the node's colours. The authored
// colour has to come back when the node is enabled again.
TEST_F(Buttons, ANodeThatTakesNoPressesDropsWhatCameMeanwhileAndShowsItsDisabledColour) {
    Hear("Buy");
    UiDataStorageNodeButton& buy = Node("Buy");
    // Read before anything is disabled, as the image's colour is overwritten from the next frame
    // on.
    const Engine::Colour authored = Find("Buy").GetComponent<Engine::UiImage>()->GetColour();
    buy.disabledColour.SetValue({0.5f, 0.5f, 0.5f, 1});
    buy.pressEnabled.SetValue(false);
    Frame();
    EXPECT_EQ(Find("Buy").GetComponent<Engine::UiImage>()->GetColour(),
              (Engine::Colour{0.5f, 0.5f, 0.5f, 1}));
    Tap(CentreOf(Find("Buy")));
    // Enabled again before the next frames run, which is when a press kept from the disabled time
    // would show up.
    buy.pressEnabled.SetValue(true);
    Frames(2);
    EXPECT_TRUE(heard.empty()) << "nothing is replayed";
    EXPECT_EQ(Find("Buy").GetComponent<Engine::UiImage>()->GetColour(), authored)
        << "no enabled colour: the authored one";
    Tap(CentreOf(Find("Buy")));
    // Down, up and press, so the button works normally again.
    EXPECT_EQ(heard.size(), 3u);
}

// Shine asks for materials only. Its own image and the listed badge are given the node's material
// directly, while the label only renders with it and can return to its own.
TEST_F(Buttons, ImagesTakeTheNodesMaterialsAsTheirOwnAndTextsAsAnOverride) {
    UiDataStorageNodeButton& shine = Node("Shine");
    auto& own = *Find("Shine").GetComponent<Engine::UiImage>();
    auto& badge = *Find("Shine/ShineBadge").GetComponent<TorvaneImage>();
    auto& label = *Find("Shine/ShineLabel").GetComponent<TorvaneMeshText>();
    const Engine::Colour badgeColour = badge.GetColour();
    // Kept to check that the label's own material is never replaced and is the one used once the
    // override is gone.
    const Engine::Material* labelOwn = label.OriginalMaterial();
    const auto lit = std::make_shared<Engine::Material>("Lit", Engine::Material::Shading::Unlit);
    const auto dim = std::make_shared<Engine::Material>("Dim", Engine::Material::Shading::Unlit);
    const auto ink = std::make_shared<Engine::Material>("Ink", Engine::Material::Shading::Unlit);
    const auto faded = std::make_shared<Engine::Material>("Faded", Engine::Material::Shading::Unlit);
    shine.material.SetValue(lit);
    shine.disabledMaterial.SetValue(dim);
    shine.textMaterial.SetValue(ink);
    shine.disabledTextMaterial.SetValue(faded);
    // Set although colours are not asked for, so that the unchanged badge colour further down
    // means something.
    shine.disabledColour.SetValue({0.5f, 0.5f, 0.5f, 1});
    Frame();
    EXPECT_EQ(own.GetMaterial(), lit.get());
    EXPECT_EQ(badge.GetMaterial(), lit.get());
    EXPECT_EQ(label.MaterialForRendering(), ink.get());
    EXPECT_EQ(label.OriginalMaterial(), labelOwn) << "the text keeps its own material";

    shine.pressEnabled.SetValue(false);
    Frame();
    EXPECT_EQ(own.GetMaterial(), dim.get());
    EXPECT_EQ(badge.GetMaterial(), dim.get());
    EXPECT_EQ(label.MaterialForRendering(), faded.get());
    EXPECT_EQ(badge.GetColour(), badgeColour) << "colours are not asked for";

    // The node is still disabled here, so the label cannot fall back to the enabled text material;
    // it returns to its own.
    shine.disabledTextMaterial.Unset(); // back to what the label had at set-up
    Frame();
    EXPECT_EQ(label.MaterialForRendering(), labelOwn);
}

// Legacy sets allowImageChanges and no change flags, which stands for colour and material
// together. Unlike Shine's, its label and image therefore both take the disabled colour.
TEST_F(Buttons, OlderContentThatAllowsImageChangesSwapsColoursAndMaterials) {
    UiDataStorageNodeButton& legacy = Node("Legacy");
    auto& label = *Find("Legacy/LegacyLabel").GetComponent<TorvaneMeshText>();
    const auto faded = std::make_shared<Engine::Material>("Faded", Engine::Material::Shading::Unlit);
    legacy.disabledTextMaterial.SetValue(faded);
    legacy.disabledColour.SetValue({0.25f, 0.25f, 0.25f, 1});
    legacy.pressEnabled.SetValue(false);
    Frame();
    EXPECT_EQ(label.MaterialForRendering(), faded.get());
    EXPECT_EQ(label.GetColour(), (Engine::Colour{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(Find("Legacy").GetComponent<Engine::UiImage>()->GetColour(),
              (Engine::Colour{0.25f, 0.25f, 0.25f, 1}));
}

} // namespace BindingTest
