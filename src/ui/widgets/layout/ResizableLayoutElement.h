#pragma once

#include "engine/base/Event.h"
#include "ui/widgets/layout/ScaledLayoutElement.h"

#include <functional>

namespace Torvane::Ui {

/// A scaled layout element that expands and collapses: all six of its sizes are multiplied by an
/// expansion that moves between 0 and 1 at `moveSpeed` a second. An expand always plays from fully
/// collapsed; a contract goes on from where the element is.
class ResizableLayoutElement : public ScaledLayoutElement {
    VANTREL_TYPE(ResizableLayoutElement, ScaledLayoutElement)
public:
    void Expand();
    void Contract();
    [[nodiscard]] bool Expanded() const { return targetExpansion == 1; }
    /// True while the expansion is moving.
    [[nodiscard]] bool Active() const { return active; }
    void SetActive(bool value) { active = value; }
    [[nodiscard]] float Expansion() const { return expansion; }
    /// Seconds per frame for the movement; none restores the scaled frame time.
    void SetDeltaTimeFunction(std::function<float()> function);

    [[nodiscard]] float MinWidth() const override { return ByExpansion(ScaledLayoutElement::MinWidth()); }
    [[nodiscard]] float MinHeight() const override { return ByExpansion(ScaledLayoutElement::MinHeight()); }
    [[nodiscard]] float PreferredWidth() const override {
        return ByExpansion(ScaledLayoutElement::PreferredWidth());
    }
    [[nodiscard]] float PreferredHeight() const override {
        return ByExpansion(ScaledLayoutElement::PreferredHeight());
    }
    [[nodiscard]] float FlexibleWidth() const override {
        return ByExpansion(ScaledLayoutElement::FlexibleWidth());
    }
    [[nodiscard]] float FlexibleHeight() const override {
        return ByExpansion(ScaledLayoutElement::FlexibleHeight());
    }

    /// The expansion on the way (not yet arrived).
    Engine::Event<float> ElementIsResizing;
    /// The target reached.
    Engine::Event<float> ElementHasResized;

    void OnCreated() override {
        ScaledLayoutElement::OnCreated();
        SetDeltaTimeFunction(nullptr);
    }
    void Update() override;

private:
    static void Describe(Engine::TypeBuilder<ResizableLayoutElement>& type);
    [[nodiscard]] float ByExpansion(float size) const { return size < 0 ? -1 : size * expansion; }

    std::function<float()> deltaTimeFunction;
    float expansion = 0;
    float targetExpansion = 0;
    float moveSpeed = 3; // expansion per second
    bool active = true;
};

} // namespace Torvane::Ui
