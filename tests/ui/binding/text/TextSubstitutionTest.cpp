// Placeholders in texts, the sources that fill them, localised texts and a text on a screen that
// follows its sources.

#include "engine/ui/graphics/TextLabel.h"
#include "ui/binding/BindingFixture.h"
#include "ui/binding/core/ReferenceMap.h"
#include "ui/binding/nodes/UiDataStorageNodeList.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/binding/text/UiDataStorageNodeNumberText.h"

#include <map>

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

/// Two languages of one key; every other text comes back as it is.
class TwoLanguages final : public Torvane::ILocalisationConverter {
public:
    [[nodiscard]] std::string Language() const override { return german ? "de" : "en"; }
    [[nodiscard]] std::string LanguageCode() const override { return Language(); }
    // Only an exact key is translated. Anything else comes back unchanged, including a text that
    // merely contains a key and a text that has already been translated.
    [[nodiscard]] std::string ConvertLocalisationText(const std::string& key) override {
        if (key == "loc_greeting")
            return german ? "Hallo" : "Hello";
        if (key == "loc_crew")
            return german ? "Mannschaft" : "Crew";
        return key;
    }
    // Changing this notifies nobody. A test has to call LanguageChanged on the manager afterwards,
    // or the texts already shown keep the old language.
    bool german = false;
};

class TextSubstitution : public BindingFixture {
protected:
    template <typename T>
    T& Make(const std::string& identifier) {
        // The node belongs to no screen asset and is never initialised, which is enough for
        // calling Format directly. Placeholders find it by the identifier set here.
        T& node = Engine::DataAsset::Create<T>();
        node.SetIdentifier(identifier);
        return node;
    }
    // Builds a text whose placeholders can be filled from the given nodes. The list holds
    // references to the nodes themselves, so a value set on a source later on still counts.
    UiDataStorageNodeRawText& Text(std::vector<UiDataStorageNode*> sources) {
        auto& text = Make<UiDataStorageNodeRawText>("Text");
        for (UiDataStorageNode* each : sources)
            text.substitutionList.emplace_back(Engine::Ref<UiDataStorageNode>(each));
        return text;
    }
};

// Greeting has no text of its own, so the key authored on its label stands in for it. Legacy names
// one source in each of the two lists, which have to end up as one. The size and colour authored
// on the Greeting label are what the style test expects back at its end.
constexpr const char* SubstitutionPanel = R"(nodes:
  Who: { class: UiDataStorageNodeStringValue, value: "Ann" }
  Coins: UiDataStorageNodeNumberText
  Greeting: { class: UiDataStorageNodeText, substitutionList: [Who] }
  Legacy: { class: UiDataStorageNodeRawText, text: "{Coins} for {Who}", substitutionList: [Coins], substitutionStringList: [Who] }
objects:
  - name: Greeting
    components:
      TextLabel: { text: "loc_greeting", fontSize: 40, colour: "#FFFFFF" }
      UiTextPopulator: { textData: Greeting }
  - name: Legacy
    components:
      TextLabel: {}
      UiTextPopulator: { textData: Legacy }
)";

// An unset node shows its label's authored key, on an object shown only after the panel has opened;
// a shared localised text fills a placeholder.
constexpr const char* LanguagePanel = R"(nodes:
  Crew: { class: UiDataStorageNodeLocalisationValue, value: "loc_crew" }
  Title: UiDataStorageNodeText
  Roster: { class: UiDataStorageNodeText, text: "{Crew}: 3", substitutionList: [Crew] }
objects:
  - name: Title
    active: false
    components:
      TextLabel: { text: "loc_greeting", fontSize: 40, colour: "#FFFFFF" }
      UiTextPopulator: { textData: Title }
  - name: Roster
    components:
      TextLabel: {}
      UiTextPopulator: { textData: Roster }
)";

// A list whose rows show a keyed label as it is and a keyed label that a localised node fills.
constexpr const char* LanguageListPanel = R"(nodes:
  Rows: { class: UiDataStorageNodeList, element: Row }
  Row:
    class: UiDataStorageNodeCell
    nodes:
      Name: UiDataStorageNodeText
