// A whole screen written in the panel format, played through touches and drawn at three screen
// shapes: a counting number, a timer, a list of copied rows, pages that slide, a toggle and a button
// that repeats while held.

#include "engine/render/GraphicsDevice.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/draw/UiRenderer.h"
#include "engine/ui/graphics/TextLabel.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/binding/nodes/UiDataStorageNodeToggle.h"
#include "ui/binding/populators/UiListPopulator.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"
#include "ui/binding/text/UiDataStorageNodeNumberText.h"
#include "ui/binding/text/UiDataStorageNodeTimer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// Populators refer to nodes by name, so renaming a node means changing the populator that uses it.
// Sizes are in units of a 1080 x 1920 canvas. Pages is 540 units shorter than the screen and moved
// up by 90: 270 - 90 leaves 180 above it for the bar, and 270 + 90 leaves 360 below. The buttons
// end at 48 + 240 = 288, so a strip 72 units high stays empty between them and the page.
constexpr const char* KitYaml = R"(nodes:
  Roll: UiDataStorageNodeAnimate
  Coins: { class: UiDataStorageNodeNumberCountText, animateCountDataStorage: Roll, linearDuration: 0.5 }
  Offer: UiDataStorageNodeTimer
  Pages: UiDataStorageNodeSelectorGeneric
  Next: UiDataStorageNodeButton
  Add: { class: UiDataStorageNodeButton, holdDuration: 0.4 }
  Music: UiDataStorageNodeToggle
  Rows: { class: UiDataStorageNodeList, element: Row }
  Row:
    class: UiDataStorageNodeCell
    nodes:
      Name: UiDataStorageNodeText
objects:
  - name: Top
    components:
      RectTransform: { anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 180] }
      UiImage: { colour: "#2F6FD0" }
    children:
      - name: Coins
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [0.55, 1], sizeDelta: [0, 0] }
          TextLabel: { text: "0", font: Black, fontSize: 80, colour: "#FFFFFF", alignment: middleCentre }
          UiTextPopulator: { textData: Coins }
      - name: Offer
        components:
          RectTransform: { anchorMin: [0.55, 0.5], anchorMax: [1, 0.5], sizeDelta: [-48, 108] }
          UiImage: { colour: "#FF9F1C" }
        children:
          - name: Time
            components:
              RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] }
              TextLabel: { text: "", font: Black, fontSize: 56, colour: "#FFFFFF", alignment: middleCentre }
              UiTextPopulator: { textData: Offer }
  - name: Pages
    components:
      RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, -540], anchoredPosition: [0, 90] }
      UiSelectorPopulatorSlide: { selectorData: Pages, offset: [1080, 0, 0], stateList: [{ state: Shop, transform: Shop }, { state: Crew, transform: Crew }] }
    children:
      - name: Shop
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] }
          UiImage: { colour: "#FFFFFF" }
        children:
          - name: List
            components:
              RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-48, -48] }
              VerticalLayoutGroup: { spacing: 24, childForceExpandHeight: false, childControlHeight: true, childControlWidth: true }
              UiListPopulator: { listData: Rows, element: Row }
            children:
              - name: Row
                components:
                  RectTransform: {}
                  LayoutElement: { preferredHeight: 120 }
                  UiImage: { colour: "#FFCB2E" }
                  UiCellPopulator: { cellData: Row }
                children:
                  - name: Name
                    components:
                      RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] }
                      TextLabel: { text: "", font: Bold, fontSize: 44, colour: "#22304A", alignment: middleCentre }
                      UiTextPopulator: { textData: Name }
      - name: Crew
        active: false
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] }
          UiImage: { colour: "#B05CF0" }
        children:
          - name: Music
            components:
              RectTransform: { sizeDelta: [240, 240] }
              UiImage: { colour: "#CBD5E1" }
              Toggle: { graphic: Tick, isOn: false }
              UiTogglePopulator: { toggleData: Music }
            children:
              - name: Tick
                components:
                  RectTransform: { anchorMin: [0.2, 0.2], anchorMax: [0.8, 0.8], sizeDelta: [0, 0] }
                  UiImage: { colour: "#43BF4D", raycastTarget: false }
  - name: Next
    components:
      RectTransform: { anchorMin: [1, 0], anchorMax: [1, 0], pivot: [1, 0], anchoredPosition: [-48, 48], sizeDelta: [420, 240] }
      UiImage: { colour: "#FF9F1C" }
      Button: {}
      UiButtonPopulator: { buttonData: Next }
    children:
      - name: Label
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] }
          TextLabel: { text: "Next page", font: Black, fontSize: 48, colour: "#FFFFFF", alignment: middleCentre, raycastTarget: false }
  - name: Add
    components:
      RectTransform: { anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [48, 48], sizeDelta: [420, 240] }
      UiImage: { colour: "#43BF4D" }
      Button: {}
      UiButtonPopulator: { buttonData: Add }
    children:
      - name: Label
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] }
          TextLabel: { text: "Hold to add", font: Black, fontSize: 48, colour: "#FFFFFF", alignment: middleCentre, raycastTarget: false }
)";

