/*
 * Lays out and draws nested interface elements with ImGui in two passes. `CalculateBounds`
 * measures an element at a position, and a group passes a moving position through its children and
 * keeps their rectangles. `Render` then draws into those rectangles, so a group must be measured
 * before it is drawn and again after its elements change. Whether a value changed travels back up
 * as the result of `Render`, and groups on the way fire `onElementsChanged`.
 */
#include "ui/widgets/gui/GuiElements.h"

#include <algorithm>
#include <imgui.h>

namespace Torvane::Gui {

namespace {

GuiRect Union(const GuiRect& a, const GuiRect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    const float right = std::max(a.Right(), b.Right());
    const float bottom = std::max(a.Top(), b.Top());
    return {left, top, right - left, bottom - top};
}

/// The room a style's content needs: the text with the style's padding, and for a toggle its box.
glm::vec2 ContentSize(const GuiStyle* style, const GuiContent& content) {
    // Empty text still takes one line's height. The last argument leaves out anything after "##",
    // which ImGui's buttons and checkboxes do not show either.
    const ImVec2 text = content.text.empty() ? ImVec2(0, ImGui::GetTextLineHeight())
                                             : ImGui::CalcTextSize(content.text.c_str(), nullptr, true);
    if (!style)
        return {text.x, text.y};
    glm::vec2 size(text.x + 2 * style->padding.x, text.y + 2 * style->padding.y);
    if (style->kind == GuiStyle::Kind::Toggle)
        size.x += size.y + ImGui::GetStyle().ItemInnerSpacing.x; // the square box before the text
    size.y = std::max(size.y, style->minimumHeight);
    return size;
}

ImVec2 Corner(const GuiRect& rectangle) { return {rectangle.x, rectangle.y}; }
ImVec2 Size(const GuiRect& rectangle) { return {rectangle.width, rectangle.height}; }

} // namespace

GuiSkin& GuiSkin::Current() {
    static GuiSkin skin;
    return skin;
}

const GuiPadding GuiPadding::zero{};
const GuiPadding GuiFormat::defaultPadding{1, 0, 1, 0};

const GuiFormat& GuiFormat::Blank() {
    static const GuiFormat format(static_cast<const GuiStyle*>(nullptr));
    return format;
}
const GuiFormat& GuiFormat::Box() {
    static const GuiFormat format(&GuiSkin::Current().box);
    return format;
}
const GuiFormat& GuiFormat::Button() {
    static const GuiFormat format(&GuiSkin::Current().button);
    return format;
}
const GuiFormat& GuiFormat::Label() {
    static const GuiFormat format(&GuiSkin::Current().label);
    return format;
}

// A limit of 0 or less is no limit. The maximum is applied last and so wins: with minimum 50 and
// maximum 40, a width of 30 becomes 50, then 40.
float GuiAlignment::CalculateWidth(float width) const {
    if (minSize.x > 0)
        width = std::max(width, minSize.x);
    if (maxSize.x > 0)
        width = std::min(width, maxSize.x);
    return width;
}

float GuiAlignment::CalculateHeight(float height) const {
    if (minSize.y > 0)
        height = std::max(height, minSize.y);
    if (maxSize.y > 0)
        height = std::min(height, maxSize.y);
    return height;
}

// Moves the near corner and keeps the far one in place: 100 wide at x 0, moved by 10, becomes 90
// wide at x 10.
void GuiPositioning::Move(glm::vec2 delta) {
    position.x += delta.x;
    position.width -= delta.x;
    position.y += delta.y;
    position.height -= delta.y;
}

void GuiPositioning::Reset() {
    position = initialPosition;
    // Cleared with the position, as the next indent is measured from this level.
    internalIndentLevel = 0;
}

void GuiPositioning::SetIndentLevel(int level) {
    if (level == internalIndentLevel)
        return;
    // Only the difference is moved: going from level 1 to 3 shifts by 20, and back by -20.
    MoveHorizontal(static_cast<float>(level - internalIndentLevel) * 10);
    internalIndentLevel = level;
}

GuiRect BaseGuiElement::CalculateBounds(const IGuiPositioning& positioning) {
    const glm::vec2 size = format.CalculatePaddedSize(ContentSize(Style(), format.content));
    const GuiRect at = positioning.Position();
    return {at.x, at.y, size.x, size.y};
}

bool BaseGuiElement::Render(const GuiRect& rectangle) {
    ImGui::BeginDisabled(!enabled);
    bool changed = false;
    // ImGui keeps disabled scopes on a stack, so the scope is closed on a throw too.
    try {
        changed = RenderElement(rectangle);
    } catch (...) {
        ImGui::EndDisabled();
        throw;
    }
    ImGui::EndDisabled();
    return changed;
}

GuiRect BaseGuiElementGroup::CalculateBounds(const IGuiPositioning& positioning) {
    const GuiRect outer = positioning.Position();
    const GuiPadding& padding = format.padding;
    GuiPositioning inner(glm::vec2(outer.x, outer.y),
                         glm::vec2(outer.width, outer.height) - padding.BottomRight());
    inner.Move(padding.TopLeft());
    elementBounds.assign(elements.size(), GuiRect{});
    // Starts as the top-left padding, so an empty group still measures its padding.
    bounds = {outer.x, outer.y, padding.left, padding.top};
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const GuiRect placed = UpdatePositioning(inner, *elements[i]);
        bounds = Union(bounds, placed);
        elementBounds[i] = placed;
    }
    bounds.width += padding.right;
    bounds.height += padding.bottom;
    return bounds;
}

