/*
 * Holds one panel as YAML text that several tests load as a scene. Its nodes section declares the
 * data, and its objects section declares the scene objects, whose populators name the nodes they
 * show.
 */
#pragma once

// The panel of the UI manager's tests: a title, a button, a list of rows each with a name and a
// button, and a counting populator of a values node.
namespace BindingTest {

// Tests rely on the exact names and counts here. There are eight nodes: Data, Title, Buy, Counter,
// Rows and Row, plus Name and Buy inside Row. The populators below the Row object reach the cell's
// own Buy, not the one at the top. Row is the template copied for each list element, so a node
// added to it also makes each copy larger.
inline constexpr const char* ShopPanel = R"(sortingOrder: 5
nodes:
  Data: TestPanelData
  Title: { class: UiDataStorageNodeText, text: "Shop" }
  Buy: UiDataStorageNodeButton
  Counter: ValuesNode
  Rows: { class: UiDataStorageNodeList, element: Row }
  Row:
    class: UiDataStorageNodeCell
    nodes:
      Name: UiDataStorageNodeText
      Buy: UiDataStorageNodeButton
objects:
  - name: Title
    components:
      RectTransform: { anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 120] }
      TextLabel: { text: "placeholder", fontSize: 48 }
      UiTextPopulator: { textData: Title }
  - name: Buy
    components:
      RectTransform: { anchoredPosition: [0, 400], sizeDelta: [400, 160] }
      UiImage: { colour: buy }
      Button: {}
      UiButtonPopulator: { buttonData: Buy }
  - name: Counter
    components:
      CountingPopulator: { values: Counter }
  - name: List
    components:
      RectTransform: { anchorMin: [0, 0], anchorMax: [1, 0.4] }
      VerticalLayoutGroup: { spacing: 24, childForceExpandHeight: false, childControlHeight: true, childControlWidth: true }
      UiListPopulator: { listData: Rows, element: Row }
    children:
      - name: Row
        components:
          RectTransform: {}
          LayoutElement: { preferredHeight: 160 }
          UiImage: { colour: card }
          UiCellPopulator: { cellData: Row }
        children:
          - name: Name
            components:
              RectTransform: { anchorMin: [0, 0], anchorMax: [0.5, 1] }
              TextLabel: { text: "name", fontSize: 40 }
              UiTextPopulator: { textData: Name }
          - name: Buy
            components:
              RectTransform: { anchorMin: [0.6, 0], anchorMax: [1, 1] }
              UiImage: { colour: buy }
              Button: {}
              UiButtonPopulator: { buttonData: Buy }
)";

} // namespace BindingTest
