/*
 * Runs link buttons, text entry buttons and an input field against a keyboard and a link opener
 * that the test controls. The fixture registers both doubles as services and then loads one panel
 * that holds all the widgets. A tap makes a button open a keyboard through the service; the test
 * types into it and finishes it, and the frames that follow carry the result to the node's events
 * and the labels. A keyboard has to be finished before another button can open one, because
 * visibility is shared by them all.
 */
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/TextLabel.h"
#include "platform/device/Opener.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/textinput/UiTextInputPopulators.h"
#include "ui/widgets/images/TorvaneImage.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;
using Torvane::IKeyboard;

/// A keyboard that the test types into and closes.
class HandKeyboard final : public IKeyboard {
public:
    // The test changes the two public fields between frames, and the code that holds the keyboard
    // reads them back through these calls.
    [[nodiscard]] Status GetStatus() const override { return status; }
    [[nodiscard]] std::string Text() const override { return text; }
    Status status = Status::Visible;
    std::string text;
};

/// Opens hand keyboards and keeps what each was opened with.
class HandKeyboards final : public Torvane::IKeyboardService {
public:
    // The caller owns the keyboard and `last` merely points at it, so `last` is good for as long
    // as the caller keeps the keyboard. The options are copied into `opened`, which therefore
    // still holds them after the keyboard has gone.
    [[nodiscard]] std::unique_ptr<IKeyboard> Open(const IKeyboard::Options& options) override {
        opened.push_back(options);
        auto keyboard = std::make_unique<HandKeyboard>();
        keyboard->text = options.text;
        last = keyboard.get();
        return keyboard;
    }
    // Answers for the latest keyboard alone. Before the first Open and after a Finish there is
    // none, and the answer is false.
    [[nodiscard]] bool AnyVisible() const override {
        return last && last->status == IKeyboard::Status::Visible;
    }
    /// The player finishes the open keyboard with `text`.
    void Finish(std::string text, IKeyboard::Status status = IKeyboard::Status::Done) {
        // Needs an open keyboard in `last`. Clearing the pointer makes AnyVisible false at once,
        // so that the next tap can open another keyboard, while the owner still reads the final
        // text and status from the keyboard it holds.
        last->text = std::move(text);
        last->status = status;
        last = nullptr;
    }
    std::vector<IKeyboard::Options> opened;
    HandKeyboard* last = nullptr;
};

/// Texts as they are written, so that the test reads them back unchanged.
class AsWritten final : public Torvane::ILocalisationConverter {
public:
    [[nodiscard]] std::string Language() const override { return "en"; }
    [[nodiscard]] std::string LanguageCode() const override { return "en"; }
    [[nodiscard]] std::string ConvertLocalisationText(const std::string& key) override { return key; }
};

// The tappable objects are 140 high and 300 apart, so a tap at the centre of one cannot land on
// another. The label inside Name is bound to NameText, not to Name itself, so what it shows has
// passed through the node that Name has as its displayText. The child labels and the alert take no
// raycasts, which leaves the taps to their parents.
constexpr const char* EntryPanel = R"(nodes:
  PolicyText: { class: UiDataStorageNodeLocalisationValue, value: "Read {title} at {url} {other}" }
  PolicyTitle: { class: UiDataStorageNodeLocalisationValue, value: "our policy" }
  Policy: { class: UiDataStorageNodeUrlButton, url: "https://example.org/p", displayText: PolicyText, titleText: PolicyTitle, openUrl: true }
  NameHint: { class: UiDataStorageNodeLocalisationValue, value: "Your name" }
  NameText: UiDataStorageNodeRawText
  Name: { class: UiDataStorageNodeTextEntryButton, unsetText: NameHint, displayText: NameText }
  Email: UiDataStorageNodeTextEntryButton
  Field: { class: UiDataStorageNodeInput, stringValue: "Ada" }
