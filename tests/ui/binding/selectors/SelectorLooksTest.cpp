// Selector populators that change looks by state: pictures, colours, fades, scrolling, object
// templates and particle systems; and the image that takes turns by its row.

#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/graphics/UiParticles.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/objects/UiDataStorageNodePrefab.h"
#include "ui/binding/selectors/UiSelectorPopulatorLooks.h"
#include "ui/widgets/scroll/ScrollRect.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// GoldCard and ShinyCard are two nodes over one template, so a move between their states can keep
// the copy while the node differs. Grey's entry for Picture and Shiny's for Tint carry no value
// and must fall back to the authored look. Rows is 4000 tall in a view of 1000, with locators 100
// and 3900 below its top.
constexpr const char* LooksPanel = R"(nodes:
  Look: UiDataStorageNodeSelectorGeneric
  Fade: UiDataStorageNodeSelectorGeneric
  Other: UiDataStorageNodeSelectorGeneric
  GoldImage: { class: UiDataStorageNodeImage, sprite: s1, colour: "#FFCC00" }
  GoldCard: { class: UiDataStorageNodePrefab, prefab: templates/GoldCard }
  ShinyCard: { class: UiDataStorageNodePrefab, prefab: templates/GoldCard }
  GreyCard: { class: UiDataStorageNodePrefab, prefab: templates/GreyCard }
objects:
  - name: Picture
    components:
      RectTransform: {}
      UiImage: { sprite: s0, colour: "#FFFFFF" }
      UiSelectorPopulatorImage:
        selectorData: Look
        stateList: [{ state: Gold, imageData: GoldImage }, { state: Grey }]
  - name: Tint
    components:
      RectTransform: {}
      UiImage: { colour: "#FFFFFF" }
      UiSelectorPopulatorImageColour:
        selectorData: Look
        stateList: [{ state: Gold, colourData: "#FFCC00" }, { state: Grey, colourData: $shared/Ash }, { state: Shiny }]
  - name: Card
    components:
      RectTransform: {}
      UiSelectorPopulatorPrefab:
        selectorData: Look
        stateList:
          - { state: Gold, prefabData: GoldCard }
          - { state: Shiny, prefabData: ShinyCard }
          - { state: Grey, prefabData: GreyCard }
  - name: Fx
    components:
      RectTransform: {}
      UiParticleSelectorActivatePopulator:
        selectorData: Look
        stateList: [{ state: Gold, activateParticleSystemList: [Coins] }, { state: Grey, activateParticleSystemList: [Smoke] }]
    children:
      - name: Coins
        components: { RectTransform: {}, UiParticles: { rate: 30 } }
        children: [{ name: Glints, components: { RectTransform: {}, UiParticles: { rate: 30 } } }]
      - { name: Smoke, components: { RectTransform: {}, UiParticles: { rate: 30 } } }
  - name: View
    components:
      RectTransform: { sizeDelta: [1000, 1000] }
      UiImage: {}
      Torvane.Ui.ScrollRect: { content: Rows, horizontal: false }
      ScrollViewSelector: { scrollRect: ., content: Rows, locatorList: [Rows/Top, Rows/Bottom] }
      UiSelectorPopulatorScrollView: { selectorData: Look }
    children:
      - name: Rows
        components: { RectTransform: { anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 4000] } }
        children:
          - { name: Top, components: { RectTransform: { anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -100] }, ScrollViewLocator: { locatorId: Gold } } }
          - { name: Bottom, components: { RectTransform: { anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -3900] }, ScrollViewLocator: { locatorId: Grey } } }
  - name: Veil
    components:
      RectTransform: {}
      CanvasGroup: { alpha: 1 }
      UiSelectorPopulatorAlpha:
        selectorData: Fade
        duration: 0.5
        disableRaycastAtZero: true
        stateList: [{ state: Hidden, alphaData: 0 }, { state: Shown, alphaData: 1 }]
  - name: List
    components: { RectTransform: {} }
    children:
      - { name: A, components: { RectTransform: {}, UiImage: { sprite: s0 }, UiPhasePopulatorImage: { stateList: [{ imageData: GoldImage }, {}] } } }
      - { name: B, components: { RectTransform: {}, UiImage: { sprite: s0 }, UiPhasePopulatorImage: { stateList: [{ imageData: GoldImage }, {}] } } }
      - { name: C, components: { RectTransform: {}, UiImage: { sprite: s0 }, UiPhasePopulatorImage: { stateList: [{ imageData: GoldImage }, {}] } } }
)";

