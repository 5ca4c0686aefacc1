/*
 * Describes and runs a group of small scene components. `Describe` lists the fields by name for
 * the type system, and the remaining methods work on whatever those references point to, skipping
 * most work when one is empty. A report entry is filled by one of two `Init` overloads and later
 * hands itself to the stored callback when tapped. The two debug windows only describe their parts
 * here. The promotion component creates its canvas in `OnStarted` and moves it in `Update`, while
 * the loader creates one object and removes its own.
 */
#include "template/debug/SceneComponents.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

VANTREL_REGISTER(Template::ReportEntry)
VANTREL_REGISTER(Template::DebugConsoleStreamer)
VANTREL_REGISTER(Template::DebugProfileReport)
VANTREL_REGISTER(Template::KeepAnimatorControllerStateOnDisable)
VANTREL_REGISTER(Template::BrindleCrossPromo)
VANTREL_REGISTER(Template::BrindleKitLoader)
VANTREL_REGISTER(Template::Navigation::NavigationObject)

namespace Template {

// A report entry.

void ReportEntry::Describe(Engine::TypeBuilder<ReportEntry>& type) {
    // The callback and the reported type are left out, because `Init` supplies them at run time.
    type.Field("m_BGImage", &ReportEntry::m_BGImage)
        .Field("m_IconImage", &ReportEntry::m_IconImage)
        .Field("m_LabelTMP", &ReportEntry::m_LabelTMP)
        .Field("m_ContentSizeFitter", &ReportEntry::m_ContentSizeFitter)
        .Field("m_FitToMin", &ReportEntry::m_FitToMin)
        .Field("m_SpriteIndex", &ReportEntry::m_SpriteIndex);
}

void ReportEntry::Tint(Engine::Colour colour) const {
    if (Engine::UiImage* background = m_BGImage.Get())
        background->SetColour(colour);
}

// Switches the icon's whole scene object, so a raw image added to that object is shown or hidden
// along with the icon.
void ReportEntry::SetIconShown(bool shown) const {
    if (Engine::UiImage* icon = m_IconImage.Get())
        icon->GetSceneObject().SetActive(shown);
}

void ReportEntry::SetLabel(const std::string& label) const {
    if (Engine::TextLabel* text = m_LabelTMP.Get())
        text->SetText(label);
}

void ReportEntry::Init(std::any logType, std::shared_ptr<Engine::UiTexture> tex, const std::string& label,
                       Engine::Colour bgColor, Callback triggerCallback) {
    // Holds whatever type the caller passed, while the sprite overload stores a
    // `Torvane::LogType`. A reader of `ReportedType` has to cast to the type that was put in. This
    // overload does not touch `m_SpriteIndex`.
    type = std::move(logType);
    Tint(bgColor);
    Engine::UiImage* icon = m_IconImage.Get();
    if (tex && icon) {
        SetIconShown(true);
        // The whole texture, pivoted at its centre, on the icon object's raw image.
        Engine::SceneObject& object = icon->GetSceneObject();
        // An existing raw image is reused, so filling the same entry twice does not add a second
        // one.
        Engine::RawImage* raw = object.GetComponent<Engine::RawImage>();
        if (!raw)
            raw = &object.AddComponent<Engine::RawImage>();
        // The move empties `tex`, so the null test above has to come before it.
        raw->SetTexture(std::move(tex));
        raw->SetUvRect(Engine::Rect{0, 0, 1, 1});
        // The cast is unchecked and relies on the icon being a UI object, whose transform is a
        // `RectTransform`.
        static_cast<Engine::RectTransform&>(object.GetTransform()).SetPivot({0.5f, 0.5f});
    } else {
        SetIconShown(false);
    }
    SetLabel(label);
    m_ClickedCallback = std::move(triggerCallback);
}

void ReportEntry::Init(Torvane::LogType logType, const Engine::Sprite* sprite, int spriteIndex,
                       const std::string& label, Engine::Colour bgColor, Callback triggerCallback) {
    type = logType;
    m_SpriteIndex = spriteIndex;
    Tint(bgColor);
    // Both are tested because the branch follows `m_IconImage` directly. With no sprite the icon
    // is hidden, but the label, tint and callback are still set.
    if (sprite && m_IconImage) {
        SetIconShown(true);
        m_IconImage->SetSprite(sprite);
    } else {
        SetIconShown(false);
    }
    SetLabel(label);
    m_ClickedCallback = std::move(triggerCallback);
}

void ReportEntry::OnPointerClick(Engine::PointerEventData&) {
    // Calling an empty `std::function` throws, so an entry filled without a callback ignores taps.
    if (m_ClickedCallback)
        m_ClickedCallback(*this);
}

std::string ReportEntry::Text() const { return m_LabelTMP ? m_LabelTMP->Text() : std::string(); }

// The two debug windows.

void DebugConsoleStreamer::Describe(Engine::TypeBuilder<DebugConsoleStreamer>& type) {
    // Each public field of the window has an entry here, so a field added to the class needs one
    // as well.
    type.Field("m_ConsoleWindow", &DebugConsoleStreamer::m_ConsoleWindow)
        .Field("m_ConsoleIcons", &DebugConsoleStreamer::m_ConsoleIcons)
        .Field("m_ScrollContent", &DebugConsoleStreamer::m_ScrollContent)
        .Field("m_ReportListSpacer", &DebugConsoleStreamer::m_ReportListSpacer)
        .Field("m_ReportEntryPrefab", &DebugConsoleStreamer::m_ReportEntryPrefab)
        .Field("m_ReportEntryBGColor", &DebugConsoleStreamer::m_ReportEntryBGColor)
        .Field("m_PopupDialog", &DebugConsoleStreamer::m_PopupDialog)
        .Field("m_PopupTMP", &DebugConsoleStreamer::m_PopupTMP)
        .Field("m_ContentSizeFitter", &DebugConsoleStreamer::m_ContentSizeFitter)
        .Field("m_EncapsulatingLayoutElement", &DebugConsoleStreamer::m_EncapsulatingLayoutElement)
        .Field("m_ToggleLabelFormat", &DebugConsoleStreamer::m_ToggleLabelFormat)
        .Field("m_ToggleLogs", &DebugConsoleStreamer::m_ToggleLogs)
        .Field("m_ToggleLogsLabel", &DebugConsoleStreamer::m_ToggleLogsLabel)
        .Field("m_ToggleWarnings", &DebugConsoleStreamer::m_ToggleWarnings)
        .Field("m_ToggleWarningsLabel", &DebugConsoleStreamer::m_ToggleWarningsLabel)
        .Field("m_ToggleErrors", &DebugConsoleStreamer::m_ToggleErrors)
        .Field("m_ToggleErrorsLabel", &DebugConsoleStreamer::m_ToggleErrorsLabel)
        .Field("m_ClearButton", &DebugConsoleStreamer::m_ClearButton);
}

void DebugProfileReport::Describe(Engine::TypeBuilder<DebugProfileReport>& type) {
    type.Field("m_BusySprite", &DebugProfileReport::m_BusySprite)
        .Field("m_ReportEntryBGColor", &DebugProfileReport::m_ReportEntryBGColor)
        .Field("m_ReportList", &DebugProfileReport::m_ReportList)
        .Field("m_ReportListSpacer", &DebugProfileReport::m_ReportListSpacer)
        .Field("m_ReportEntryPrefab", &DebugProfileReport::m_ReportEntryPrefab)
        .Field("m_TabTitles", &DebugProfileReport::m_TabTitles)
        .Field("m_Tabs", &DebugProfileReport::m_Tabs)
        .Field("m_TabsGroup", &DebugProfileReport::m_TabsGroup)
        .Field("m_ScrollView", &DebugProfileReport::m_ScrollView)
        .Field("m_ReportInfoTMP", &DebugProfileReport::m_ReportInfoTMP);
}

// Small scene components.

void KeepAnimatorControllerStateOnDisable::OnStarted() {
    // An object without an animator is left alone.
    if (Engine::Animator* animator = GetSceneObject().GetComponent<Engine::Animator>())
        animator->SetKeepStateOnDisable(true);
}

void BrindleCrossPromo::Describe(Engine::TypeBuilder<BrindleCrossPromo>& type) {
    // Only the three authored references are described; `OnStarted` fills the other two.
    type.Field("canvas", &BrindleCrossPromo::canvas)
        .Field("rectTransform", &BrindleCrossPromo::rectTransform)
        .Field("canvasCrossPromoPrefab", &BrindleCrossPromo::canvasCrossPromoPrefab);
}

void BrindleCrossPromo::OnStarted() {
    // Without a prefab both made references stay empty, and `Update` returns early on each call.
    const Engine::SceneObject* prefab = canvasCrossPromoPrefab.Get();
    if (!prefab)
        return;
    Engine::SceneObject& made = Engine::Instantiate(*prefab);
    canvasCrossPromo = Engine::Ref<Engine::Canvas>(made.GetComponent<Engine::Canvas>());
    const auto& children = made.GetTransform().Children();
    // The emptiness test guards `front()`, which is undefined on an empty list. The dynamic cast
    // gives null for a child that is not a `RectTransform`, and `Update` then has nothing to move.
    brindleCrossPromo =
        children.empty()
            ? Engine::Ref<Engine::RectTransform>()
            : Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(children.front()));
}