objects:
  - name: Policy
    components:
      RectTransform: { anchoredPosition: [0, 600], sizeDelta: [600, 140] }
      UiImage: {}
      Button: {}
      TextLabel: { text: "" }
      UiUrlButtonPopulator: { buttonData: Policy }
  - name: Name
    components:
      RectTransform: { anchoredPosition: [0, 300], sizeDelta: [600, 140] }
      UiImage: {}
      Button: {}
      UiTextEntryButtonPopulator: { buttonData: Name, characterLimit: 12 }
    children:
      - name: Label
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
          TextLabel: { text: "", raycastTarget: false }
          UiTextPopulator: { textData: NameText }
  - name: Email
    components:
      RectTransform: { anchoredPosition: [0, 0], sizeDelta: [600, 140] }
      UiImage: {}
      Button: {}
      UiEmailEntryButtonPopulator: { buttonData: Email, alertImage: Alert }
    children:
      - name: Alert
        components:
          RectTransform: { sizeDelta: [60, 60] }
          TorvaneImage: { raycastTarget: false }
  - name: Field
    components:
      RectTransform: { anchoredPosition: [0, -300], sizeDelta: [600, 140] }
      UiImage: {}
      InputField: { textComponent: Text }
      UiInputPopulator: { inputData: Field }
    children:
      - name: Text
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
          TextLabel: { text: "", raycastTarget: false }
)";

class TextInput : public PanelFixture<> {
protected:
    // The doubles are registered before the manager starts and the panel loads, so that a lookup
    // during either already finds them. The converter is set before the load as well, since the
    // panel's texts go through it.
    TextInput() {
        keyboards = std::make_shared<HandKeyboards>();
        app.GetServices().Set<Torvane::IKeyboardService>(keyboards);
        opener = std::make_shared<Platform::RecordingOpener>();
        app.GetServices().Set<Platform::IOpener>(opener);
        folder.Write("panels/entry.yaml", EntryPanel);
        app.UseContent(folder.root);
        manager = &StartManager();
        manager->SetLocalisationConverter(&texts);
        panel = LoadPanel(*manager, "uiscene_entry");
        Frames(2);
    }
    void TapObject(const std::string& path) { Tap(CentreOf(Find(path))); }
    std::string LabelOf(const std::string& path) const {
        return Find(path).GetComponent<Engine::TextLabel>()->Text();
    }

    // The manager is given the address of this converter, so it is a member and not a local of the
    // constructor.
    AsWritten texts;
    std::shared_ptr<HandKeyboards> keyboards;
    std::shared_ptr<Platform::RecordingOpener> opener;
};

} // namespace

TEST_F(TextInput, ALinkButtonFillsItsLinkAndTitleAndLeavesOtherPlaceholders) {
    auto& policy = Node<UiDataStorageNodeUrlButton>("Policy");
    EXPECT_EQ(LabelOf("Policy"), "Read our policy at https://example.org/p {other}");
    EXPECT_EQ(policy.Title(), "our policy");

    // Without a title the link stands for it; without a display text the link is the text.
    struct Case {
        const char* display;
        bool withTitle;
        std::string shown;
    };
    auto& display = Node<UiDataStorageNodeLocalisationValue>("PolicyText");
    // The link stands in for the title in the first case, so it appears twice. The second shows
    // that a placeholder is filled each time it occurs. In the third, "{ur}l}" and "{url" are not
    // complete placeholders and stay as typed. The empty display text of the last case gives the
    // bare link.
    for (const Case& each :
         {Case{"{url} / {title}", false, "https://example.org/p / https://example.org/p"},
          Case{"{title}{title}", true, "our policyour policy"}, Case{"{ur}l} {url", true, "{ur}l} {url"},
          Case{"", true, "https://example.org/p"}}) {
        // Overriding the string of the display node changes what the button formats without
        // loading the panel again.
        display.Override(
            std::make_shared<Torvane::LocalisationString>(display.LocalisationConverter(), each.display));
        policy.titleText = each.withTitle ? Engine::Ref<UiDataStorageNodeLocalisationValue>(
                                                &Node<UiDataStorageNodeLocalisationValue>("PolicyTitle"))
                                          : Engine::Ref<UiDataStorageNodeLocalisationValue>();
        EXPECT_EQ(policy.FormattedText(), each.shown) << each.display;
    }
    // With no display node at all the result is the same as with an empty text.
    policy.displayText = {};
    EXPECT_EQ(policy.FormattedText(), "https://example.org/p");
}

