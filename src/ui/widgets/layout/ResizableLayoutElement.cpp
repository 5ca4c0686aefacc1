/*
 * Animates an element's expansion between 0 and 1. Expand and Contract only set the target and the
 * active flag; Update then moves the expansion each frame, raises one of the two events and marks
 * the layout dirty so that the multiplied sizes are read again.
 */
#include "ui/widgets/layout/ResizableLayoutElement.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/types/Register.h"

#include <cmath>

VANTREL_REGISTER(Torvane::Ui::ResizableLayoutElement)

namespace Torvane::Ui {

void ResizableLayoutElement::Describe(Engine::TypeBuilder<ResizableLayoutElement>& type) {
    type.Field("expansion", &ResizableLayoutElement::expansion)
        .Field("targetExpansion", &ResizableLayoutElement::targetExpansion)
        .Field("moveSpeed", &ResizableLayoutElement::moveSpeed)
        .Field("Active", &ResizableLayoutElement::active);
}

// An empty function is replaced by the default, so Update can call deltaTimeFunction without
// testing it.
void ResizableLayoutElement::SetDeltaTimeFunction(std::function<float()> function) {
    if (function)
        deltaTimeFunction = std::move(function);
    else
        deltaTimeFunction = [this] { return static_cast<float>(App().GetTime().deltaTime); };
}

void ResizableLayoutElement::Expand() {
    targetExpansion = 1;
    if (std::abs(expansion - 1) > Engine::Mathf::Epsilon) {
        expansion = 0;
        active = true;
    }
}

void ResizableLayoutElement::Contract() {
    targetExpansion = 0;
    if (std::abs(expansion) > Engine::Mathf::Epsilon)
        active = true;
}

void ResizableLayoutElement::Update() {
    if (!active)
        return;
    // At the default speed of 3, a frame of 0.02 seconds moves the expansion by 0.06, so a full
    // expand takes 17 frames.
    expansion = Engine::Mathf::MoveTowards(expansion, targetExpansion, moveSpeed * deltaTimeFunction());
    if (std::abs(expansion - targetExpansion) < Engine::Mathf::Epsilon) {
        active = false;
        ElementHasResized.Invoke(targetExpansion);
    } else {
        ElementIsResizing.Invoke(expansion);
    }
    SetDirty();
}

} // namespace Torvane::Ui
