#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "ui/widgets/layout/ReferenceScale.h"

#include <cstdint>

namespace Torvane::Ui {

/// A grid with one cell size and spacing for portrait screens and one for landscape ones, chosen
/// each time it is enabled (a rotation while enabled changes nothing until the next enable).
class TorvaneGridLayoutGroup : public Engine::GridLayoutGroup {
    VANTREL_TYPE(TorvaneGridLayoutGroup, Engine::GridLayoutGroup)
public:
    enum class Mode : std::int32_t { Default = 0, Orientation = 1 };

    void SetOrientationSizes(glm::vec2 portraitCell, glm::vec2 landscapeCell, glm::vec2 portraitGap,
                             glm::vec2 landscapeGap);
    void SetMode(Mode value) { mode = value; }
    /// Takes the pair of the present orientation; in `Default` mode the authored values stand.
    void Setup();
    [[nodiscard]] bool Landscape() const;

    void OnEnabled() override;

private:
    static void Describe(Engine::TypeBuilder<TorvaneGridLayoutGroup>& type);

    Mode mode = Mode::Default;
    glm::vec2 portraitCellSize{100, 100};
    glm::vec2 landscapeCellSize{100, 100};
    glm::vec2 portraitSpacing{0, 0};
    glm::vec2 landscapeSpacing{0, 0};
};

/// A grid whose cell size and spacing follow a reference rectangle.
class ScaledGridLayoutGroup : public Engine::GridLayoutGroup {
    VANTREL_TYPE(ScaledGridLayoutGroup, Engine::GridLayoutGroup)
public:
    [[nodiscard]] float Scale() const { return ReferenceScale(referenceTransform.Get(), mode, targetSize); }
    void SetReference(Engine::RectTransform* reference, ScaleMode scaleMode, float size);
    void SetUnscaled(glm::vec2 cell, glm::vec2 gap);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

private:
    static void Describe(Engine::TypeBuilder<ScaledGridLayoutGroup>& type);
    void ApplyScale();

    Engine::Ref<Engine::RectTransform> referenceTransform;
    ScaleMode mode = ScaleMode::Unscaled;
    float targetSize = 1080;
    glm::vec2 unscaledCellSize{100, 100};
    glm::vec2 unscaledSpacing{0, 0};
};

} // namespace Torvane::Ui