TEST_F(TextInput, APressedLinkRaisesItsEventsInOrderAndOpensTheLinkOnlyWhileInteractable) {
    auto& policy = Node<UiDataStorageNodeUrlButton>("Policy");
    Strings heard;
    policy.pressedAction.Subscribe([&] { heard.push_back("pressed"); });
    // Comparing addresses shows that the event hands over the panel's node itself and not a copy
    // of it.
    policy.pressedActionShared.Subscribe(
        [&](UiDataStorageNodeUrlButton& node) { heard.push_back(&node == &policy ? "shared" : "other"); });
    policy.pressedActionWithData.Subscribe([&](const std::string& link) { heard.push_back(link); });
    TapObject("Policy");
    EXPECT_EQ(heard, (Strings{"pressed", "shared", "https://example.org/p"}));
    // The index below needs one call to be there, so a wrong count ends the test here.
    ASSERT_EQ(opener->Calls().size(), 1u);
    EXPECT_EQ(opener->Calls()[0].link, "https://example.org/p");

    policy.pressEnabled.SetValue(false);
    // The change gets a frame to reach the button before the tap. Afterwards the three events and
    // the one opened link from before must still be all there is.
    Frame();
    TapObject("Policy");
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(opener->Calls().size(), 1u);
}

TEST_F(TextInput, ATextEntryOpensOneKeyboardAndShowsTheEntryOrTheUnsetText) {
    auto& name = Node<UiDataStorageNodeTextEntryButton>("Name");
    Strings entries;
    name.changedActionWithValue.Subscribe([&](const std::string& text) { entries.push_back(text); });
    // Nothing has been entered yet, so the label shows the text of NameHint, which also becomes
    // the keyboard's placeholder below.
    EXPECT_EQ(LabelOf("Name/Label"), "Your name");

    TapObject("Name");
    ASSERT_EQ(keyboards->opened.size(), 1u);
    EXPECT_EQ(keyboards->opened[0].placeholder, "Your name");
    EXPECT_EQ(keyboards->opened[0].characterLimit, 12);
    TapObject("Name");  // its keyboard is open
    TapObject("Email"); // and it is visible to every button
    EXPECT_EQ(keyboards->opened.size(), 1u);

    keyboards->last->text = "Ad"; // the text so far shows while the player types
    Frames(2);
    EXPECT_EQ(LabelOf("Name/Label"), "Ad");
    keyboards->Finish("Ada");
    Frames(2);
    // One report for the whole entry: the "Ad" seen on the way was shown but not reported.
    EXPECT_EQ(entries, (Strings{"Ada"}));
    EXPECT_EQ(LabelOf("Name/Label"), "Ada");

    TapObject("Name"); // the keyboard starts from the entry, and a cancel keeps it
    EXPECT_EQ(keyboards->opened.back().text, "Ada");
    // "Bob" is dropped with the cancel. That it was not reported either shows at the end of the
    // test, where the entries are "Ada" and the empty text with nothing between them.
    keyboards->Finish("Bob", IKeyboard::Status::Canceled);
    Frames(2);
    EXPECT_EQ(LabelOf("Name/Label"), "Ada");

    TapObject("Name"); // cleared: the unset text shows, and the empty entry is reported
    keyboards->Finish("");
    Frames(2);
    EXPECT_EQ(entries, (Strings{"Ada", ""}));
    EXPECT_EQ(LabelOf("Name/Label"), "Your name");
}