/// The screen's own code: a tap on Add adds a row and counts the coins up by 10; held, it adds a row
/// every tenth of a second until the finger lifts. Next turns the page. An offer ends in a minute
/// and a half.
class KitScreen {
public:
    // The subscriptions capture `this`, so the object must stay at one address and outlive the
    // presses. The fixture keeps it behind a unique_ptr.
    KitScreen(TestUiManager& ui, UiManager::Panel& screen) : manager(ui), panel(screen) {
        // The end is a fixed moment in epoch seconds, so the countdown moves with the clock that
        // the fixture advances.
        Node<UiDataStorageNodeTimer>("Offer").SetEndTime(manager.RealEpochSeconds() + 90);
        Node<UiDataStorageNodeSelectorGeneric>("Pages").SetCurrentStateString("Shop");
        auto& add = Node<UiDataStorageNodeButton>("Add");
        add.pressedAction.Subscribe([this] { AddRow(); });
        // A hold begins after the 0.4 seconds set as holdDuration in the panel. It only raises a
        // flag, and Step adds the rows until the finger lifts.
        add.heldAction.Subscribe([this] { repeating = true; });
        add.pressedUpAction.Subscribe([this] { repeating = false; });
        Node<UiDataStorageNodeButton>("Next").pressedAction.Subscribe([this] {
            auto& pages = Node<UiDataStorageNodeSelectorGeneric>("Pages");
            pages.SetCurrentStateString(pages.CurrentStateString() == "Shop" ? "Crew" : "Shop");
        });
    }
    /// Once a frame.
    void Step() {
        // Six frames of 1/60 s make the tenth of a second between rows. The count moves only while
        // repeating, since the && skips the increment otherwise, and calling Step more than once a
        // frame would speed up the repeat.
        if (repeating && ++sinceRepeat >= 6) {
            sinceRepeat = 0;
            AddRow();
        }
    }
    // The lookup is dereferenced unchecked, so the name must exist in the panel and have the type
    // asked for.
    template <typename T>
    T& Node(const std::string& name) const {
        return *panel.FindDataStorageNode<T>(name);
    }
    // Besides counting, it gives each row its key and label, and the coins their target of 10 a
    // row.
    int rows = 0;

private:
    // Raises the number first, so the first call makes the row "1" labelled "Squad 1" and counts
    // to 10.
    void AddRow() {
        ++rows;
        auto& list = Node<UiDataStorageNodeList>("Rows");
        auto& row = manager.CloneListElement<UiDataStorageNodeCell>(panel, list, std::to_string(rows));
        // The Row cell in the panel has a single text node, so the first one found is the label of
        // this copy.
        row.FirstComponent<UiDataStorageNodeText>()->text.SetValue("Squad " + std::to_string(rows));
        auto& coins = Node<UiDataStorageNodeNumberCountText>("Coins");
        // The count starts from the value reached so far, not from the last target. If a third row
        // comes while the number stands at 14, it runs from 14 to 30 without a jump.
        coins.SetCountValues(coins.RawCurrentValue(), 10.0 * rows);
        auto& roll = Node<UiDataStorageNodeAnimate>("Roll");
        // Start puts the roll back to its beginning before Forward plays it, so a roll that has
        // finished or is still running plays in full for the new row.
        roll.SetAnimateState(UiDataStorageNodeAnimate::State::Start);
        roll.SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    }

    TestUiManager& manager;
    UiManager::Panel& panel;
    bool repeating = false;
    int sinceRepeat = 0;
};