const Engine::Colour White{1, 1, 1, 1};
// Must match #FFCC00 in the panel, which Picture gets through the GoldImage node and Tint from a
// literal in its own entry.
const Engine::Colour Gold = Engine::Colour::FromBytes(0xFF, 0xCC, 0x00);
const Engine::Colour Ash = Engine::Colour::FromBytes(0x80, 0x80, 0x80);

class SelectorLooks : public PanelFixture<> {
protected:
    // The files are written before UseContent and LoadPanel, as the panel refers to sprites,
    // templates and the shared colour by path. The last Frame lets the populators run once before
    // a test looks at them.
    SelectorLooks() {
        folder.Write("panels/looks.yaml", LooksPanel);
        folder.Write("shared/Ash.yaml", "class: UiDataStorageNodeColourValue\nvalue: \"#808080\"\n");
        // The two pictures are the same white square; the tests tell them apart by the sprite's
        // name alone.
        for (const char* sprite : {"s0", "s1"})
            folder.Write(
                std::string("sprites/") + sprite + ".svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#FFFFFF"/></svg>)");
        folder.Write("templates/GoldCard.yaml", "name: GoldCard\ncomponents:\n  RectTransform: {}\n");
        folder.Write("templates/GreyCard.yaml", "name: GreyCard\ncomponents:\n  RectTransform: {}\n");
        app.UseContent(folder.root);
        panel = LoadPanel(StartManager(), "uiscene_looks");
        Frame();
    }
    [[nodiscard]] std::string SpriteOf(const std::string& path) const {
        const Engine::Sprite* sprite = Find(path).GetComponent<Engine::UiImage>()->GetSprite();
        return sprite ? sprite->name : "none";
    }
    [[nodiscard]] Engine::Colour ColourOf(const std::string& path) const {
        return Find(path).GetComponent<Engine::UiImage>()->GetColour();
    }
    [[nodiscard]] bool Emitting(const std::string& path) const {
        return Find(path).GetComponent<Engine::UiParticles>()->IsEmitting();
    }
    // Goes by the copy's name, not by the node of the state: in Shiny it gives GoldCard, the
    // template both nodes use.
    [[nodiscard]] std::string CardShown() const {
        const Engine::SceneObject* copy = Find("Card").GetComponent<UiSelectorPopulatorPrefab>()->Instance();
        return copy ? copy->Name() : "none";
    }
    // The populators write their looks during a frame, so one is played before anything is read.
    void Show(const std::string& state) {
        Node<UiDataStorageNodeSelector>("Look").SetCurrentStateString(state);
        Frame();
    }
};

} // namespace

// Runs one list of states through four kinds of populator at once, each state starting from the
// looks the one before it left. A fallback must therefore really be written: Gold's sprite left
// standing would fail at Grey.
TEST_F(SelectorLooks, EachKindShowsItsEntryForTheStateAndItsAuthoredLookForAnyOther) {
    struct Case {
        const char* state;
        const char* sprite;
        Engine::Colour pictureColour;
        Engine::Colour tint;
        const char* card;
        bool coins, smoke;
    };
    // Shiny still has entries for Tint and Card, Nobody has none anywhere, so only Nobody takes
    // the card away. Gold comes again to show that entries work after a fallback.
    for (const Case& c : {
             Case{"Gold", "s1", Gold, Gold, "GoldCard", true, false},
             Case{"Grey", "s0", White, Ash, "GreyCard", false, true},     // Grey's image entry has no node
             Case{"Shiny", "s0", White, White, "GoldCard", false, false}, // an entry without a colour
             Case{"Nobody", "s0", White, White, "none", false, false},
             Case{"Gold", "s1", Gold, Gold, "GoldCard", true, false},
         }) {
        Show(c.state);
        EXPECT_EQ(SpriteOf("Picture"), c.sprite) << c.state;
        EXPECT_EQ(ColourOf("Picture"), c.pictureColour) << c.state;
        EXPECT_EQ(ColourOf("Tint"), c.tint) << c.state;
        EXPECT_EQ(CardShown(), c.card) << c.state;
        EXPECT_EQ(Emitting("Fx/Coins"), c.coins) << c.state;
        EXPECT_EQ(Emitting("Fx/Coins/Glints"), c.coins) << c.state << ": a system takes those below along";
        EXPECT_EQ(Emitting("Fx/Smoke"), c.smoke) << c.state;
    }

    Find("Picture").GetComponent<Engine::UiImage>()->SetColour(Ash);
    Frame();
    EXPECT_EQ(ColourOf("Picture"), Gold) << "written every frame, over what others set";
}