// Ignores the rectangle given and uses the bounds kept by the last `CalculateBounds`.
bool BaseGuiElementGroup::RenderElement(const GuiRect&) {
    if (elements.empty())
        return false;
    if (const GuiStyle* style = Style()) {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        const ImVec2 from = Corner(bounds);
        const ImVec2 to(bounds.Right(), bounds.Top());
        list.AddRectFilled(from, to, IM_COL32(24, 28, 36, 220), 3);
        list.AddRect(from, to, IM_COL32(96, 104, 120, 255), 3);
        if (!format.content.text.empty())
            list.AddText({from.x + style->padding.x, from.y + style->padding.y},
                         ImGui::GetColorU32(ImGuiCol_Text), format.content.text.c_str());
    }
    bool changed = false;
    // The second limit leaves out elements added since the last layout. `|=` does not
    // short-circuit, so a change in one element does not stop the rest from being drawn.
    for (std::size_t i = 0; i < elements.size() && i < elementBounds.size(); ++i)
        changed |= elements[i]->Render(elementBounds[i]);
    if (changed)
        onElementsChanged.Invoke();
    return changed;
}

GuiRect GuiElementHorizontalGroup::UpdatePositioning(GuiPositioning& positioning, IGuiElement& element) {
    const GuiRect placed = element.CalculateBounds(positioning);
    const GuiRect at = positioning.Position();
    const std::optional<GuiAlignment> alignment = element.Alignment();
    // Without an alignment the element takes all the width left: with 200 left, a 40 wide element
    // gets 200, while an alignment without limits keeps it at 40.
    const float width =
        alignment ? alignment->CalculateWidth(placed.width) : std::max(at.width, placed.width);
    positioning.MoveHorizontal(width);
    return {at.x, at.y, width, placed.height};
}

GuiRect GuiElementVerticalGroup::UpdatePositioning(GuiPositioning& positioning, IGuiElement& element) {
    const GuiRect placed = element.CalculateBounds(positioning);
    const GuiRect at = positioning.Position();
    // Alignment is not consulted here: an element is stretched to at least the full width, and
    // only its own height moves the next one down.
    const float width = std::max(at.width, placed.width);
    positioning.MoveVertical(placed.height);
    return {at.x, at.y, width, placed.height};
}

bool GuiElementButton::RenderElement(const GuiRect& rectangle) {
    ImGui::SetCursorScreenPos(Corner(rectangle));
    // The address as ID tells apart buttons with the same text.
    ImGui::PushID(this);
    const bool clicked = ImGui::Button(format.content.text.c_str(), Size(rectangle));
    ImGui::PopID();
    if (clicked && !onPressed.Empty())
        onPressed.Invoke();
    // A click is not a change of value, so it reaches listeners through `onPressed` alone.
    return false;
}

bool GuiElementLabel::RenderElement(const GuiRect& rectangle) {
    const GuiStyle* style = Style();
    const glm::vec2 inset = style ? style->padding : glm::vec2(0);
    ImGui::SetCursorScreenPos({rectangle.x + inset.x, rectangle.y + format.padding.top + inset.y});
    ImGui::TextUnformatted(format.content.text.c_str());
    return false;
}

bool GuiElementToggle::RenderElement(const GuiRect& rectangle) {
    ImGui::SetCursorScreenPos({rectangle.x, rectangle.y + format.padding.top});
    ImGui::PushID(this);
    // ImGui writes to a copy, so the new value is stored through `SetValue`.
    bool ticked = internalValue;
    if (ImGui::Checkbox(format.content.text.c_str(), &ticked))
        SetValue(ticked);
    ImGui::PopID();
    return valueHasChanged;
}

GuiRect GuiElementSpacing::CalculateBounds(const IGuiPositioning& positioning) {
    const GuiRect at = positioning.Position();
    return {at.x, at.y, spacing.x, spacing.y};
}

} // namespace Torvane::Gui
