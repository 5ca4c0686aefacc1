// Text populators: letter case, bound font styles, the framework text's reveals, the typewriter, the
// text standing in the scene, and ordinal numbers.

#include "engine/ui/core/Canvas.h"
#include "engine/ui/graphics/TextLabel.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/populators/UiTextPopulator.h"
#include "ui/binding/text/UiDataStorageNodeNumberText.h"
#include "ui/binding/text/UiTextCase.h"
#include "ui/widgets/text/ScaledText.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// Each object pairs a label with a populator, whose textData names the node that fills it. The
// frame counts in the tests are worked out from the delays, rates and pauses written here, so the
// two have to change together. Level takes its style from the shared Slanted node, and Orders
// carries both a weight and a letter case in its style flags.
constexpr const char* TextPanel = R"(nodes:
  Slanted: { class: UiDataStorageNodeFontStyleValue, value: Italic }
  Level: { class: UiDataStorageNodeNumberText, prefix: "lvl ", fontStyle: $Slanted }
  Orders: { class: UiDataStorageNodeRawText, text: "The hangar doors open", meshFontStyle: [Bold, UpperCase] }
  Wait: { class: UiDataStorageNodeRawText, text: "Loading" }
  Story: { class: UiDataStorageNodeRawText, text: "Go now" }
  Briefing: { class: UiDataStorageNodeRawText, text: "Three short words" }
  Sign: { class: UiDataStorageNodeRawText, text: "Gym", prefix: "The ", colour: "#FF0000" }
  Caption: { class: UiDataStorageNodeRawText, text: "Caption", fontSize: 30, fontScale: 1.5 }
objects:
  - name: Level
    components:
      RectTransform: { sizeDelta: [600, 100] }
      TextLabel: { text: "", font: Bold }
      UiTextPopulator: { textData: Level, mode: UpperCase }
  - name: Orders
    components:
      RectTransform: { sizeDelta: [900, 100] }
      TorvaneMeshText: { text: "" }
      UiMeshTextPopulator: { textData: Orders, displayMode: Characters, displayDelay: 0.5, displayRate: 20 }
  - name: Wait
    components:
      RectTransform: { sizeDelta: [600, 100] }
      TorvaneMeshText: { text: "" }
      UiMeshTextPopulator: { textData: Wait, displayMode: Ellipses, displayRate: 20 }
  - name: Briefing
    components:
      RectTransform: { sizeDelta: [600, 100] }
      TorvaneMeshText: { text: "" }
      UiMeshTextPopulator: { textData: Briefing, displayMode: Words, displayRate: 10 }
  - name: Story
    components:
      RectTransform: { sizeDelta: [600, 100] }
      TextLabel: { text: "" }
      UiTypewriteTextPopulator: { textData: Story, letterPause: 0.1 }
  - name: Caption
    components:
      RectTransform: { sizeDelta: [600, 100] }
      ScaledText: { targetFontSize: 40 }
      UiTextPopulator: { textData: Caption }
  - name: Board
    components:
      RectTransform: { sizeDelta: [190, 62] }
      Canvas: { renderMode: WorldSpace }
    children:
      - name: Label
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
          TextLabel: { text: "", colour: "#22304A" }
          Ui3dTextPopulator: { textData: Sign }
)";

class TextPopulators : public PanelFixture<> {
protected:
    // The content has to be written and in use before the panel is loaded. The one frame at the
    // end fills the labels before a test reads them, and it also counts as the first sixtieth of a
    // second of each reveal.
    TextPopulators() {
        folder.Write("panels/texts.yaml", TextPanel);
        app.UseContent(folder.root);
        panel = LoadPanel(StartManager(), "uiscene_texts");
        Frame();
    }
    // The path is looked up below the panel's first root object and may go through children, as in
    // "Board/Label". It must name an object that has a label, since the results are used
    // unchecked. Framework and scaling texts are found here too, as kinds of TextLabel.
    [[nodiscard]] Engine::TextLabel& Label(const std::string& path) const {
        Engine::Transform* found = panel->Scene().RootSceneObjectList().front()->GetTransform().Find(path);
        return *found->GetSceneObject().GetComponent<Engine::TextLabel>();
    }
};

} // namespace

TEST(TextCase, LettersBeyondAsciiChangeCaseAndAnUnknownModeIsNamed) {
    struct Case {
        UiTextDisplayMode mode;
        const char* in;
        const char* out;
    };
    // The texts are UTF-8, so a change byte by byte would leave the umlauts as they are. Upper
    // case can also add letters: "ß" becomes "SS".
    for (const Case& each :
         {Case{UiTextDisplayMode::UpperCase, "Squad 3", "SQUAD 3"},
          Case{UiTextDisplayMode::UpperCase, "Straße über Öl", "STRASSE ÜBER ÖL"},
          Case{UiTextDisplayMode::LowerCase, "ÄRGER IM ÜBUNGSLAGER", "ärger im übungslager"},
          Case{UiTextDisplayMode::UpperCase, "élan", "ÉLAN"},
          Case{UiTextDisplayMode::AsIs, "Straße", "Straße"}}) {
        std::string text = each.in;
        ApplyDisplayMode(each.mode, text);
        EXPECT_EQ(text, each.out) << each.in;
    }
    std::string text = "x";
    // Caught by hand rather than with EXPECT_THROW, so that the message and the number in it can
    // be compared.
    try {
        ApplyDisplayMode(static_cast<UiTextDisplayMode>(7), text);
        ADD_FAILURE() << "no error";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Unsupported display mode: 7");
    }
}