objects:
  - name: List
    components:
      UiListPopulator: { listData: Rows, element: Row }
    children:
      - name: Row
        components:
          UiCellPopulator: { cellData: Row }
        children:
          - name: Greeting
            components:
              TextLabel: { text: "loc_greeting" }
          - name: Name
            components:
              TextLabel: { text: "loc_crew" }
              UiTextPopulator: { textData: Name }
)";

} // namespace

TEST_F(TextSubstitution, ListRowsStartInTheCurrentLanguageAndFollowItsChanges) {
    Write("panels/rows.yaml", LanguageListPanel);
    TestUiManager& manager = StartManager();
    TwoLanguages languages;
    // Set before the panel is loaded, so that its first texts are already converted. The converter
    // is passed by address and declared before the panel, so it outlives the panel whose texts go
    // through it.
    manager.SetLocalisationConverter(&languages);
    auto panel = LoadPanel(manager, "uiscene_rows");
    auto& rows = *panel->FindDataStorageNode<UiDataStorageNodeList>("Rows");
    Frame();
    // The texts of the rows after the template, which stays hidden in front of them.
    auto shown = [&] {
        // Greeting has no populator and depends on the label's own key, while Name is filled
        // through its node. Reading both from each row checks the two ways side by side. Inactive
        // rows are skipped, which leaves out the template.
        Strings texts;
        for (const Engine::Transform* row :
             panel->Scene().RootSceneObjectList().front()->GetTransform().Find("List")->Children())
            if (row->GetSceneObject().ActiveSelf())
                for (const char* label : {"Greeting", "Name"})
                    texts.push_back(
                        row->Find(label)->GetSceneObject().GetComponent<Engine::TextLabel>()->Text());
        return texts;
    };
    manager.CloneListElement<UiDataStorageNodeCell>(*panel, rows, "a");
    Frames(2);
    EXPECT_EQ(shown(), (Strings{"Hello", "Crew"}));
    languages.german = true;
    manager.LanguageChanged();
    // This row is cloned after the change, so it has to start in German, while the row made before
    // it has to be translated again.
    manager.CloneListElement<UiDataStorageNodeCell>(*panel, rows, "b");
    Frames(2);
    EXPECT_EQ(shown(), (Strings{"Hallo", "Mannschaft", "Hallo", "Mannschaft"}));
    // Going back works only if the labels still know their keys: "Hallo" is no key, and the
    // converter would return it unchanged.
    languages.german = false;
    manager.LanguageChanged();
    Frame();
    EXPECT_EQ(shown(), (Strings{"Hello", "Crew", "Hello", "Crew"}));
}

TEST_F(TextSubstitution, AuthoredKeysAndSharedTextsFollowAChangeOfLanguage) {
    Write("panels/language.yaml", LanguagePanel);
    TestUiManager& manager = StartManager();
    TwoLanguages languages;
    manager.SetLocalisationConverter(&languages);
    auto panel = LoadPanel(manager, "uiscene_language");
    Frame();
    auto object = [&](const std::string& name) -> Engine::SceneObject& {
        return panel->Scene().RootSceneObjectList().front()->GetTransform().Find(name)->GetSceneObject();
    };
    auto label = [&](const std::string& name) {
        return object(name).GetComponent<Engine::TextLabel>()->Text();
    };
    // The object was inactive when the panel opened, so its authored key has to be picked up now
    // and still be translated.
    object("Title").SetActive(true);
    Frame();
    EXPECT_EQ(label("Title"), "Hello");
    EXPECT_EQ(label("Roster"), "Crew: 3");
    languages.german = true;
    manager.LanguageChanged();
    Frame();
    EXPECT_EQ(label("Title"), "Hallo");
    // The text around the placeholder is no key and stays as it is; the change arrives through the
    // shared Crew value that fills it.
    EXPECT_EQ(label("Roster"), "Mannschaft: 3");
    auto& title = *panel->FindDataStorageNode<UiDataStorageNodeText>("Title");
    // Another text is shown in between, to make sure that it does not overwrite the remembered
    // authored key.
    title.text.SetValue("loc_crew");
    Frame();
    title.text.Unset(); // back to the authored text, in the new language
    Frame();
    EXPECT_EQ(label("Title"), "Hallo");
}

