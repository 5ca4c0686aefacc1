/*
 * Creates the banner setting selector by its type name, as a screen does, and checks the order of
 * its states and the conversion between names and settings.
 */
#include "core/reflection/TypeHelper.h"
#include "template/ScreenFixture.h"
#include "template/panels/TemplatePanels.h"

namespace TemplateTest {
namespace {

using Setting = Template::RuntimeConfiguration::BannerSetting;
using Template::UiDataStorageNodeSelectorBannerSetting;

TEST_F(ScreenFixture, TheBannerSettingSelectorNamesEveryPlacement) {
    // Screens author it by name.
    const auto made = Torvane::TypeHelper::InvokeConstructor<UiDataStorageNodeSelectorBannerSetting>(
        "UiDataStorageNodeSelectorBannerSetting");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->StateStringList(), (std::vector<std::string>{"Default", "Bottom", "Top", "Disabled"}));
    made->SetCurrentState(Setting::Top);
    EXPECT_EQ(made->CurrentStateString(), "Top");
    EXPECT_EQ(UiDataStorageNodeSelectorBannerSetting::GetState("Disabled"), Setting::Disabled);
    // An unknown name throws instead of falling back to Default, so a misspelt placement does not
    // go unnoticed.
    EXPECT_THROW((void)UiDataStorageNodeSelectorBannerSetting::GetState("Middle"), Engine::ArgumentError);
}

} // namespace
} // namespace TemplateTest