TEST_F(TextInput, AnEmailEntryIsTrimmedAndFlaggedUnlessItIsAnAddress) {
    auto& email = Node<UiDataStorageNodeTextEntryButton>("Email");
    // The reference is taken once and read again after each entry, so it follows the same image
    // through all the cases.
    const auto& alert = *Find("Email/Alert").GetComponent<TorvaneImage>();
    EXPECT_FALSE(alert.Enabled()) << "hidden until something is entered";
    Strings entries;
    email.changedActionWithValue.Subscribe([&](const std::string& text) { entries.push_back(text); });
    struct Case {
        const char* typed;
        const char* reported;
        bool flagged;
    };
    // The first case loses its outer spaces and passes. The others are flagged for a domain that
    // ends in a dot, nothing before the @, nothing after it, no @ at all, and no text. A flagged
    // entry is still reported, so the alert informs and does not reject.
    for (const Case& each :
         {Case{"  ada@example.org ", "ada@example.org", false}, Case{"ada@example.", "ada@example.", true},
          Case{"@example.org", "@example.org", true}, Case{"ada@", "ada@", true},
          Case{"ada.example.org", "ada.example.org", true}, Case{"", "", true}}) {
        TapObject("Email");
        // Finish cleared `last` in the round before, so a keyboard here proves that this tap
        // opened a new one. The test has to stop without it, because Finish writes through the
        // pointer.
        ASSERT_NE(keyboards->last, nullptr) << each.typed;
        EXPECT_EQ(keyboards->opened.back().keyboardType, IKeyboard::KeyboardType::EmailAddress);
        keyboards->Finish(each.typed);
        Frames(2);
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back(), each.reported) << each.typed;
        EXPECT_EQ(alert.Enabled(), each.flagged) << each.typed;
    }
}

TEST_F(TextInput, AnInputFieldShowsItsNodeAndReportsTypingWithoutWritingIt) {
    auto& node = Node<UiDataStorageNodeInput>("Field");
    auto& field = *Find("Field").GetComponent<Engine::InputField>();
    EXPECT_EQ(field.Text(), "Ada");
    Strings changed, completed;
    node.StringValueHasChanged.Subscribe([&](const std::string& text) { changed.push_back(text); });
    // Typing and completion are kept in separate lists, so that the test can tell when each is
    // raised: the first while the field is edited, the second when the edit ends.
    node.InputHasCompleted.Subscribe([&](const std::string& text) { completed.push_back(text); });

    TapObject("Field");
    // The character goes in behind the existing text, which makes "Ada" into "Ada!" and not "!"
    // alone.
    Engine::Input::Of(app).State().TypeText("!");
    Frame();
    EXPECT_EQ(changed, (Strings{"Ada!"}));
    EXPECT_EQ(node.stringValue.Value(), "Ada") << "typing never writes the node";
    TapObject("Policy"); // a tap elsewhere ends the edit
    EXPECT_EQ(completed, (Strings{"Ada!"}));

    // The field follows without a frame in between, so this binding works by observing the value
    // and not by polling it.
    node.stringValue.SetValue("Bo");
    EXPECT_EQ(field.Text(), "Bo");
    EXPECT_EQ(changed.size(), 1u) << "the node's own text is not reported back";

    // The four settings are also observed, and the checks below read them straight after the
    // writes with no frame between.
    node.contentType.SetValue(UiInputContentType::Password);
    node.characterLimitValue.SetValue(4);
    node.lineLimitValue.SetValue(3);
    node.canEdit.SetValue(false);
    EXPECT_EQ(field.GetContentType(), Engine::InputField::ContentType::Password);
    EXPECT_EQ(field.CharacterLimit(), 4);
    EXPECT_EQ(field.LineLimit(), 3);
    EXPECT_EQ(Find("Field/Text").GetComponent<Engine::TextLabel>()->Text(), "**") << "Bo, hidden";
    EXPECT_FALSE(field.Interactable());
    // The field falls back to Standard and does not keep the Password type it had.
    node.contentType.SetValue(UiInputContentType::EmailAddress); // none such in the field
    EXPECT_EQ(field.GetContentType(), Engine::InputField::ContentType::Standard);

    // A focus asked for comes with the next change of an observed value.
    node.canEdit.SetValue(true);
    // canEdit is switched back on before this call because it is an observed value too: set
    // afterwards, it would be the change that brings the focus, and the check below would fail.
    node.Select();
    EXPECT_FALSE(field.IsFocused());
    // Any real change would do here. The limit goes from 4 to 8, which is enough to deliver the
    // waiting focus.
    node.characterLimitValue.SetValue(8);
    Frame();
    EXPECT_TRUE(field.IsFocused());
}

} // namespace BindingTest