TEST_F(TextSubstitution, PlaceholdersTakeTheTextsOfTheirSources) {
    auto& name = Make<UiDataStorageNodeRawText>("name");
    // Gets no text at all, so its placeholder stays in the result just as one with an unknown name
    // does.
    auto& unset = Make<UiDataStorageNodeRawText>("unset");
    auto& shared = Make<UiDataStorageNodeStringValue>("b");
    auto& titled = Make<UiDataStorageNodeRawText>("a");
    name.text.SetValue("Ann");
    shared.SetAuthored("B");
    titled.text.SetValue("A");
    // A source contributes its formatted text, so its prefix comes along and "{a}{b}" gives "<AB".
    titled.prefix.SetValue("<");
    UiDataStorageNodeRawText& text = Text({&name, &unset, &titled, &shared});
    struct Case {
        const char* in;
        const char* out;
    };
    // Names are matched with their letter case, so "{Name}" stays. A name runs from its opening
    // brace to the next closing one: in "{b}{a{b}" the second name is "a{b", which no source has,
    // so that whole piece is kept and the "{b}" inside it is not filled. Braces without a partner
    // are ordinary characters.
    for (const Case& each : {Case{"Hello {name}!", "Hello Ann!"}, Case{"Hello {unset}!", "Hello {unset}!"},
                             Case{"Hello {nobody}!", "Hello {nobody}!"}, Case{"{a}{b}", "<AB"},
                             Case{"x{b}y{name}z", "xByAnnz"}, Case{"{Name}", "{Name}"},
                             Case{"open {b", "open {b"}, Case{"{b}{a{b}", "B{a{b}"}, Case{"}{b}{", "}B{"}})
        EXPECT_EQ(text.Format(each.in), each.out) << each.in;
}

TEST_F(TextSubstitution, PrefixAndSuffixWrapEvenAnEmptyTextUnlessFormattingIsBypassed) {
    auto& name = Make<UiDataStorageNodeRawText>("name");
    name.text.SetValue("Ann");
    UiDataStorageNodeRawText& text = Text({&name});
    text.prefix.SetValue("P");
    text.suffix.SetValue("S");
    EXPECT_EQ(text.Format(""), "PS");
    EXPECT_EQ(text.Format("{name}"), "PAnnS");
    // Bypassing skips the placeholders as well as the prefix and suffix.
    text.SetBypassFormatting(true);
    EXPECT_EQ(text.Format("{name}"), "{name}");
}

TEST_F(TextSubstitution, SourcesThatNameEachOtherStopAndKeepTheirPlaceholders) {
    auto& first = Make<UiDataStorageNodeRawText>("first");
    auto& second = Make<UiDataStorageNodeRawText>("second");
    first.text.SetValue("1{second}");
    second.text.SetValue("2{first}");
    // The two texts now refer to each other, so filling them goes 1{second}, 12{first},
    // 121{second} and so on, and needs a limit to come to an end.
    first.substitutionList.emplace_back(Engine::Ref<UiDataStorageNode>(&second));
    second.substitutionList.emplace_back(Engine::Ref<UiDataStorageNode>(&first));
    const std::string shown = first.Format(first.AssignedText());
    // At least eight levels must have been filled. The exact limit is left open, and only a
    // remaining brace shows that the filling stopped at a placeholder.
    EXPECT_EQ(shown.rfind("12121212", 0), 0u) << shown;
    EXPECT_NE(shown.find('{'), std::string::npos) << shown;
}

TEST_F(TextSubstitution, ACopyFillsItsPlaceholdersFromTheCopiesMadeWithIt) {
    auto& name = Make<UiDataStorageNodeRawText>("name");
    // The copy has the same identifier as its original, so "{name}" in the text matches it once
    // the reference has been moved.
    auto& copyOfName = Make<UiDataStorageNodeRawText>("name");
    auto& other = Make<UiDataStorageNodeRawText>("other");
    name.text.SetValue("template");
    copyOfName.text.SetValue("copy");
    other.text.SetValue("other");
    UiDataStorageNodeRawText& text = Text({&name, &other});
    ReferenceMap map;
    map.AddMapping(name, copyOfName);
    // Remapping a second time must change nothing: the list then refers to the copy, for which the
    // map has no entry. The source called "other" has no entry either and is kept both times.
    for (int twice = 0; twice < 2; ++twice)
        text.RemapReferences(map);
    EXPECT_EQ(text.Format("{name} {other}"), "copy other");
}