// Puts the kit panel and its screen code on a running manager and offers touches, label texts and
// pictures to the test. Frames should go through Run, because a bare Frame would move neither the
// clock nor the repeat.
class KitPanel : public PanelFixture<> {
protected:
    KitPanel() {
        folder.Write("panels/kit.yaml", KitYaml);
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_kit");
        // KitScreen looks up its nodes in its constructor, so the panel must be loaded by now. It
        // must also exist before Run, which calls Step on it.
        screen = std::make_unique<KitScreen>(*manager, *panel);
        Run(2);
    }
    /// Frames of 1/60 s, on the wall clock too.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The offer's timer follows this clock, and without the advance it would stand still
            // while frames pass. The cast relies on the fixture's app having a ManualClock.
            static_cast<Engine::ManualClock&>(app.GetClock()).Advance(1.0 / 60);
            Frame();
            // Step follows the frame, so a hold or release handled in that frame already counts.
            screen->Step();
        }
    }
    // The point is taken before the press, so the object must already be laid out where it will be
    // touched.
    void Touch(const std::string& path, int heldFrames = 0) {
        const glm::vec2 at = CentreOf(Find(path));
        Engine::InputState& input = Engine::Input::Of(app).State();
        input.FingerDown(0, at);
        // At least one frame passes with the finger down. With no held frames that is 1/60 s, well
        // short of the 0.4 seconds that make a hold.
        Run(heldFrames + 1);
        input.FingerUp(0, at);
        Run(2);
    }
    // Reads the label on the screen instead of the node, so the populator between them is tested
    // too.
    std::string Coins() const { return Find("Top/Coins").GetComponent<Engine::TextLabel>()->Text(); }
    std::string Offer() const { return Find("Top/Offer/Time").GetComponent<Engine::TextLabel>()->Text(); }
    /// Draws the screen at `size`; none when this machine cannot draw.
    std::optional<Engine::Image> Draw(glm::ivec2 size, const std::string& name) {
        Engine::GraphicsOptions options;
        options.width = size.x;
        options.height = size.y;
        options.headless = true;
        options.vsync = false;
        std::unique_ptr<Engine::GraphicsDevice> device;
        try {
            // A machine without graphics throws here. The empty result lets the test skip its
            // picture checks.
            device = std::make_unique<Engine::GraphicsDevice>(options);
        } catch (const Engine::IoError&) {
            return std::nullopt;
        }
        Engine::UiSystem& ui = Engine::UiSystem::Of(app);
        ui.SetScreenSize(glm::vec2(device->Size()));
        // The new screen size needs frames to lay the panel out again before the draw lists are
        // built from it.
        Run(2);
        Engine::UiRenderer renderer(app, *device);
        device->BeginFrame();
        device->Bind(nullptr);
        // The grey of 0.1 is about 26 out of 255 in each channel, which is what the check under
        // the page tells from the white page.
        device->Clear({0.1f, 0.1f, 0.1f, 1});
        renderer.Draw(ui.BuildDrawLists(), glm::vec2(device->Size()));
        Engine::Image image = device->ReadPixels();
        // An existing folder is no error here, so later shapes can write their pictures beside the
        // first.
        std::filesystem::create_directories("screens");
        Engine::SavePng(image, std::filesystem::path("screens") / ("kit-" + name + ".png"));
        return image;
    }

    std::unique_ptr<KitScreen> screen;
};

} // namespace

