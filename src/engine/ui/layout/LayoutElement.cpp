/*
 * Holds layout sizes set by hand and asks for a new layout when one changes. The setters compare,
 * store and then mark the rectangle through the UiSystem; nothing is measured here, as the values
 * are handed to the layout code as they are.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"

VANTREL_REGISTER(Engine::LayoutElement)

namespace Engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight)
        .Field("layoutPriority", &LayoutElement::layoutPriority);
}

// Without a rectangle or an application there is nothing to mark, and the stored value is simply
// kept.
void LayoutElement::SetDirty() {
    if (RectTransform* rect = GetRectTransform(); rect && Application::Exists())
        UiSystem::Of(App()).MarkLayoutForRebuild(*rect);
}

// Values are not checked or clamped, so storing -1 makes a size unset again.
void LayoutElement::Store(float& field, float value) {
    if (field == value)
        return;
    field = value;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (value == ignoreLayout)
        return;
    // A layout group reads this flag when it collects children, so the change shows after the next
    // horizontal calculation.
    ignoreLayout = value;
    SetDirty();
}

void LayoutElement::SetMinWidth(float value) { Store(minWidth, value); }
void LayoutElement::SetMinHeight(float value) { Store(minHeight, value); }
void LayoutElement::SetPreferredWidth(float value) { Store(preferredWidth, value); }
void LayoutElement::SetPreferredHeight(float value) { Store(preferredHeight, value); }
void LayoutElement::SetFlexibleWidth(float value) { Store(flexibleWidth, value); }
void LayoutElement::SetFlexibleHeight(float value) { Store(flexibleHeight, value); }

void LayoutElement::SetLayoutPriority(int value) {
    if (value == layoutPriority)
        return;
    layoutPriority = value;
    SetDirty();
}

} // namespace Engine