TEST_F(TextSubstitution, AScreenTextFollowsItsSourcesItsOlderListsAndTheLanguage) {
    Write("panels/substitution.yaml", SubstitutionPanel);
    TestUiManager& manager = StartManager();
    TwoLanguages languages;
    manager.SetLocalisationConverter(&languages);
    auto panel = LoadPanel(manager, "uiscene_substitution");
    Frame();
    auto label = [&](const std::string& name) {
        Engine::Transform* root = &panel->Scene().RootSceneObjectList().front()->GetTransform();
        return root->Find(name)->GetSceneObject().GetComponent<Engine::TextLabel>()->Text();
    };
    auto& legacy = *panel->FindDataStorageNode<UiDataStorageNodeRawText>("Legacy");
    // One source was authored in substitutionList and one in the older substitutionStringList;
    // both are now in the same list.
    EXPECT_EQ(legacy.substitutionList.size(), 2u);
    // A number node that was never set gives "0", unlike an unset text, whose placeholder would
    // stay.
    EXPECT_EQ(label("Legacy"), "0 for Ann");
    panel->FindDataStorageNode<UiDataStorageNodeNumberText>("Coins")->SetNumber(42);
    Frame();
    EXPECT_EQ(label("Legacy"), "42 for Ann");

    auto& greeting = *panel->FindDataStorageNode<UiDataStorageNodeText>("Greeting");
    EXPECT_EQ(label("Greeting"), "Hello");
    greeting.text.SetValue("loc_greeting, {Who}");
    Frame();
    EXPECT_EQ(label("Greeting"), "loc_greeting, Ann"); // a text with more than a key is shown as written
    // Now the text is nothing but the key, so it is translated again.
    greeting.text.SetValue("loc_greeting");
    languages.german = true;
    manager.LanguageChanged();
    Frame();
    EXPECT_EQ(label("Greeting"), "Hallo");
    // The node hands out the translated text too, not the key that was assigned to it.
    EXPECT_EQ(greeting.AssignedText(), "Hallo");
}

TEST_F(TextSubstitution, AScreenTextTakesItsNodesStyleAndGoesBackToItsOwn) {
    Write("panels/substitution.yaml", SubstitutionPanel);
    TestUiManager& manager = StartManager();
    auto panel = LoadPanel(manager, "uiscene_substitution");
    Frame();
    auto& label = *panel->Scene()
                       .RootSceneObjectList()
                       .front()
                       ->GetTransform()
                       .Find("Greeting")
                       ->GetSceneObject()
                       .GetComponent<Engine::TextLabel>();
    auto& greeting = *panel->FindDataStorageNode<UiDataStorageNodeText>("Greeting");
    greeting.colour.SetValue(Engine::Colour{1, 0, 0, 1});
    // No size is set on the node yet, so the scale applies to the label's authored 40 and gives
    // 60.
    greeting.fontScale.SetValue(1.5f);
    greeting.font.SetValue("Black");
    Frame();
    EXPECT_EQ(label.GetColour(), (Engine::Colour{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(label.FontSize(), 60);
    EXPECT_EQ(label.FontName(), "Black");
    greeting.fontSize.SetValue(20);
    Frame();
    // The node's own size replaces the authored one before scaling: 20 * 1.5 = 30.
    EXPECT_FLOAT_EQ(label.FontSize(), 30);
    // The label has to remember its authored colour and size apart from what it shows. Working
    // from the shown size would leave it at 30 instead of returning to 40. The font stays set and
    // is not compared again.
    greeting.colour.Unset();
    greeting.fontSize.Unset();
    greeting.fontScale.Unset();
    Frame();
    EXPECT_EQ(label.GetColour(), (Engine::Colour{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(label.FontSize(), 40);
}

} // namespace BindingTest