TEST_F(SelectorLooks, ATemplateSelectorKeepsACopyAcrossStatesOfOneTemplateAndTellsTheNodeItWasMadeFor) {
    int goldRemoved = 0, shinyRemoved = 0, greyRemoved = 0;
    Node<UiDataStorageNodePrefab>("GoldCard").InstanceWasRemoved.Subscribe([&](UiPrefabInstance*) {
        ++goldRemoved;
    });
    Node<UiDataStorageNodePrefab>("ShinyCard").InstanceWasRemoved.Subscribe([&](UiPrefabInstance*) {
        ++shinyRemoved;
    });
    Node<UiDataStorageNodePrefab>("GreyCard").InstanceWasRemoved.Subscribe([&](UiPrefabInstance*) {
        ++greyRemoved;
    });
    auto* selector = Find("Card").GetComponent<UiSelectorPopulatorPrefab>();
    Show("Gold");
    // Kept to compare addresses: a fresh copy of the same template would bear the same name, so
    // CardShown could not tell the two apart.
    Engine::SceneObject* first = selector->Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->GetTransform().Parent()->GetSceneObject(), &Find("Card"));
    Show("Shiny");
    EXPECT_EQ(selector->Instance(), first) << "the same template: the copy stays";
    Show("Grey"); // replaced in the same frame
    EXPECT_EQ(CardShown(), "GreyCard");
    // The state just left was Shiny, yet GoldCard is told: a copy that is kept goes on reporting
    // to the node it was made for.
    EXPECT_EQ(goldRemoved, 1) << "the copy was made for the gold card";
    EXPECT_EQ(shinyRemoved + greyRemoved, 0);
    // Instance shows the swap at once, but Card's children are counted one frame later, when only
    // the grey copy is left.
    Frame();
    EXPECT_EQ(Find("Card").GetTransform().Children().size(), 1u) << "the old copy is gone";
}

// The scroll is started by the setting of a state and not repeated from frame to frame. That
// leaves the view to the player in between and gives a repeated setting of the same state a
// meaning.
TEST_F(SelectorLooks, AScrollSelectorScrollsToTheStatesLocatorAndAgainOnEverySettingOfTheState) {
    auto& view = *Find("View").GetComponent<ScrollRect>();
    auto& look = Node<UiDataStorageNodeSelector>("Look");
    Show("Grey");
    Frames(2);
    // With 1000 of 4000 units in view, 3000 are left to scroll. To show the locator at 3900 the
    // content must move by at least 2900, so the position is at most 100 / 3000, about 0.03, where
    // 0 is the bottom. The locator at 100 gives about 0.97 or more in the same way.
    const float bottom = view.VerticalNormalizedPosition();
    EXPECT_LT(bottom, 0.1f);
    Show("Gold");
    Frames(2);
    EXPECT_GT(view.VerticalNormalizedPosition(), 0.9f);
    view.SetVerticalNormalizedPosition(0.5f); // the player scrolls away
    Frames(2);
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0.5f) << "an unchanged state scrolls nowhere";
    look.StateSet();
    Frames(2);
    EXPECT_GT(view.VerticalNormalizedPosition(), 0.9f) << "setting it again scrolls back";

    auto& other = Node<UiDataStorageNodeSelector>("Other"); // bound anew, as a list's row binds its own
    other.SetCurrentStateString("Gold");
    // Register puts the new selector in the place of the one from selectorData; it does not add a
    // second one to listen to.
    Find("View").GetComponent<UiSelectorPopulatorScrollView>()->Register(other);
    // Lets a scroll caused by the registration itself run first, so that only the StateSet calls
    // below can move the view from the middle.
    Frames(2);
    view.SetVerticalNormalizedPosition(0.5f);
    look.StateSet();
    Frames(2);
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0.5f) << "the first selector is no longer heard";
    other.StateSet();
    Frames(2);
    EXPECT_GT(view.VerticalNormalizedPosition(), 0.9f);
}