TEST_F(TextPopulators, TheWholeFormattedTextTakesTheCaseAndTheBoundStyleUntilItIsUnset) {
    auto& level = Node<UiDataStorageNodeNumberText>("Level");
    level.SetNumber(3);
    Frame();
    // The authored prefix is "lvl " in small letters, so the case is applied after prefix and
    // number have been joined.
    EXPECT_EQ(Label("Level").Text(), "LVL 3");
    EXPECT_EQ(Label("Level").GetFontStyle(), Engine::FontStyle::Italic) << "from the shared style node";
    level.fontStyle.SetValue(Engine::FontStyle::BoldAndItalic);
    Frame();
    EXPECT_EQ(Label("Level").GetFontStyle(), Engine::FontStyle::BoldAndItalic);
    // Without a value of its own the text shows Italic again, as Slanted gives it, and not a plain
    // style.
    level.fontStyle.Unset();
    Frame();
    EXPECT_EQ(Label("Level").GetFontStyle(), Engine::FontStyle::Italic);
    level.prefix.SetValue("Stufe ");
    level.SetNumber(12);
    Frame();
    EXPECT_EQ(Label("Level").Text(), "STUFE 12");
}

TEST_F(TextPopulators, AScalingTextTakesSizeTimesScaleInWholeUnitsAsTheSizeItScalesFrom) {
    // The cast to a reference throws if the object holds some other kind of label, which fails the
    // test at once.
    auto& caption = dynamic_cast<ScaledText&>(Label("Caption"));
    // The node's size and scale give 30 * 1.5 = 45, which replaces the target of 40 authored on
    // the label.
    EXPECT_EQ(caption.TargetFontSize(), 45);
    EXPECT_EQ(caption.FontSize(), 45) << "unscaled, it shows the size it scales from";
    Node<UiDataStorageNodeRawText>("Caption").fontSize.SetValue(21);
    Frame();
    // The fraction is cut: 21 * 1.5 is 31.5, which rounding up or to even would have made 32.
    EXPECT_EQ(caption.TargetFontSize(), 31) << "31.5, in whole units";
    EXPECT_EQ(caption.FontSize(), 31);
}

TEST_F(TextPopulators, AFrameworkTextRevealsItsCharactersAfterTheDelayAndKeepsGoingForTheSameText) {
    Engine::TextLabel& orders = Label("Orders");
    EXPECT_EQ(orders.Text(), "THE HANGAR DOORS OPEN") << "the node's style flags give the case";
    EXPECT_EQ(orders.GetFontStyle(), Engine::FontStyle::Bold);
    // With the fixture's frame this makes 29, one short of the 30 frames that the delay lasts.
    Frames(28); // within the half-second delay
    EXPECT_EQ(orders.VisibleCharacters(), 0);
    Frames(32); // half a second after the delay: 10 of 20 a second
    // Frame 61 is 31 frames past the delay, and 31 / 60 * 20 is about 10.3 characters. The
    // tolerance covers the rounding to whole characters.
    EXPECT_NEAR(orders.VisibleCharacters(), 10, 1);
    // Assigning an equal text must not restart the reveal: that would bring back the delay and
    // show 0 characters, where 34 frames past the delay give about 11.3.
    Node<UiDataStorageNodeRawText>("Orders").text.SetValue("The hangar doors open");
    Frames(3);
    EXPECT_GE(orders.VisibleCharacters(), 11) << "the same text does not start again";
    Node<UiDataStorageNodeRawText>("Orders").text.SetValue("Close them");
    Frame();
    EXPECT_EQ(orders.Text(), "CLOSE THEM");
    EXPECT_EQ(orders.VisibleCharacters(), 0) << "a new text waits for the delay again";
}

TEST_F(TextPopulators, WordsComeOneAtATimeAtTheRate) {
    Engine::TextLabel& briefing = Label("Briefing");
    // A step that has begun counts as a whole word. One frame is 1 / 60 * 10, about 0.17 words,
    // and shows 1; seven frames are about 1.17 and show 2; thirteen are about 2.17 and show 3. The
    // fixture's frame keeps these checks just past each tenth of a second, away from the boundary
    // itself.
    EXPECT_EQ(briefing.VisibleWords(), 1) << "the first step, a sixtieth of a second at 10 a second";
    Frames(6); // a tenth of a second more
    EXPECT_EQ(briefing.VisibleWords(), 2);
    Frames(6);
    EXPECT_EQ(briefing.VisibleWords(), 3);
}

