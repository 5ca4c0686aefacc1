/*
 * Turns the side of a reference rectangle that the mode picks into a factor for authored numbers:
 * a width of 540 against a target size of 1080 gives 0.5.
 */
#include "ui/widgets/layout/ReferenceScale.h"

#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"

VANTREL_ENUM(Torvane::Ui::ScaleMode, Unscaled, Width, Height)

namespace Torvane::Ui {

float ReferenceScale(const Engine::RectTransform* reference, ScaleMode mode, float targetSize) {
    if (!reference || mode == ScaleMode::Unscaled)
        return 1;
    const Engine::Rect rect = reference->GetRect();
    return (mode == ScaleMode::Width ? rect.width : rect.height) / targetSize;
}

} // namespace Torvane::Ui
