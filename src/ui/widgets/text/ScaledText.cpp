/*
 * Sizes two kinds of text in proportion to a reference rectangle, through one shared scale
 * function. The mesh text applies the scale just before building its mesh, the plain label after
 * each layout calculation. Both multiply stored target sizes and never the current size, so
 * repeated passes do not compound: a target of 40 at scale 0.5 stays 20.
 */
#include "ui/widgets/text/ScaledText.h"

#include "engine/types/Register.h"

#include <cmath>

VANTREL_ENUM(Torvane::Ui::TextScaleMode, Unscaled, Width, Height)
VANTREL_REGISTER(Torvane::Ui::ScaledMeshText)
VANTREL_REGISTER(Torvane::Ui::ScaledText)

namespace Torvane::Ui {

// A rectangle 540 high against a target of 1080 gives 0.5 in Height mode; its width plays no part
// there.
float TextScale(const Engine::RectTransform* reference, TextScaleMode mode, float targetSize) {
    if (!reference)
        return 1;
    switch (mode) {
    case TextScaleMode::Width:
        return reference->GetRect().width / targetSize;
    case TextScaleMode::Height:
        return reference->GetRect().height / targetSize;
    case TextScaleMode::Unscaled:
        break;
    }
    return 1;
}

void ScaledMeshText::Describe(Engine::TypeBuilder<ScaledMeshText>& type) {
    type.Field("referenceTransform", &ScaledMeshText::referenceTransform)
        .Field("mode", &ScaledMeshText::mode)
        .Field("targetSize", &ScaledMeshText::targetSize)
        .Field("targetFontSize", &ScaledMeshText::targetFontSize)
        .Field("targetFontMinimumSize", &ScaledMeshText::targetFontMinimumSize)
        .Field("targetFontMaximumSize", &ScaledMeshText::targetFontMaximumSize);
}

void ScaledMeshText::SetReference(Engine::RectTransform* reference, Mode scaleMode, float size) {
    referenceTransform = reference;
    mode = scaleMode;
    targetSize = size;
    // The new scale is applied in Rebuild, so the mesh has to be marked for building again.
    SetVerticesDirty();
}

void ScaledMeshText::SetTargetFontSizes(float size, float minimum, float maximum) {
    targetFontSize = size;
    targetFontMinimumSize = minimum;
    targetFontMaximumSize = maximum;
    SetVerticesDirty();
}

// The automatic-sizing limits are the label's stored fields, read through its field list.
float ScaledMeshText::StoredFloat(const char* field) const {
    const Engine::FieldInfo* info = Type().FindField(field);
    auto* self = const_cast<Engine::Object*>(static_cast<const Engine::Object*>(this));
    return info ? *static_cast<const float*>(info->address(self)) : 0;
}

// Targets left at 0 take what the text was authored with.
void ScaledMeshText::OnCreated() {
    TorvaneMeshText::OnCreated();
    if (targetFontSize == 0)
        targetFontSize = FontSize();
    if (targetFontMinimumSize == 0)
        targetFontMinimumSize = StoredFloat("autoSizeMinimum");
    if (targetFontMaximumSize == 0)
        targetFontMaximumSize = StoredFloat("autoSizeMaximum");
}

// Sizes are set before the base builds the mesh, so that the mesh uses them. At scale 0.5 a limit
// of 25 becomes 12.5 and rounds to 12, while 27 becomes 13.5 and rounds to 14.
void ScaledMeshText::Rebuild() {
    const float scale = Scale();
    if (AutoSize())
        SetAutoSize(true, std::nearbyint(targetFontMinimumSize * scale),
                    std::nearbyint(targetFontMaximumSize * scale));
    else
        SetFontSize(targetFontSize * scale);
    TorvaneMeshText::Rebuild();
}

void ScaledText::Describe(Engine::TypeBuilder<ScaledText>& type) {
    type.Field("referenceTransform", &ScaledText::referenceTransform)
        .Field("mode", &ScaledText::mode)
        .Field("targetSize", &ScaledText::targetSize)
        .Field("targetFontSize", &ScaledText::targetFontSize);
}

// Marks nothing dirty; the new scale takes hold at the next layout calculation.
void ScaledText::SetReference(Engine::RectTransform* reference, Mode scaleMode, float size) {
    referenceTransform = reference;
    mode = scaleMode;
    targetSize = size;
}

// Truncates rather than rounds: 40 at scale 0.37 is 14.8 and becomes 14.
void ScaledText::ApplyScale() { SetFontSize(std::trunc(static_cast<float>(targetFontSize) * Scale())); }

// The base calculation runs with the size already in force, and the scaled size is set after it.
void ScaledText::CalculateLayoutInputHorizontal() {
    TextLabel::CalculateLayoutInputHorizontal();
    ApplyScale();
}

void ScaledText::CalculateLayoutInputVertical() {
    TextLabel::CalculateLayoutInputVertical();
    ApplyScale();
}

} // namespace Torvane::Ui
