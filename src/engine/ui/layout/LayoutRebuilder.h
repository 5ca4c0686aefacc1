#pragma once

namespace Engine {

class RectTransform;

/// Runs the layout of one subtree: every element gathers its sizes (children first), then every
/// controller places (parents first, fitters before groups), horizontally and then vertically.
class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);
    /// The top of the layout that `rect` takes part in: up through parents that are groups. Null
    /// when nothing controls it.
    [[nodiscard]] static RectTransform* FindRoot(RectTransform& rect);
};

} // namespace Engine