TEST_F(KitPanel, TouchesCountAddRowsRepeatWhileHeldTurnPagesAndTick) {
    // Two frames have run: the offer's last second of the first ninety is still under way.
    EXPECT_EQ(Offer(), "00:01:30");
    // The label rounds the time left up to whole seconds. The fixture ran 2 frames, so 62 have now
    // passed, 88.97 seconds remain and the label shows 89. After 29 more seconds 59.97 remain,
    // which reads as 60.
    Run(60);
    EXPECT_EQ(Offer(), "00:01:29");
    Run(29 * 60);
    EXPECT_EQ(Offer(), "00:60") << "one minute left reads as sixty seconds";
    Run(60);
    EXPECT_EQ(Offer(), "00:59");

    Touch("Add");
    Run(40); // the count takes half a second
    EXPECT_EQ(Coins(), "10");
    EXPECT_EQ(Find("Pages/Shop/List").GetComponent<UiListPopulator>()->Elements().size(), 1u);

    // The finger is down for 61 frames. The hold takes about 24 of them and the remaining 37 give
    // six rows at one in six frames. The limits below allow one row more or less, plus the row
    // from the first tap.
    Touch("Add", 60); // held for a second: a hold, then a row every tenth of a second, and no tap
    const int held = screen->rows;
    EXPECT_GE(held, 1 + 5);
    EXPECT_LE(held, 1 + 7);
    Run(40);
    // Each new row restarts the count with a higher target, so after the last one the number
    // settles at 10 for each row.
    EXPECT_EQ(Coins(), std::to_string(10 * held));
    Run(2);
    EXPECT_EQ(screen->rows, held) << "the repeat ends as the finger lifts";

    Touch("Next");
    Run(30); // the pages slide over a quarter second
    EXPECT_TRUE(Find("Pages/Crew").ActiveSelf());
    EXPECT_FALSE(Find("Pages/Shop").ActiveSelf());
    // Needs the slide to be over, because Touch works out the centre once and Music moves with its
    // page.
    Touch("Pages/Crew/Music");
    EXPECT_TRUE(screen->Node<UiDataStorageNodeToggle>("Music").ticked.Value());
    Touch("Next");
    // The way back matters to the pictures as well: they expect the white Shop page, not the
    // purple Crew page.
    Run(30);
    EXPECT_TRUE(Find("Pages/Shop").ActiveSelf());

    struct Shape {
        const char* name;
        glm::ivec2 size;
    };
    for (const Shape shape :
         {Shape{"9x21", {360, 840}}, Shape{"9x16", {360, 640}}, Shape{"3x4", {480, 640}}}) {
        // Draw also changes the UI's screen size, so each shape is laid out anew before it is
        // sampled.
        const std::optional<Engine::Image> image = Draw(shape.size, shape.name);
        if (!image)
            GTEST_SKIP() << "no graphics device here";
        // The bar across the top and both buttons inside the screen at its lower corners (rows of
        // the picture run from the top).
        const Engine::Rgba8 bar = image->Pixel(shape.size.x / 10, 4);
        // The bar is #2F6FD0, so blue is 208 and red 47. The limits here and below stay well away
        // from the exact colours and leave room for small drawing differences.
        EXPECT_GT(bar.b, 150) << shape.name;
        EXPECT_LT(bar.r, 100) << shape.name;
        // At 360 x 640 this is column 216 and row 20. The pill runs from column 206 to 352 and
        // from row 12 to 48, so the sample falls near its left end, clear of the centred time.
        const Engine::Rgba8 offer = image->Pixel(shape.size.x * 6 / 10, 20); // the timer's pill in the bar
        EXPECT_GT(offer.r, 200) << shape.name;
        EXPECT_LT(offer.b, 100) << shape.name;
        // Thirty pixels from the bottom are 90 units at these sizes, inside the 48 to 288 that
        // both buttons span.
        const Engine::Rgba8 add = image->Pixel(shape.size.x / 10, shape.size.y - 30);
        EXPECT_GT(add.g, 150) << shape.name;
        EXPECT_LT(add.r, 120) << shape.name;
        const Engine::Rgba8 next = image->Pixel(shape.size.x * 9 / 10, shape.size.y - 30);
        EXPECT_GT(next.r, 200) << shape.name;
        EXPECT_LT(next.b, 100) << shape.name;
        // The page fills its rectangle and no more: from under the bar (180 units from the top) to
        // 360 units above the bottom, which leaves a strip of background over the buttons. The
        // screen fits 1080 x 1920 units into each of these shapes.
        const float unit = std::min(shape.size.x / 1080.0f, shape.size.y / 1920.0f);
        const int pageTop = static_cast<int>(std::lround(180 * unit));
        const int pageBottom = shape.size.y - static_cast<int>(std::lround(360 * unit));
        const int middle = shape.size.x / 2;
        // Samples sit three pixels off an edge so that rounding or blending on the edge itself
        // does not decide the result.
        const Engine::Rgba8 overTop = image->Pixel(shape.size.x / 10, pageTop - 3);
        EXPECT_GT(int{overTop.b}, 150) << shape.name << ": the bar shows above the page";
        EXPECT_LT(int{overTop.r}, 100) << shape.name;
        // The list is inset by 24 units, 8 pixels here, so three pixels inside the page still
        // shows its white margin and not a yellow row.
        for (const int y : {pageTop + 3, pageBottom - 3}) {
            const Engine::Rgba8 page = image->Pixel(middle, y);
            // The darkest channel must be bright, which only a nearly white pixel passes.
            EXPECT_GT(int{std::min({page.r, page.g, page.b})}, 240)
                << shape.name << ": the page at row " << y;
        }
        // The empty strip is 72 units, or 24 pixels, high, so three pixels below the page is still
        // above the buttons. Here the brightest channel must be dark.
        const Engine::Rgba8 underPage = image->Pixel(middle, pageBottom + 3);
        EXPECT_LT(int{std::max({underPage.r, underPage.g, underPage.b})}, 60)
            << shape.name << ": background under the page";
    }
}

} // namespace BindingTest
