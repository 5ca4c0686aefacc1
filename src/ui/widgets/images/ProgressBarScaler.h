#pragma once

#include "core/execution/EngineBehaviour.h"
#include "engine/ui/core/RectTransform.h"

#include <cstdint>

namespace Torvane::Ui {

/// Sizes a bar along one edge of its parent from a progress value: between `minimumScale` and
/// `maximumScale` of the parent's width (left and right edges) or height (top and bottom), keeping
/// the insets it had when it was measured.
class ProgressBarScaler : public EngineBehaviour {
    VANTREL_TYPE(ProgressBarScaler, EngineBehaviour)
public:
    /// The parent's edge the bar grows from.
    enum class Edge : std::int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    [[nodiscard]] float Progress() const { return progress; }
    /// 0 to 1.
    void SetProgress(float value) { progress = value; }
    void SetScales(float minimum, float maximum);
    void SetEdge(Edge value) { edge = value; }
    /// Measures again once a bar that had no size or parent has them.
    void DimensionsChanged();

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    UpdateState OnUpdate() override;

private:
    static void Describe(Engine::TypeBuilder<ProgressBarScaler>& type);
    void Initialise();

    Edge edge = Edge::Left;
    float progress = 0;
    float minimumScale = 0;
    float maximumScale = 1;
    float left = 0, right = 0, top = 0, bottom = 0, width = 0, height = 0; // measured, in units
    Engine::Ref<Engine::RectTransform> localTransform;
    Engine::Ref<Engine::RectTransform> parentTransform;
};

} // namespace Torvane::Ui
