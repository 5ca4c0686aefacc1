#pragma once

#include "engine/base/Colour.h"
#include "engine/types/Codecs.h"
#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/events/EventInterfaces.h"

#include <cstdint>

namespace Engine {

class Graphic;

/// The tints of a control's graphic in each of its states, multiplied with the graphic's colour.
struct ColourBlock {
    Colour normalColour{1, 1, 1, 1};
    Colour highlightedColour{0.96f, 0.96f, 0.96f, 1};
    Colour pressedColour{0.78f, 0.78f, 0.78f, 1};
    Colour selectedColour{0.96f, 0.96f, 0.96f, 1};
    Colour disabledColour{0.78f, 0.78f, 0.78f, 0.5f};
    float colourMultiplier = 1;

    friend bool operator==(const ColourBlock&, const ColourBlock&) = default;
    static void Describe(RecordBuilder<ColourBlock>& record) {
        record.Field("normal", &ColourBlock::normalColour)
            .Field("highlighted", &ColourBlock::highlightedColour)
            .Field("pressed", &ColourBlock::pressedColour)
            .Field("selected", &ColourBlock::selectedColour)
            .Field("disabled", &ColourBlock::disabledColour)
            .Field("multiplier", &ColourBlock::colourMultiplier);
    }
};

/// The base of controls: an interactable switch (which canvas groups above can also turn off),
/// and a state (normal, highlighted, pressed, selected, disabled) shown by tinting a graphic.
/// Presses reach a control also while it is not interactable; it just does not act on them.
class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    VANTREL_TYPE(Selectable, UiBehaviour)
public:
    enum class Transition : std::uint8_t { None, ColourTint };
    enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Interactable, and not switched off by a canvas group above.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    [[nodiscard]] const ColourBlock& Colours() const { return colours; }
    void SetColours(const ColourBlock& value);
    [[nodiscard]] Transition GetTransition() const { return transition; }
    void SetTransition(Transition value);

    [[nodiscard]] SelectionState CurrentSelectionState() const;
    [[nodiscard]] bool IsPointerInside() const { return pointerInside; }
    [[nodiscard]] bool IsPointerDown() const { return pointerDown; }
    /// Selects this control's object in the event system.
    void Select();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCanvasGroupChanged() override;
    void OnDidApplyAnimationProperties() override { EvaluateAndTransition(true); }

protected:
    /// Shows `state`; `instant` skips any fade. Subclasses add their own looks after the tint.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant);

private:
    static void Describe(TypeBuilder<Selectable>& type);

    bool interactable = true;
    Transition transition = Transition::ColourTint;
    ColourBlock colours;
    Ref<Graphic> targetGraphic;
    bool pointerInside = false;
    bool pointerDown = false;
    bool selected = false;
    bool groupsAllow = true;
};

/// A control that acts when tapped: a press and release over it, while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
    VANTREL_TYPE(Button, Selectable)
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    /// Acts as if tapped, when active and interactable.
    void Press();
};

} // namespace Engine
