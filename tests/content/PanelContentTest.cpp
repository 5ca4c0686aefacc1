// Every panel of the game's content opens, with every class of the game linked, and every populator
// on it that is shown sets itself up: in the game a populator that cannot set itself up switches
// itself off without a word.

#include "engine/content/Resources.h"
#include "ui/binding/BindingFixture.h"

namespace BindingTest {

namespace {

class PanelContent : public BindingFixture {
protected:
    PanelContent() { app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content"); }

    static std::string PathOf(const Engine::SceneObject& object) {
        const Engine::Transform* parent = object.GetTransform().Parent();
        return parent ? PathOf(parent->GetSceneObject()) + "/" + object.Name() : object.Name();
    }
};

} // namespace

TEST_F(PanelContent, EveryPanelOpensWithEveryShownPopulatorSetUp) {
    TestUiManager& manager = StartManager();
    int panels = 0;
    for (const Engine::Content::Resource* file : app.GetResources().Index().List("panels")) {
        const std::string name = file->name.substr(file->name.rfind('/') + 1);
        std::shared_ptr<TestPanel> panel =
            LoadPanel<TestPanel>(manager, Torvane::Ui::UiManager::PanelSceneName(name));
        ASSERT_NE(panel, nullptr) << file->name;
        Frames(2);
        std::vector<Torvane::Ui::UiPopulator*> populators;
        panel->Scene().RootSceneObjectList().front()->GetComponentsInChildren(populators);
        for (const Torvane::Ui::UiPopulator* populator : populators)
            EXPECT_TRUE(populator->WasSetup())
                << file->name << ": the " << populator->Type().Name() << " of "
                << PathOf(populator->GetSceneObject()) << " could not set itself up";
        panel->Close();
        ++panels;
    }
    EXPECT_GT(panels, 0);
}

} // namespace BindingTest