// A fade runs from the alpha of the moment to that of the new state in 0.5 seconds, so its
// duration is fixed and its speed is not.
TEST_F(SelectorLooks, AnAlphaFadeLastsItsDurationFromWhereverItStandsAndReportsItsStartAndEnd) {
    auto& fade = Node<UiDataStorageNodeSelector>("Fade");
    auto& group = *Find("Veil").GetComponent<Engine::CanvasGroup>();
    std::vector<std::string> events;
    fade.StateChangeHasStarted.Subscribe([&](const std::string& s) { events.push_back("started " + s); });
    fade.StateChangeHasEnded.Subscribe([&](const std::string& s) { events.push_back("ended " + s); });
    fade.SetCurrentStateString("Shown"); // the alpha it has already
    Frames(2);
    EXPECT_TRUE(events.empty());

    fade.SetCurrentStateString("Hidden");
    // One frame short of 30 the fade must still be running; two frames later it must have arrived,
    // with one frame of slack.
    Frames(29);
    EXPECT_GT(group.Alpha(), 0.0f) << "half a second is 30 frames";
    Frames(2);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.BlocksRaycasts());
    EXPECT_EQ(events, (std::vector<std::string>{"started Hidden", "ended Hidden"}));

    events.clear();
    fade.SetCurrentStateString("Shown");
    Frames(15);
    const float halfway = group.Alpha();
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    EXPECT_TRUE(group.BlocksRaycasts());
    fade.SetCurrentStateString("Hidden"); // back from the middle, over a whole duration again
    Frames(15);
    // After 15 of 30 frames half the way from about 0.5 to 0 is done, which gives about 0.25. At
    // the speed of a full fade the alpha would be 0 by now.
    EXPECT_NEAR(group.Alpha(), halfway / 2, 0.05f);
    Frames(16);
    EXPECT_EQ(group.Alpha(), 0.0f);
    // There is no ended Shown: a fade turned round before it arrives drops its end, so a start
    // need not be followed by one.
    EXPECT_EQ(events, (std::vector<std::string>{"started Shown", "started Hidden", "ended Hidden"}));
}

// No selector is involved: the entry comes from the object's place among its siblings, and the two
// entries repeat. Places 0, 1 and 2 take entries 0, 1 and 0, hence s1, s0, s1. The second entry is
// empty and leaves the authored sprite and colour.
TEST_F(SelectorLooks, APhaseImageTakesTurnsByItsRow) {
    const std::vector<std::string> sprites{SpriteOf("List/A"), SpriteOf("List/B"), SpriteOf("List/C")};
    EXPECT_EQ(sprites, (std::vector<std::string>{"s1", "s0", "s1"}));
    EXPECT_EQ(ColourOf("List/A"), Gold);
    EXPECT_EQ(ColourOf("List/B"), White);
    // The order becomes C, A, B. C moves from place 2 to 0, which both take the first entry, while
    // A moves from 0 to 1 and must give its gold picture back.
    Find("List/C").GetTransform().SetAsFirstSibling();
    Frame();
    EXPECT_EQ(SpriteOf("List/C"), "s1");
    EXPECT_EQ(SpriteOf("List/A"), "s0") << "now the second row";
}

} // namespace BindingTest
