// The main-menu HUD's panel: it opens with every shown populator set up, each menu state slides
// its own sheet in, and each look shows its sheet, its texts and its pixels (also written to PNG files,
// build/<preset>/tests/screens/, for review).

#include "engine/render/GraphicsDevice.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/draw/UiRenderer.h"
#include "engine/ui/graphics/TextLabel.h"
#include "idle/hud/UiDataPanelIdleMainMenu.h"
#include "ui/binding/BindingFixture.h"

#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <optional>
#include <string>
#include <vector>

namespace BindingTest {

namespace {

using ::testing::IsSupersetOf;
using IdleMenuState = Template::IdleTemplateGameManager::MenuState;
using Template::UiDataPanelIdleMainMenu;

// The tests here write straight into the panel's data nodes and menu selector through `data`, then
// read the outcome back from scene objects, labels and pixels, so a failure points at the binding
// or the scene's content.
class HudPanel : public BindingFixture {
protected:
    HudPanel() { app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content"); }

    // Hands its results over through fields because the ASSERT macros need a function returning
    // void. It has to run first in a test, since the helpers below go through `panel` and `data`.
    void Open() {
        TestUiManager& manager = StartManager();
        panel = LoadPanel<TestPanel>(manager, "uiscene_idle");
        ASSERT_NE(panel, nullptr);
        data = panel->GetPanelData<UiDataPanelIdleMainMenu>();
        ASSERT_NE(data, nullptr);
        Frames(2);
    }
    Engine::SceneObject* Find(const std::string& path) const {
        // The path is relative to the scene's first root object, as in "Menus/Backdrop". An
        // unknown path gives null.
        Engine::Transform* found = panel->Scene().RootSceneObjectList().front()->GetTransform().Find(path);
        return found ? &found->GetSceneObject() : nullptr;
    }
    void Show(IdleMenuState state) {
        data->menuStateSelector->SetCurrentState(state);
        Frames(30); // the slide takes a quarter of a second
    }
    /// Draws the screen to `name`.png and returns it, when the machine can draw.
    std::optional<Engine::Image> Draw(const std::string& name) {
        // The device is made on the first draw and kept for the later ones. Where none can be made
        // the result is empty, so the checks on states and texts still run on a machine without
        // graphics.
        if (!device) {
            Engine::GraphicsOptions options;
            options.width = 540;
            options.height = 960;
            options.headless = true;
            options.vsync = false;
            try {
                device = std::make_unique<Engine::GraphicsDevice>(options);
            } catch (const Engine::IoError&) {
                return std::nullopt;
            }
        }
        Engine::UiSystem& ui = Engine::UiSystem::Of(app);
        // The panel has to be laid out at the device's size before its draw lists are built, hence
        // the two frames. 540 by 960 is exactly half of the 1080 by 1920 set again at the end, so
        // the proportions stay the same.
        ui.SetScreenSize(glm::vec2(device->Size()));
        Frames(2);
        Engine::UiRenderer renderer(app, *device);
        device->BeginFrame();
        device->Bind(nullptr);
        device->Clear({0.55f, 0.78f, 0.34f, 1}); // the grass of the base behind the HUD
        renderer.Draw(ui.BuildDrawLists(), glm::vec2(device->Size()));
        const std::filesystem::path folder = "screens"; // beside the tests, as ctest runs them
        std::filesystem::create_directories(folder);
        Engine::Image image = device->ReadPixels();
        Engine::SavePng(image, folder / ("hud-" + name + ".png"));
        ui.SetScreenSize({1080, 1920});
        return image;
    }
    /// The texts of every label on screen now.
    std::vector<std::string> ShownTexts() const {
        std::vector<Engine::TextLabel*> labels;
        panel->Scene().RootSceneObjectList().front()->GetComponentsInChildren(labels);
        std::vector<std::string> texts;
        // A label may be active itself and still sit under a hidden sheet, so the whole chain of
        // parents decides whether it counts as shown.
        for (const Engine::TextLabel* label : labels)
            if (label->GetSceneObject().ActiveInHierarchy())
                texts.push_back(label->Text());
        return texts;
    }
    /// Brightness of a pixel, 0 to 765.
    static int Brightness(const Engine::Image& image, int x, int y) {
        const Engine::Rgba8 pixel = image.Pixel(x, y);
        // The channels are added as int, so the sum can't wrap at 255. The grass colour, for
        // instance, gives 140 + 199 + 87 = 426.
        return pixel.r + pixel.g + pixel.b;
    }

    std::shared_ptr<TestPanel> panel;
    UiDataPanelIdleMainMenu* data = nullptr;
    // Declared last, so it is destroyed first, ahead of the panel and the base fixture.
    std::unique_ptr<Engine::GraphicsDevice> device;
};

} // namespace

TEST_F(HudPanel, EveryMenuStateInUseSlidesInItsOwnSheet) {
    Open();
    struct Case {
        IdleMenuState state;
        const char* sheet;
    };
    // OfflineRewards2 has no row because it shares the sheet of OfflineRewards1, which would break
    // the rule of one sheet per state that the inner loop checks.
    const Case cases[] = {{IdleMenuState::Settings, "Menus/SettingsSheet"},
                          {IdleMenuState::Language, "Menus/LanguageSheet"},
                          {IdleMenuState::OfflineRewards1, "Menus/OfflineSheet"},
                          {IdleMenuState::Campaign, "Menus/CampaignSheet"},
                          {IdleMenuState::Popup, "Menus/PopupSheet"},
                          {IdleMenuState::SaveGame, "Menus/SaveGameSheet"},
                          {IdleMenuState::SpeedUpDelivery, "Menus/SpeedUpSheet"},
                          {IdleMenuState::GetStars, "Menus/GetStarsSheet"},
                          {IdleMenuState::BuyAircrew, "Menus/BuyAircrewSheet"},
                          {IdleMenuState::Review, "Menus/ReviewSheet"},
                          {IdleMenuState::Discord, "Menus/DiscordSheet"},
                          {IdleMenuState::Survey, "Menus/SurveySheet"}};
    EXPECT_FALSE(Find("Menus/Backdrop")->ActiveSelf());
    for (const Case& each : cases) {
        // The states follow one another without a return to None, so each round also proves that
        // the previous sheet has gone by the time the new one has settled.
        Show(each.state);
        for (const Case& other : cases) {
            // Turned into a string so that the texts are compared and not the two pointers.
            if (std::string(other.sheet) != each.sheet) {
                EXPECT_FALSE(Find(other.sheet)->ActiveSelf()) << other.sheet << " under " << each.sheet;
            }
        }
        EXPECT_TRUE(Find(each.sheet)->ActiveSelf()) << each.sheet;
        EXPECT_TRUE(Find("Menus/Backdrop")->ActiveSelf());
    }
    Show(IdleMenuState::None);
    EXPECT_FALSE(Find("Menus/Backdrop")->ActiveSelf());
}

TEST_F(HudPanel, EveryShownPopulatorSetsItselfUp) {
    Open();
    // A sheet is opened first so that its populators are active and get checked too; those under
    // hidden sheets are passed over.
    Show(IdleMenuState::Settings);
    std::vector<Torvane::Ui::UiPopulator*> populators;
    panel->Scene().RootSceneObjectList().front()->GetComponentsInChildren(populators);
    for (const Torvane::Ui::UiPopulator* populator : populators) {
        if (populator->GetSceneObject().ActiveInHierarchy()) {
            EXPECT_TRUE(populator->WasSetup())
                << populator->Type().Name() << " of " << populator->GetSceneObject().Name();
        }
    }
}

TEST_F(HudPanel, DrawsEachLook) {
    Open();
    auto& manager = *initialiser->Ui();
    data->currencyText->SetCountValues(0, 12480);
    // Moves the count to its end, so the label reads the final amount and not a value on the way
    // from 0. The text is cut and not rounded: 12480 is 12.48 thousand and reads "12.4K".
    data->currencyText->Animate()->SetAnimateState(Torvane::Ui::UiDataStorageNodeAnimate::State::End);
    data->hardCurrencyText->SetCountValues(0, 35);
    data->hardCurrencyText->Animate()->SetAnimateState(Torvane::Ui::UiDataStorageNodeAnimate::State::End);
    data->textAircrew->text.SetValue("12");
    data->dominationRewardSelector->SetCurrentBooleanState(true);
    data->dominationRewardText->text.SetValue("+25%");
    // The picture without a sheet is the baseline that `expectSheet` compares the later looks
    // with.
    const std::optional<Engine::Image> none = Draw("none");
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"12.4K", "35", "12", "+25%"}));
    EXPECT_FALSE(Find("Menus/Backdrop")->ActiveSelf());
    // A look with a sheet dims the base behind it and covers the bottom of the screen.
    auto expectSheet = [&](const char* sheet, const std::optional<Engine::Image>& look) {
        EXPECT_TRUE(Find(sheet)->ActiveInHierarchy()) << sheet;
        EXPECT_TRUE(Find("Menus/Backdrop")->ActiveInHierarchy()) << sheet;
        // Without pictures only the two scene checks above count.
        if (!none || !look)
            return;
        // This point is in the upper part of the screen, where the base shows through the
        // backdrop. If the grass's 426 is there, a look has to come out below 366 to pass.
        EXPECT_LT(Brightness(*look, 270, 250), Brightness(*none, 270, 250) - 60) << sheet;
        EXPECT_NE(Brightness(*look, 270, 880), Brightness(*none, 270, 880)) << sheet;
    };
    if (none) {
        // The clear colour comes back as bytes: 0.55, 0.78 and 0.34 of 255 are about 140, 199 and
        // 87. The tolerance of 3 takes up rounding.
        const Engine::Rgba8 grass = none->Pixel(270, 600);
        EXPECT_NEAR(grass.r, 140, 3);
        EXPECT_NEAR(grass.g, 199, 3);
        EXPECT_NEAR(grass.b, 87, 3);
        // Compares a point in the top left corner with the bare grass, so a missing icon fails
        // even though the amount beside it is right.
        EXPECT_GT(std::abs(Brightness(*none, 40, 48) - Brightness(*none, 270, 600)), 60) << "the coin icon";
    }
    data->settingSelector->SetState(static_cast<Template::IdleTemplateGameManager::SettingsLayout>(0x1FB));
    data->soundEnabledSelector->SetCurrentBooleanState(true);
    data->hapticEnabledSelector->SetCurrentBooleanState(false);
    data->showNotificationsSelector->SetCurrentBooleanState(true);
    Show(IdleMenuState::Settings);
    expectSheet("Menus/SettingsSheet", Draw("settings"));
    for (const char* name : {"English", "Deutsch", "Español", "Français", "Português", "Italiano"}) {
        // The name serves as the new cell's identifier as well as its text. The cells are added
        // before the sheet opens, so the drawn list is already filled.
        auto& cell =
            manager.CloneListElement<Torvane::Ui::UiDataStorageNodeCell>(*panel, *data->languageList, name);
        // The lookup takes the template's text node and gives the matching node in this clone, so
        // every cell gets its own text.
        cell.FindNode<Torvane::Ui::UiDataStorageNodeRawText>(data->languageCellText.Get())
            ->text.SetValue(name);
    }
    Show(IdleMenuState::Language);
    expectSheet("Menus/LanguageSheet", Draw("language"));
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"English", "Deutsch", "Italiano"}));
    data->offlineReward.rewardText->SetNumber(48200);
    // Only the number is set; the "x" of the expected "x3" comes from the display side.
    data->offlineMultiplierText->SetNumber(3);
    data->timeOfflineText->text.SetValue("2h ");
    data->realTimeOfflineText->text.SetValue("5h ");
    data->campaignTimeCount->SetCount(2);
    data->campaignAdvertEnable->SetEnabled(true);
    Show(IdleMenuState::OfflineRewards1);
    expectSheet("Menus/OfflineSheet", Draw("offline"));
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"48.2K", "x3", "2h ", "5h "}));
    // The second offline state keeps the same sheet, so only the file name tells its picture from
    // the one before.
    Show(IdleMenuState::OfflineRewards2);
    expectSheet("Menus/OfflineSheet", Draw("offline-final"));
    data->airCrewCostText->SetNumber(12);
    Show(IdleMenuState::BuyAircrew);
    expectSheet("Menus/BuyAircrewSheet", Draw("buy-aircrew"));
    Show(IdleMenuState::Review);
    expectSheet("Menus/ReviewSheet", Draw("review"));
    Show(IdleMenuState::Campaign);
    expectSheet("Menus/CampaignSheet", Draw("campaign"));
}

} // namespace BindingTest
