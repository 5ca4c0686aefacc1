#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "ui/widgets/layout/ReferenceScale.h"

#include <cstdint>

namespace Torvane::Ui {

/// Screen width over height, as the toolkit sees the screen; landscape when wider than tall.
[[nodiscard]] bool ScreenIsLandscape();

/// A row or a column, chosen by its mode: fixed, or following the screen's shape (a column on a
/// portrait or square screen for `VerticalUnrotated`). The axis is read at every layout call, so a
/// rotation takes effect at the next layout.
class TorvaneLayoutGroup : public Engine::HorizontalOrVerticalLayoutGroup {
    VANTREL_TYPE(TorvaneLayoutGroup, Engine::HorizontalOrVerticalLayoutGroup)
public:
    enum class Mode : std::int32_t {
        Vertical = 0,
        Horizontal = 1,
        VerticalUnrotated = 2,
        HorizontalUnrotated = 3
    };

    [[nodiscard]] Mode GetMode() const { return mode; }
    void SetMode(Mode value);
    /// Throws for a mode outside the four.
    [[nodiscard]] bool Vertical() const;
    [[nodiscard]] bool Landscape() const { return ScreenIsLandscape(); }
    [[nodiscard]] int LayoutPriority() const override { return priority; }
    void SetPriority(int value) { priority = value; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(Engine::Axis::Vertical, Vertical()); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(Engine::Axis::Horizontal, Vertical()); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(Engine::Axis::Vertical, Vertical()); }

private:
    static void Describe(Engine::TypeBuilder<TorvaneLayoutGroup>& type);

    Mode mode = Mode::Vertical;
    int priority = 0;
};

/// A `TorvaneLayoutGroup` whose spacing and padding follow a reference rectangle.
class ScaledTorvaneLayoutGroup : public TorvaneLayoutGroup {
    VANTREL_TYPE(ScaledTorvaneLayoutGroup, TorvaneLayoutGroup)
public:
    [[nodiscard]] float Scale() const {
        return ReferenceScale(referenceTransform.Get(), scaleMode, targetSize);
    }
    void SetReference(Engine::RectTransform* reference, ScaleMode mode, float size);
    void SetUnscaled(float spacingValue, const Engine::Padding& paddingValue);

    void CalculateLayoutInputHorizontal() override;

private:
    static void Describe(Engine::TypeBuilder<ScaledTorvaneLayoutGroup>& type);

    float unscaledSpacing = 0;
    Engine::Padding unscaledPadding;
    ScaleMode scaleMode = ScaleMode::Unscaled;
    Engine::Ref<Engine::RectTransform> referenceTransform;
    float targetSize = 1080;
};

/// The toolkit's row or column (`Group`) with its spacing following a reference rectangle. The
/// registered classes below add only their type names.
template <typename Group>
class ReferenceSpacedGroup : public Group {
public:
    [[nodiscard]] float Scale() const { return ReferenceScale(referenceTransform.Get(), mode, targetSize); }
    void SetReference(Engine::RectTransform* reference, ScaleMode scaleMode, float size, float spacingValue) {
        referenceTransform = Engine::Ref<Engine::RectTransform>(reference);
        mode = scaleMode;
        targetSize = size;
        unscaledSpacing = spacingValue;
        this->SetDirty();
    }

    void CalculateLayoutInputHorizontal() override {
        this->spacing = unscaledSpacing * Scale();
        Group::CalculateLayoutInputHorizontal();
    }

protected:
    template <typename T>
    static void DescribeSpacing(Engine::TypeBuilder<T>& type) {
        type.Field("referenceTransform", &ReferenceSpacedGroup::referenceTransform)
            .Field("mode", &ReferenceSpacedGroup::mode)
            .Field("targetSize", &ReferenceSpacedGroup::targetSize)
            .Field("unscaledSpacing", &ReferenceSpacedGroup::unscaledSpacing);
    }

private:
    Engine::Ref<Engine::RectTransform> referenceTransform;
    ScaleMode mode = ScaleMode::Unscaled;
    float targetSize = 1080;
    float unscaledSpacing = 0;
};

/// A row whose spacing follows a reference rectangle.
class ScaledHorizontalLayoutGroup : public ReferenceSpacedGroup<Engine::HorizontalLayoutGroup> {
    VANTREL_TYPE(ScaledHorizontalLayoutGroup, Engine::HorizontalLayoutGroup)
    static void Describe(Engine::TypeBuilder<ScaledHorizontalLayoutGroup>& type);
};

/// A column whose spacing follows a reference rectangle.
class ScaledVerticalLayoutGroup : public ReferenceSpacedGroup<Engine::VerticalLayoutGroup> {
    VANTREL_TYPE(ScaledVerticalLayoutGroup, Engine::VerticalLayoutGroup)
    static void Describe(Engine::TypeBuilder<ScaledVerticalLayoutGroup>& type);
};

} // namespace Torvane::Ui
