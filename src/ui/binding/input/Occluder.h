#pragma once

#include "core/execution/EngineBehaviour.h"
#include "core/notifications/Notification.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/UiGeometry.h"

#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class UiImage;
} // namespace Engine

namespace Torvane::Ui {

/// Marks an opaque image that hides what lies behind it, so that the UI manager knows which part
/// of the screen the panels cover. It counts only while it is fully opaque: every canvas group on
/// or above its object at full alpha and, when `imageAlphaShaderProperty` is given, that float
/// property of the image's material exactly 1. It registers itself with its panel's `UiPanel`.
class Occluder : public EngineBehaviour {
    VANTREL_TYPE(Occluder, EngineBehaviour)
public:
    /// The product of the alphas of `canvasGroupList`; 1 when it is empty.
    [[nodiscard]] float Alpha() const;
    /// The screen rectangle of the image in pixels, when the occluder counts now; otherwise false
    /// and an all-zero rectangle.
    bool GetOccludedArea(Engine::Rect& rect) const;
    /// Collects the canvas groups of the object and of each ancestor up to the root, in that order.
    /// Run at start and whenever groups are added or removed above the object.
    void OnCanvasGroupChanged();

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Ref<Engine::UiImage> image; // its own object's image when not given
    std::string imageAlphaShaderProperty;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroupList;

private:
    static void Describe(Engine::TypeBuilder<Occluder>& type);
};

/// Posted when the panels come to cover the whole screen, and when they stop covering it.
class ScreenHasBecomeOccludedByUiNotification final : public INotification {};
class ScreenHasStoppedBeingOccludedByUiNotification final : public INotification {};

} // namespace Torvane::Ui
