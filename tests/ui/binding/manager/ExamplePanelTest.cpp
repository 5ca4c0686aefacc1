// The example panel of the content folder, played through real touches.

#include "engine/ui/graphics/TextLabel.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/populators/UiListPopulator.h"

namespace BindingTest {

namespace {

using Torvane::Ui::UiDataStorageNodeButton;
using Torvane::Ui::UiDataStorageNodeCell;
using Torvane::Ui::UiDataStorageNodeList;
using Torvane::Ui::UiDataStorageNodeText;

class ExamplePanel : public BindingFixture {
protected:
    ExamplePanel() { app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content"); }

    Engine::SceneObject& Find(const std::string& path) { return FindObject(*panel, path); }
    std::string TextOf(Engine::SceneObject& object) {
        return object.GetComponent<Engine::TextLabel>()->Text();
    }

    std::shared_ptr<TestPanel> panel;
};

} // namespace

TEST_F(ExamplePanel, AddsSquadsAndHiresThemThroughTouches) {
    TestUiManager& manager = StartManager();
    panel = LoadPanel<TestPanel>(manager, "uiscene_example");
    ASSERT_NE(panel, nullptr);
    auto& title = *panel->FindDataStorageNode<UiDataStorageNodeText>("Title");
    auto& squads = *panel->FindDataStorageNode<UiDataStorageNodeList>("Squads");
    auto& templateHire = *panel->FindDataStorageNode<UiDataStorageNodeButton>("Hire");
    auto& add = *panel->FindDataStorageNode<UiDataStorageNodeButton>("Add");
    auto& templateNumber = *panel->FindDataStorageNode<Torvane::Ui::UiDataStorageNodeRawText>("Number");
    add.pressedAction.Subscribe([&] {
        const std::string number = std::to_string(squads.Count() + 1);
        auto& squad = manager.CloneListElement<UiDataStorageNodeCell>(*panel, squads, number);
        squad.FindNode<Torvane::Ui::UiDataStorageNodeRawText>(&templateNumber)->text.SetValue(number);
        squad.FindNode<UiDataStorageNodeButton>(&templateHire)->pressedAction.Subscribe([&title, number] {
            title.text.SetValue("Hired squad " + number);
        });
    });
    Frame();
    EXPECT_EQ(TextOf(Find("Card/Title")), "Squads");
    for (int press = 0; press < 3; ++press)
        Tap(CentreOf(Find("Card/Add")));
    Frames(2); // the last row: copied at the end of its press, laid out and written the frames after
    const auto& rows = Find("Card/List").GetComponent<Torvane::Ui::UiListPopulator>()->Elements();
    ASSERT_EQ(rows.size(), 3u);
    Engine::SceneObject& second = rows[1].second->GetSceneObject();
    EXPECT_EQ(TextOf(second.GetTransform().Find("Name")->GetSceneObject()), "Squad 2");
    Tap(CentreOf(second.GetTransform().Find("Hire")->GetSceneObject()));
    Frame(); // the press reaches its node at the end of a frame, its text the next frame
    // Each row fills its placeholder from its own copy of the number.
    EXPECT_EQ(TextOf(rows[2].second->GetTransform().Find("Name")->GetSceneObject()), "Squad 3");
    EXPECT_EQ(TextOf(Find("Card/Title")), "Hired squad 2");
}

} // namespace BindingTest