// Runs on every update rather than once, so the promotion follows a placeholder that moves or is
// laid out again.
void BrindleCrossPromo::Update() {
    Engine::RectTransform* placeholder = rectTransform.Get();
    Engine::RectTransform* promotion = brindleCrossPromo.Get();
    if (!placeholder || !promotion)
        return;
    // The placeholder's pivot is used both to read and to write the position, so the same relative
    // point is matched on both rectangles. With a pivot of (0.5, 0.5), centre goes onto centre
    // whatever the two sizes are.
    const glm::vec2 pivot = placeholder->Pivot();
    const glm::vec2 screen =
        Torvane::Ui::RectTransformExtensions::GetScreenPosition(*placeholder, canvas.Get(), pivot);
    // The two rectangles belong to different canvases, so the position passes through screen
    // space, with each side converted by its own canvas.
    Torvane::Ui::RectTransformExtensions::SetScreenPosition(*promotion, canvasCrossPromo.Get(), screen,
                                                            pivot);
}

void BrindleKitLoader::Describe(Engine::TypeBuilder<BrindleKitLoader>& type) {
    type.Field("brindleKitPrefab", &BrindleKitLoader::brindleKitPrefab);
}

void BrindleKitLoader::OnCreated() {
    // The new object is created without naming a parent, and no reference to it is kept.
    if (const Engine::SceneObject* prefab = brindleKitPrefab.Get())
        Engine::Instantiate(*prefab);
    // Runs with or without a prefab and removes the whole scene object, so other components placed
    // on it go too.
    Engine::Application::Current().Destroy(GetSceneObject());
}

} // namespace Template

namespace Template::Navigation {

void NavigationObject::Describe(Engine::TypeBuilder<NavigationObject>& type) {
    // Both flags are only described here; no code in this component acts on them.
    type.Field("IsObjectActiveByDefault", &NavigationObject::IsObjectActiveByDefault)
        .Field("IsObjectActiveDuringNavBake", &NavigationObject::IsObjectActiveDuringNavBake);
}

} // namespace Template::Navigation