TEST_F(TextPopulators, EllipsesShowOneTwoAndThreeDotsInTurn) {
    Engine::TextLabel& wait = Label("Wait");
    // The text holds all three dots from the start, and only the number of visible characters
    // changes, so the layout of the text can stay the same.
    EXPECT_EQ(wait.Text(), "Loading...");
    std::vector<int> dots;
    for (int frame = 0; frame < 12; ++frame) {
        Frame();
        // "Loading" has 7 letters, so what is visible beyond them are dots.
        const int shown = wait.VisibleCharacters() - 7;
        // At 20 steps a second each number of dots stays for three frames, so repeats are dropped
        // and only the changes are kept.
        if (dots.empty() || dots.back() != shown)
            dots.push_back(shown);
    }
    // Twelve frames span four steps of three frames. The assertion also keeps the loop below from
    // passing with nothing to compare.
    ASSERT_GE(dots.size(), 4u);
    // The remainder wraps the sequence: 1 leads to 2, 2 to 3, and 3 back to 1. The check holds
    // whichever number the loop above happened to see first.
    for (std::size_t i = 1; i < dots.size(); ++i)
        EXPECT_EQ(dots[i], dots[i - 1] % 3 + 1) << "after " << dots[i - 1] << " dots";
}

TEST_F(TextPopulators, ATypewriterStartsANewTextFromItsFirstLetterAndTypesOnThroughTheSameOne) {
    Engine::TextLabel& story = Label("Story");
    Frames(20); // a third of a second: about three letters
    // A copy, kept to measure the growth of the label's text further down.
    const std::string typed = story.Text();
    EXPECT_GE(typed.size(), 2u);
    EXPECT_LT(typed.size(), 6u);
    // Searching backwards from position 0 can only match at the beginning, so this asks whether
    // the typed letters are a prefix of the text.
    EXPECT_EQ(std::string("Go now").rfind(typed, 0), 0u) << typed;
    Node<UiDataStorageNodeRawText>("Story").text.SetValue("Go now"); // the same text
    // Six frames are one pause of 0.1 seconds, enough for one more letter.
    Frames(6);
    EXPECT_GT(story.Text().size(), typed.size()) << "typed on, not started again";
    Node<UiDataStorageNodeRawText>("Story").text.SetValue("Hold the line");
    Frames(2);
    // Two frames are shorter than one pause, so at most the first letter of the new text can be
    // there.
    EXPECT_LE(story.Text().size(), 1u) << story.Text();
    // The 13 letters need about 1.3 seconds, or 78 frames.
    Frames(200);
    EXPECT_EQ(story.Text(), "Hold the line");
}

TEST_F(TextPopulators, ATextInTheSceneIsWrittenEveryFrameAndKeepsItsAuthoredStyle) {
    Engine::TextLabel& sign = Label("Board/Label");
    EXPECT_EQ(sign.Text(), "The Gym");
    // The node asks for red, but only its text and prefix reach a label in the scene.
    EXPECT_EQ(sign.GetColour(), *Engine::Colour::Parse("#22304A")) << "no styles from the node";
    sign.SetText("scribbled over");
    Frame();
    EXPECT_EQ(sign.Text(), "The Gym") << "written again although the node did not change";
}

TEST(OrdinalNumber, SuffixesFollowTheLastTwoDigitsAndPlacesBelowOneArePlain) {
    struct Case {
        double number;
        const char* text;
    };
    // The numbers 11 to 13 take "th" in every hundred, hence 111th and 113th beside 101st. The
    // fraction is cut toward zero, so -0.5 gives "0", where a floor would give -1. Numbers too
    // large for a 32-bit integer stop at its maximum, 2147483647.
    for (const Case& each : {Case{0, "0"}, Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{4, "4th"},
                             Case{11, "11th"}, Case{12, "12th"}, Case{13, "13th"}, Case{21, "21st"},
                             Case{22, "22nd"}, Case{101, "101st"}, Case{111, "111th"}, Case{113, "113th"},
                             Case{-4, "-4"}, Case{2.9, "2nd"}, Case{-0.5, "0"}, Case{1e12, "2147483647th"}})
        EXPECT_EQ(UiDataStorageNodeOrdinalNumber::Ordinal(each.number), each.text) << each.number;
}

TEST_F(TextPopulators, AnOrdinalIsFormattedLikeAnyNumberText) {
    auto& place = Engine::DataAsset::Create<UiDataStorageNodeOrdinalNumber>();
    place.prefix.SetValue("Place ");
    place.SetNumber(22.7); // floored, as every number text is by default
    EXPECT_EQ(place.Format(""), "Place 22nd");
    // The assigned text is the bare ordinal; the prefix is added only by Format.
    EXPECT_EQ(place.AssignedText(), "22nd");
}

} // namespace BindingTest
