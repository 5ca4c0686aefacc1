#pragma once

namespace Engine {

/// Something that has sizes for the layout to read. A size of -1 is unset: the element says
/// nothing about it. The layout first lets every element gather its sizes (children before
/// parents), horizontally, then places along that axis; then the same vertically, so heights may
/// depend on the widths just given.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    [[nodiscard]] virtual float MinWidth() const = 0;
    [[nodiscard]] virtual float PreferredWidth() const = 0;
    [[nodiscard]] virtual float FlexibleWidth() const = 0;
    [[nodiscard]] virtual float MinHeight() const = 0;
    [[nodiscard]] virtual float PreferredHeight() const = 0;
    [[nodiscard]] virtual float FlexibleHeight() const = 0;
    /// Among the elements of one object, the highest priority that sets a size decides it.
    [[nodiscard]] virtual int LayoutPriority() const = 0;
};

/// Something that places rectangles: its own (a self controller) or its children's (a group).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller of its children's rectangles.
class ILayoutGroup : public ILayoutController {};

/// A controller of its own rectangle, such as a fitter; these run before the groups on an object.
class ILayoutSelfController : public ILayoutController {};

/// An element that may ask to be left out of its parent's layout.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    [[nodiscard]] virtual bool IgnoreLayout() const = 0;
};

} // namespace Engine
