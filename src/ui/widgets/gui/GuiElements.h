/*
 * Describes a debug GUI as a tree of elements, each carrying a format (content, style, padding and
 * alignment) from which it is laid out and drawn. Groups are elements too, so they nest. Layout
 * and drawing are separate steps: an element gives its bounds for a positioning, then draws in the
 * rectangle handed to it. The static Create functions add a new element to a group, which shares
 * ownership, and return a reference for further setup. Buttons, toggles and groups report to their
 * owner through events, while styles are borrowed pointers, usually into the current skin.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/sprite/Bitmap.h"

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Torvane::Gui {

using GuiRect = Engine::FloatRect; // y grows downwards, as on the screen

/// How a kind of element looks and how much room its content needs around it.
struct GuiStyle {
    enum class Kind { Box, Button, Label, Toggle };
    // Label is the kind of a style that sets nothing; the four styles in GuiSkin each name their
    // own.
    Kind kind = Kind::Label;
    glm::vec2 padding{0}; // around the content, on each side
    float minimumHeight = 0;
};

/// The styles of the kit, one per kind of element.
struct GuiSkin {
    // The pair is horizontal, then vertical: content of 40 by 10 needs 52 by 18 with a padding of
    // {6, 4}.
    GuiStyle box{GuiStyle::Kind::Box, {6, 4}, 0};
    GuiStyle button{GuiStyle::Kind::Button, {6, 3}, 0};
    GuiStyle label{GuiStyle::Kind::Label, {2, 2}, 0};
    GuiStyle toggle{GuiStyle::Kind::Toggle, {3, 3}, 0};
    /// The skin in use; the formats take their styles from it when first used.
    static GuiSkin& Current();
};

/// What an element shows: a text and a tooltip.
struct GuiContent {
    std::string text;
    std::string tooltip;
    // Compares both strings, which is what GuiFormat::HasContent relies on to tell an empty
    // content.
    bool operator==(const GuiContent&) const = default;
};

// Room added around an element's size, set for each side, unlike the symmetric padding of a style.
// Brace initialisation follows the field order top, left, bottom, right, so {1, 0, 1, 0} pads
// above and below.
struct GuiPadding {
    float top = 0, left = 0, bottom = 0, right = 0;
    // Only declared here, because the struct is still incomplete at this point and can't hold an
    // initialised constant of its own type.
    static const GuiPadding zero;
    // The vector is x then y, so left comes first although top is the first field.
    [[nodiscard]] glm::vec2 TopLeft() const { return {left, top}; }
    [[nodiscard]] glm::vec2 BottomRight() const { return {right, bottom}; }
    [[nodiscard]] glm::vec2 Size() const { return {left + right, top + bottom}; }
    // With top and bottom at 1 and the sides at 0, Size is {0, 2} and an element of 100 by 20
    // becomes 100 by 22.
    [[nodiscard]] glm::vec2 CalculatePaddedSize(glm::vec2 size) const { return size + Size(); }
};

/// Limits on an element's width and height; a limit of 0 or less is none.
class GuiAlignment {
public:
    GuiAlignment(glm::vec2 minimum, glm::vec2 maximum) : minSize(minimum), maxSize(maximum) {}
    // Equal minimum and maximum pin the width, while the zeros leave the height without limits.
    static GuiAlignment FixedWidth(float width) { return {{width, 0}, {width, 0}}; }
    static GuiAlignment FixedHeight(float height) { return {{0, height}, {0, height}}; }
    // One number makes a square. The explicit vector picks the overload for glm::vec2; passing the
    // float on would call this function again.
    static GuiAlignment FixedSize(float size) { return FixedSize(glm::vec2(size)); }
    static GuiAlignment FixedSize(float width, float height) { return FixedSize(glm::vec2(width, height)); }
    static GuiAlignment FixedSize(glm::vec2 size) { return {size, size}; }

    [[nodiscard]] float CalculateWidth(float width) const;
    [[nodiscard]] float CalculateHeight(float height) const;

    // Both fields are public and stored as given, so whoever sets them keeps each minimum at or
    // below its maximum where both limits are in use.
    glm::vec2 minSize;
    glm::vec2 maxSize;
};

/// The content, style, padding and alignment of one element.
class GuiFormat {
public:
    static const GuiPadding defaultPadding; // top 1, left 0, bottom 1, right 0
    // The ready-made formats come as const references. Elements take their format by value, so
    // each works on a copy and can't alter these.
    static const GuiFormat& Blank();
    static const GuiFormat& Box();
    static const GuiFormat& Button();
    static const GuiFormat& Label();

    // Gives an empty content, no style, the default padding and no alignment, from the member
    // initialisers below.
    GuiFormat() = default;
    // Constructors that take no padding or alignment fall back on the member initialisers, so only
    // this one and the text version below can replace defaultPadding.
    GuiFormat(GuiContent value, const GuiStyle* withStyle, GuiPadding withPadding,
              std::optional<GuiAlignment> withAlignment)
        : content(std::move(value)), style(withStyle), padding(withPadding), alignment(withAlignment) {}
    GuiFormat(std::string text, const GuiStyle* withStyle, GuiPadding withPadding,
              std::optional<GuiAlignment> withAlignment)
        : GuiFormat(GuiContent{std::move(text), {}}, withStyle, withPadding, withAlignment) {}
    // Explicit, so that a style pointer doesn't turn into a format unnoticed where a format is
    // expected.
    explicit GuiFormat(const GuiStyle* withStyle) : style(withStyle) {}
    GuiFormat(GuiContent value, const GuiStyle* withStyle) : content(std::move(value)), style(withStyle) {}
    GuiFormat(std::string text, const GuiStyle* withStyle)
        : GuiFormat(GuiContent{std::move(text), {}}, withStyle) {}
    // Needed beside the std::string version: a literal would otherwise take two user-defined
    // conversions, to string and then to format, and C++ applies only one implicitly. The pointer
    // must not be null, since a std::string is built from it.
    GuiFormat(const char* text) : GuiFormat(std::string(text), nullptr) {} // NOLINT: a text is a format
    GuiFormat(std::string text) : GuiFormat(std::move(text), nullptr) {}   // NOLINT
    GuiFormat(GuiContent value) : GuiFormat(std::move(value), nullptr) {}  // NOLINT

    // Without a style the element falls back on its DefaultStyle.
    [[nodiscard]] bool HasStyle() const { return style != nullptr; }
    // A tooltip alone counts as content, even when the text is empty.
    [[nodiscard]] bool HasContent() const { return !(content == GuiContent{}); }
    // Adds only the outer padding; the style's own padding, the minimum height and the alignment
    // play no part here.
    [[nodiscard]] glm::vec2 CalculatePaddedSize(glm::vec2 size) const {
        return padding.CalculatePaddedSize(size);
    }

    GuiContent content;
    // Borrowed, not owned: the style must outlive this format and every copy of it. Null leaves
    // the choice to the element.
    const GuiStyle* style = nullptr;
    GuiPadding padding = defaultPadding;
    // Empty means that the format asks for no limits on width or height.
    std::optional<GuiAlignment> alignment;
};

/// A format with layout options for tools that lay elements out themselves; the kit ignores them.
class GuiFormatLayout : public GuiFormat {
public:
    using GuiFormat::GuiFormat;
    // The inherited constructors leave the options empty; this one and the next fill them and keep
    // the default padding.
    GuiFormatLayout(GuiContent value, const GuiStyle* withStyle, std::vector<std::string> layoutOptions)
        : GuiFormat(std::move(value), withStyle), options(std::move(layoutOptions)) {}
    GuiFormatLayout(std::string text, const GuiStyle* withStyle, std::vector<std::string> layoutOptions)
        : GuiFormat(std::move(text), withStyle), options(std::move(layoutOptions)) {}
    // Lost as soon as the format is passed to an element, because elements store a plain GuiFormat
    // and the copy keeps only the base part.
    std::vector<std::string> options;
};

/// Where the next element goes: a rectangle that shrinks as elements are placed in it.
class IGuiPositioning {
public:
    virtual ~IGuiPositioning() = default;
    [[nodiscard]] virtual GuiRect Position() const = 0;
    virtual void MoveHorizontal(float delta) = 0;
    virtual void MoveVertical(float delta) = 0;
    virtual void Move(glm::vec2 delta) = 0;
    // Forwards to the vector version, so an implementation has just that one to write.
    virtual void Move(float deltaX, float deltaY) { Move(glm::vec2(deltaX, deltaY)); }
};

// Keeps the starting rectangle beside the current one, so that one object can be used for several
// passes.
class GuiPositioning : public IGuiPositioning {
public:
    explicit GuiPositioning(GuiRect rectangle) : initialPosition(rectangle), position(rectangle) {}
    GuiPositioning(glm::vec2 at, glm::vec2 size) : GuiPositioning(GuiRect{at.x, at.y, size.x, size.y}) {}
    GuiPositioning(float x, float y, float width, float height)
        : GuiPositioning(GuiRect{x, y, width, height}) {}
    // Starts from the other's current rectangle, which also becomes the one that Reset returns to;
    // moving this object leaves the other where it was. An argument declared as GuiPositioning
    // selects the implicit copy constructor instead, which takes over its first rectangle and
    // indent level as well.
    explicit GuiPositioning(const IGuiPositioning& other) : GuiPositioning(other.Position()) {}

    [[nodiscard]] GuiRect Position() const override { return position; }
    // Both single-axis moves end in the vector Move, so the rectangle is changed in one place.
    void MoveHorizontal(float delta) override { Move(delta, 0); }
    void MoveVertical(float delta) override { Move(0, delta); }
    // Overriding this overload hides the inherited Move with two floats, which MoveHorizontal and
    // MoveVertical call; the using-declaration below brings it back.
    void Move(glm::vec2 delta) override;
    using IGuiPositioning::Move;
    /// Back to the first rectangle, not indented.
    void Reset();
    [[nodiscard]] int IndentLevel() const { return internalIndentLevel; }
    /// Each level moves the left edge 10 units right.
    void SetIndentLevel(int level);

private:
    GuiRect initialPosition;
    GuiRect position;
    int internalIndentLevel = 0;
};

// What a group needs to know about its members. CalculateBounds isn't const, so an element may
// keep results of its layout for drawing, as groups do with the rectangles of their members.
class IGuiElement {
public:
    virtual ~IGuiElement() = default;
    [[nodiscard]] virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    /// The element's rectangle when placed at the positioning's current point.
    [[nodiscard]] virtual GuiRect CalculateBounds(const IGuiPositioning& positioning) = 0;
    [[nodiscard]] virtual GuiPadding Padding() const = 0;
    [[nodiscard]] virtual std::optional<GuiAlignment> Alignment() const = 0;
    /// Draws the element in `rectangle`; true when something changed.
    virtual bool Render(const GuiRect& rectangle) = 0;
};

// Kept apart from IGuiElement so that AddTo and the Create functions accept anything that can hold
// elements, whether or not it can be drawn.
class IGuiElementGroup {
public:
    virtual ~IGuiElementGroup() = default;
    virtual void AddElement(std::shared_ptr<IGuiElement> element) = 0;
};

// Shared base that splits drawing in two: Render takes care of the enabled state, and a subclass
// supplies RenderElement for its own content, returning true when something changed.
class BaseGuiElement : public IGuiElement {
public:
    explicit BaseGuiElement(GuiFormat value) : format(std::move(value)) {}
    [[nodiscard]] bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    GuiRect CalculateBounds(const IGuiPositioning& positioning) override;
    [[nodiscard]] GuiPadding Padding() const override { return format.padding; }
    [[nodiscard]] std::optional<GuiAlignment> Alignment() const override { return format.alignment; }
    /// Draws with the GUI enabled or greyed as the element is, then restores it for what follows.
    bool Render(const GuiRect& rectangle) override;

    // Returns the whole content, tooltip included, as a reference that lasts as long as the
    // element.
    [[nodiscard]] const GuiContent& Label() const { return format.content; }
    /// The format's style, else the element's own.
    [[nodiscard]] const GuiStyle* Style() const { return format.HasStyle() ? format.style : DefaultStyle(); }

protected:
    // Spacings and groups don't override this, so Style() is null for them unless their format has
    // a style; code that uses it must allow for that.
    [[nodiscard]] virtual const GuiStyle* DefaultStyle() const { return nullptr; }
    virtual bool RenderElement(const GuiRect& rectangle) = 0;

    GuiFormat format;

private:
    bool enabled = true;
};

// An element that holds a value. T must be copyable and comparable with ==.
template <typename T>
class BaseGuiElementValue : public BaseGuiElement {
public:
    // The initial value is stored silently: no event, and valueHasChanged stays false.
    BaseGuiElementValue(GuiFormat value, T initial)
        : BaseGuiElement(std::move(value)), internalValue(initial) {}
    [[nodiscard]] const T& Value() const { return internalValue; }
    /// A different value is announced first, then stored and marked as changed.
    void SetValue(const T& value) {
        // Setting the same value again does nothing, so calling this on each frame raises no
        // repeated events.
        if (value == internalValue)
            return;
        // Handlers must use their argument: when a toggle goes from false to true they receive
        // true, while Value() still answers false until all of them have returned.
        onValueChanged.Invoke(value);
        internalValue = value;
        // Going from false to true and back leaves this set, as it records that changes happened
        // and not that the value differs.
        valueHasChanged = true;
    }
    /// Set by every change; only the owner clears it.
    bool valueHasChanged = false;
    Engine::Event<T> onValueChanged;

protected:
    // Writing to this directly skips both the event and the flag, so changes belong in SetValue.
    T internalValue;
};

// Holds elements in the order they were added and is itself an element. A subclass decides only
// how the positioning moves from one member to the next.
class BaseGuiElementGroup : public BaseGuiElement, public IGuiElementGroup {
public:
    explicit BaseGuiElementGroup(GuiFormat value = GuiFormat::Blank(), std::function<void()> changed = {})
        : BaseGuiElement(std::move(value)) {
        // An empty std::function throws when called, so it is never subscribed.
        if (changed)
            onElementsChanged.Subscribe(std::move(changed));
    }
    void AddElement(std::shared_ptr<IGuiElement> element) override { elements.push_back(std::move(element)); }
    // Drops the group's share in its elements. Those with no other owner are destroyed, and
    // references obtained from Create or AddTo then dangle.
    void Reset() { elements.clear(); }
    [[nodiscard]] std::size_t NumElements() const { return elements.size(); }
    GuiRect CalculateBounds(const IGuiPositioning& positioning) override;
    [[nodiscard]] const std::vector<GuiRect>& ElementBounds() const { return elementBounds; }

    Engine::Event<> onElementsChanged;

protected:
    /// Places `element` at the positioning and moves the positioning on.
    virtual GuiRect UpdatePositioning(GuiPositioning& positioning, IGuiElement& element) = 0;
    bool RenderElement(const GuiRect& rectangle) override;

private:
    // Growing the vector moves the pointers and not the elements, so references handed out earlier
    // stay valid.
    std::vector<std::shared_ptr<IGuiElement>> elements;
    std::vector<GuiRect> elementBounds;
    GuiRect bounds;
};

/// Adds a new element of class T to `group` and answers it.
template <typename T, typename... Args>
T& AddTo(IGuiElementGroup& group, Args&&... args) {
    auto made = std::make_shared<T>(std::forward<Args>(args)...);
    // Taken before the move below, which leaves the pointer empty. The reference is good for as
    // long as the group or another owner keeps the element.
    T& element = *made;
    group.AddElement(std::move(made));
    return element;
}

class GuiElementHorizontalGroup : public BaseGuiElementGroup {
public:
    using BaseGuiElementGroup::BaseGuiElementGroup;
    // Passes on the format alone; to hear of changes, subscribe to onElementsChanged on the
    // returned group.
    static GuiElementHorizontalGroup& Create(IGuiElementGroup& group, GuiFormat value = GuiFormat::Blank()) {
        return AddTo<GuiElementHorizontalGroup>(group, std::move(value));
    }

protected:
    GuiRect UpdatePositioning(GuiPositioning& positioning, IGuiElement& element) override;
};

// Differs from the horizontal group only in its UpdatePositioning.
class GuiElementVerticalGroup : public BaseGuiElementGroup {
public:
    using BaseGuiElementGroup::BaseGuiElementGroup;
    static GuiElementVerticalGroup& Create(IGuiElementGroup& group, GuiFormat value = GuiFormat::Blank()) {
        return AddTo<GuiElementVerticalGroup>(group, std::move(value));
    }

protected:
    GuiRect UpdatePositioning(GuiPositioning& positioning, IGuiElement& element) override;
};

class GuiElementButton : public BaseGuiElement {
public:
    explicit GuiElementButton(GuiFormat value) : BaseGuiElement(std::move(value)) {}
    static GuiElementButton& Create(IGuiElementGroup& group, GuiFormat value, std::function<void()> pressed) {
        GuiElementButton& button = AddTo<GuiElementButton>(group, std::move(value));
        // A button may be made without an action; handlers can still be subscribed to onPressed
        // later.
        if (pressed)
            button.onPressed.Subscribe(std::move(pressed));
        return button;
    }
    Engine::Event<> onPressed;

protected:
    // Asks for the skin on each call instead of storing the pointer, and applies only when the
    // format brings no style.
    [[nodiscard]] const GuiStyle* DefaultStyle() const override { return &GuiSkin::Current().button; }
    bool RenderElement(const GuiRect& rectangle) override;
};

class GuiElementLabel : public BaseGuiElement {
public:
    explicit GuiElementLabel(GuiFormat value) : BaseGuiElement(std::move(value)) {}
    static GuiElementLabel& Create(IGuiElementGroup& group, GuiFormat value) {
        return AddTo<GuiElementLabel>(group, std::move(value));
    }

protected:
    [[nodiscard]] const GuiStyle* DefaultStyle() const override { return &GuiSkin::Current().label; }
    bool RenderElement(const GuiRect& rectangle) override;
};

class GuiElementToggle : public BaseGuiElementValue<bool> {
public:
    GuiElementToggle(GuiFormat value, bool initial) : BaseGuiElementValue(std::move(value), initial) {}
    static GuiElementToggle& Create(IGuiElementGroup& group, GuiFormat value, bool initial,
                                    std::function<void(bool)> changed) {
        GuiElementToggle& toggle = AddTo<GuiElementToggle>(group, std::move(value), initial);
        // Subscribed after construction, so the handler doesn't hear of the initial value, only of
        // later changes.
        if (changed)
            toggle.onValueChanged.Subscribe(std::move(changed));
        return toggle;
    }

protected:
    [[nodiscard]] const GuiStyle* DefaultStyle() const override { return &GuiSkin::Current().toggle; }
    bool RenderElement(const GuiRect& rectangle) override;
};

// Empty room between elements, with no content, style or padding.
class GuiElementSpacing : public BaseGuiElement {
public:
    // Minimum and maximum are both set to the size, so {4, 4} is fixed both ways. A component of 0
    // counts as no limit in the alignment: {0, 8} fixes the height alone.
    explicit GuiElementSpacing(glm::vec2 size)
        : BaseGuiElement(GuiFormat(GuiContent{}, nullptr, GuiPadding::zero, GuiAlignment::FixedSize(size))),
          spacing(size) {}
    static GuiElementSpacing& Create(IGuiElementGroup& group, glm::vec2 size) {
        return AddTo<GuiElementSpacing>(group, size);
    }
    static GuiElementSpacing& Create(IGuiElementGroup& group, float horizontal, float vertical) {
        return Create(group, glm::vec2(horizontal, vertical));
    }
    static GuiElementSpacing& CreateDefault(IGuiElementGroup& group) { return Create(group, 4, 4); }
    GuiRect CalculateBounds(const IGuiPositioning& positioning) override;

    // Changing this later doesn't touch the alignment, which was set in the constructor.
    glm::vec2 spacing;

protected:
    // Nothing is drawn and nothing can change, so the answer is a constant.
    bool RenderElement(const GuiRect&) override { return false; }
};

} // namespace Torvane::Gui
