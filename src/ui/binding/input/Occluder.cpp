/*
 * Reports the screen rectangle an image hides, but only while nothing makes it see-through.
 * Enabling and disabling add the occluder to its panel and remove it again. Start fills in the
 * image and the list of canvas groups, and GetOccludedArea reads both each time it is asked.
 */
#include "ui/binding/input/Occluder.h"

#include "engine/render/Material.h"
#include "engine/types/Register.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/binding/core/UiDataStorageAsset.h"
#include "ui/binding/manager/UiPanel.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

VANTREL_REGISTER(Torvane::Ui::Occluder)

namespace Torvane::Ui {

void Occluder::Describe(Engine::TypeBuilder<Occluder>& type) {
    type.Field("image", &Occluder::image)
        .Field("imageAlphaShaderProperty", &Occluder::imageAlphaShaderProperty);
}

float Occluder::Alpha() const {
    float alpha = 1;
    // Groups destroyed since the list was collected are skipped. Live alphas of 0.5 and 0.5 give
    // 0.25.
    for (const Engine::Ref<Engine::CanvasGroup>& each : canvasGroupList)
        if (const Engine::CanvasGroup* group = each.Get())
            alpha *= group->Alpha();
    return alpha;
}

bool Occluder::GetOccludedArea(Engine::Rect& rect) const {
    rect = {};
    // The comparison is exact on purpose of the rule "fully opaque": a single group at 0.99 during
    // a fade already stops the image from occluding.
    if (Alpha() != 1)
        return false;
    const Engine::UiImage* shown = image.Get();
    if (!shown || !shown->GetCanvas() || !shown->IsLive())
        return false;
    if (!imageAlphaShaderProperty.empty()) {
        // The fallback of 0 means that a material without the property does not count as opaque.
        const Engine::Material* material = shown->MaterialForRendering();
        if (!material || material->Float(imageAlphaShaderProperty, 0) != 1)
            return false;
    }
    const auto* transform = dynamic_cast<const Engine::RectTransform*>(&shown->GetTransform());
    if (!transform)
        return false;
    rect = RectTransformExtensions::GetScreenRectangle(*transform, shown->GetCanvas());
    return true;
}

void Occluder::OnCanvasGroupChanged() {
    // The list is rebuilt from nothing, so groups that have left the hierarchy drop out and
    // repeated calls add no duplicates.
    canvasGroupList.clear();
    std::vector<Engine::CanvasGroup*> groups;
    for (Engine::Transform* at = &GetTransform(); at; at = at->Parent()) {
        groups.clear();
        at->GetSceneObject().GetComponents(groups);
        for (Engine::CanvasGroup* each : groups)
            canvasGroupList.emplace_back(*each);
    }
}

void Occluder::OnStarted() {
    EngineBehaviour::OnStarted();
    // An image that was assigned beforehand is kept, even if it sits on another object.
    if (!image)
        image = Engine::Ref<Engine::UiImage>(GetComponent<Engine::UiImage>());
    OnCanvasGroupChanged();
}

void Occluder::OnEnabled() {
    EngineBehaviour::OnEnabled();
    if (UiPanel* panel = GetSceneObject().GetComponentInParent<UiPanel>(true))
        panel->OnOccluderAdded(*this);
}

void Occluder::OnDisabled() {
    if (UiPanel* panel = GetSceneObject().GetComponentInParent<UiPanel>(true))
        panel->OnOccluderRemoved(*this);
    EngineBehaviour::OnDisabled();
}

} // namespace Torvane::Ui
