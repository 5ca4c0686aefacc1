#pragma once

#include "engine/object/Transform.h"
#include "engine/ui/core/UiGeometry.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

/// The transform of everything on a canvas: a rectangle placed by anchors on its parent's
/// rectangle. The anchors are fractions of the parent (0 to 1 from its lower left), the pivot a
/// fraction of this rectangle, and the anchored position the pivot's offset from the point that the
/// anchors give. Its local position follows from these; writing the local position directly moves
/// the anchored position with it.
class RectTransform : public Transform {
    VANTREL_TYPE(RectTransform, Transform)
public:
    enum class Edge : std::uint8_t { Left, Right, Top, Bottom };

    [[nodiscard]] glm::vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(glm::vec2 value);
    [[nodiscard]] glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(glm::vec2 value);
    /// Both anchors at once.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    [[nodiscard]] glm::vec2 Pivot() const { return pivot; }
    void SetPivot(glm::vec2 value);
    [[nodiscard]] glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 value);
    [[nodiscard]] glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(glm::vec2 value);
    /// The lower-left and upper-right corners' offsets from their anchors.
    [[nodiscard]] glm::vec2 OffsetMin() const;
    void SetOffsetMin(glm::vec2 value);
    [[nodiscard]] glm::vec2 OffsetMax() const;
    void SetOffsetMax(glm::vec2 value);

    /// The rectangle in local units, relative to the pivot.
    [[nodiscard]] Rect GetRect() const;
    /// Lower left, upper left, upper right, lower right.
    [[nodiscard]] std::array<glm::vec3, 4> GetLocalCorners() const;
    [[nodiscard]] std::array<glm::vec3, 4> GetWorldCorners() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors this rectangle to one edge of its parent, `inset` from it and `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The parent as a rectangle, or null.
    [[nodiscard]] RectTransform* ParentRect() const;
    /// Re-reads the local position when it was written directly, and places the rectangle again.
    void Refresh();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class UiSystem;
    static void Describe(TypeBuilder<RectTransform>& type);

    [[nodiscard]] glm::vec2 ParentSize() const;
    [[nodiscard]] glm::vec2 AnchorReference() const;
    void AdoptLocalPosition() const;
    void Apply();
    void PlaceOnly();
    void NotifyDimensions();
    void MarkParentLayout();

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    mutable glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};
    mutable glm::vec2 appliedLocal{0}; // the local x and y last written here
    Rect appliedRect;
    // What the toolkit saw at its last look, to notice hierarchy changes made through Transform.
    Transform* knownParent = nullptr;
    std::vector<Transform*> knownChildren;
    std::uint64_t knownVersion = 0;
    bool known = false;
};

} // namespace Engine
