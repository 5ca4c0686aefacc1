/*
 * Checks how a panel written as YAML becomes a scene of objects, components and data nodes. Each
 * test passes its text to a fixture helper that writes it to one fixed file and loads it as a
 * scene. The tests then inspect the loaded root with its UiPanel and UiDataStorage, or the message
 * of the error that the load threw. They cover a complete panel, the lookup of nodes by plain and
 * qualified name, and malformed text. Populators are checked for their set-up after a frame has
 * run.
 */
#include "engine/ui/core/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/binding/BindingFixture.h"
#include "ui/binding/manager/ShopPanel.h"
#include "ui/binding/populators/UiButtonPopulator.h"
#include "ui/binding/populators/UiListPopulator.h"
#include "ui/binding/populators/UiTextPopulator.h"

namespace BindingTest {

namespace {

using Torvane::Ui::UiCellPopulator;
using Torvane::Ui::UiDataStorage;
using Torvane::Ui::UiPanel;

class PanelFormat : public BindingFixture {
protected:
    // The file panels/test.yaml is loaded under the scene name uiscene_test, so the two names must
    // stay in step. Every call writes to the same path. The text must make at least one root, and
    // the reference returned belongs to the loaded scene.
    Engine::SceneObject& Load(const std::string& text) {
        Write("panels/test.yaml", text);
        return *app.GetResources().LoadScene("uiscene_test").Roots().front();
    }
    /// The message of the error that loading `text` gives.
    std::string ErrorOf(const std::string& text) {
        try {
            Load(text);
        } catch (const std::exception& error) {
            return error.what();
        }
        // Text that loads without a throw gives this instead of an empty string, so a case that
        // expected an error fails with a readable message.
        return "no error";
    }
};

} // namespace

TEST_F(PanelFormat, TheLoaderMakesTheRootAndFillsThePanelIn) {
    Engine::SceneObject& root = Load(ShopPanel);
    EXPECT_EQ(root.Name(), "test");
    EXPECT_EQ(root.GetScene().Name(), "uiscene_test");
    auto& panel = *root.GetComponent<UiPanel>();
    ASSERT_NE(panel.PrimaryDataStorage(), nullptr);
    EXPECT_EQ(panel.PrimaryDataStorage(), root.GetComponent<UiDataStorage>());
    ASSERT_NE(panel.RemovableEventSystem(), nullptr);
    ASSERT_EQ(panel.CanvasList().size(), 1u);
    EXPECT_EQ(panel.CanvasList().front()->SortingOrder(), 5);
    EXPECT_EQ(panel.LegacyRaycasterList().size(), 0u);
    EXPECT_EQ(panel.RaycasterList().size(), 1u); // the root's, which joined by itself
    // Populators take the component of their own object as their target.
    Frame();
    EXPECT_TRUE(root.GetTransform()
                    .Find("Title")
                    ->GetSceneObject()
                    .GetComponent<Torvane::Ui::UiTextPopulator>()
                    ->WasSetup());
    // A cell's element populators are derived: those below it.
    auto& cell = *root.GetTransform().Find("List/Row")->GetSceneObject().GetComponent<UiCellPopulator>();
    // The cell counts the text populator of Name and the button populator of Buy, in the order in
    // which the file lists the row's children.
    ASSERT_EQ(cell.CellElementList().size(), 2u);
    EXPECT_EQ(cell.CellElementList()[0]->Type().Name(), "UiTextPopulator");
    EXPECT_EQ(cell.CellElementList()[1]->Node()->Identifier(), "Buy");
    // The row's button is the cell's own node, not the panel's node of the same name.
    EXPECT_NE(cell.CellElementList()[1]->Node(), root.GetTransform()
                                                     .Find("Buy")
                                                     ->GetSceneObject()
                                                     .GetComponent<Torvane::Ui::UiButtonPopulator>()
                                                     ->Node());
    EXPECT_EQ(cell.CellData()->Components().size(), 2u);
}

TEST_F(PanelFormat, NodeNamesAreScopedByCellAndCanBeQualified) {
    Engine::SceneObject& root = Load(R"(nodes:
  Data: { class: TestPanelData, title: Row/Name, spare: 4 }
  One: { class: UiDataStorageNodeCell, nodes: { Name: UiDataStorageNodeText } }
  Row: { class: UiDataStorageNodeCell, nodes: { Name: UiDataStorageNodeText, Pair: { class: ValuesNode, partner: Name } } }
)");
    auto& storage = *root.GetComponent<UiDataStorage>();
    auto& data = storage.GetSingleDataStorage<TestPanelData>();
    EXPECT_EQ(data.spare, 4);
    // Cells come in file order, so index 1 is Row, after One.
    auto& row = *storage.GetDataStorage<Torvane::Ui::UiDataStorageNodeCell>()[1];
    ASSERT_EQ(row.Identifier(), "Row");
    // Both One and Row hold a Name, so the Data node has to write Row/Name. The partner below can
    // say plain Name, because a node inside a cell resolves it within its own cell.
    EXPECT_EQ(data.title.Get(), row.Components()[0].Get());
    EXPECT_EQ(storage.GetSingleDataStorage<ValuesNode>().partner.Get(), row.Components()[0].Get());
    EXPECT_FALSE(data.buy); // no node of that name: left empty
}

TEST_F(PanelFormat, MistakesAreErrorsWithFileLineAndName) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each text has one mistake. In the one with X, Y and Z, Z stands outside both cells, so its
    // plain N matches X/N and Y/N, and the message offers these two names.
    const Case cases[] = {
        {"nodes:\n  A: NoSuchNode\n", "unknown class 'NoSuchNode'"},
        {"nodes:\n  A: TextLabel\n", "TextLabel is not a class of data node"},
        {"nodes:\n  A: { class: ValuesNode, size: 3 }\n", "ValuesNode has no field 'size'"},
        {"nodes:\n  A: { class: ValuesNode, partner: Nobody }\n",
         "no node or UiDataStorageNode named 'Nobody'"},
        {"nodes:\n  A: { class: ValuesNode, nodes: {} }\n", "only cells hold nodes"},
        {"nodes:\n  B: UiDataStorageNodeText\n  A: { class: UiDataStorageNodeButton }\nobjects:\n"
         "  - name: T\n    components: { TextLabel: {}, UiTextPopulator: { textData: A } }\n",
         "the node 'A' is a UiDataStorageNodeButton, not a UiDataStorageNodeRawText"},
        {"nodes:\n  X: { class: UiDataStorageNodeCell, nodes: { N: ValuesNode } }\n"
         "  Y: { class: UiDataStorageNodeCell, nodes: { N: ValuesNode } }\n  Z: { class: ValuesNode, "
         "partner: N }\n",
         "'N' names nodes of several cells; write one of X/N, Y/N"},
        {"panel: 3\n", "unknown key 'panel' of a panel"},
    };
    for (const Case& each : cases) {
        const std::string message = ErrorOf(each.text);
        EXPECT_NE(message.find(each.message), std::string::npos) << message;
        EXPECT_NE(message.find("panels/test.yaml:"), std::string::npos) << message;
        for (Engine::Scene* scene : app.Scenes())
            EXPECT_NE(scene->Name(), "uiscene_test"); // a failed load leaves no scene
    }
}

} // namespace BindingTest
