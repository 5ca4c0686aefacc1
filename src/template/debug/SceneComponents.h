#pragma once

#include "core/logging/Logger.h"
#include "engine/base/Colour.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/Register.h"
#include "engine/ui/events/EventInterfaces.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
class ContentSizeFitter;
class RectTransform;
class SceneObject;
class TextLabel;
class Toggle;
class Button;
class UiImage;
class UiTexture;
class LayoutElement;
class ScrollRect;
struct Sprite;
} // namespace Engine

namespace Template {

/// One line of a debug window's list: an icon, a text on a tinted background, and a tap.
class ReportEntry : public Engine::Component, public Engine::IPointerClickHandler {
    VANTREL_TYPE(ReportEntry, Engine::Component)
public:
    using Callback = std::function<void(ReportEntry&)>;

    /// With a whole texture as the icon (shown on the raw image of the icon's object), or none.
    void Init(std::any logType, std::shared_ptr<Engine::UiTexture> tex, const std::string& label,
              Engine::Colour bgColor, Callback triggerCallback);
    /// With a sprite of the icon sheet as the icon, or none.
    void Init(Torvane::LogType logType, const Engine::Sprite* sprite, int spriteIndex,
              const std::string& label, Engine::Colour bgColor, Callback triggerCallback);
    /// Calls the callback with this entry, when there is one.
    void OnPointerClick(Engine::PointerEventData& data) override;

    [[nodiscard]] int SpriteIndex() const { return m_SpriteIndex; }
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] const std::any& ReportedType() const { return type; }

    Engine::Ref<Engine::UiImage> m_BGImage;
    Engine::Ref<Engine::UiImage> m_IconImage;
    Engine::Ref<Engine::TextLabel> m_LabelTMP;
    Engine::Ref<Engine::ContentSizeFitter> m_ContentSizeFitter;
    Engine::Ref<Engine::ContentSizeFitter> m_FitToMin;

private:
    static void Describe(Engine::TypeBuilder<ReportEntry>& type);
    void Tint(Engine::Colour colour) const;
    void SetIconShown(bool shown) const;
    void SetLabel(const std::string& label) const;

    Callback m_ClickedCallback;
    int m_SpriteIndex = 0;
    std::any type;
};

/// The debug console window: its parts, as the screen authors them.
class DebugConsoleStreamer : public Engine::Component {
    VANTREL_TYPE(DebugConsoleStreamer, Engine::Component)
public:
    Engine::Ref<Engine::RectTransform> m_ConsoleWindow;
    std::vector<std::string> m_ConsoleIcons; // sprite names
    Engine::Ref<Engine::RectTransform> m_ScrollContent;
    Engine::Ref<Engine::RectTransform> m_ReportListSpacer;
    Engine::Ref<Engine::SceneObject> m_ReportEntryPrefab;
    Engine::Colour m_ReportEntryBGColor{0, 0, 1, 1};
    Engine::Ref<Engine::RectTransform> m_PopupDialog;
    Engine::Ref<Engine::TextLabel> m_PopupTMP;
    Engine::Ref<Engine::ContentSizeFitter> m_ContentSizeFitter;
    Engine::Ref<Engine::LayoutElement> m_EncapsulatingLayoutElement;
    std::string m_ToggleLabelFormat = "<size=40><sprite index={0}></size>{1}";
    Engine::Ref<Engine::Toggle> m_ToggleLogs;
    Engine::Ref<Engine::TextLabel> m_ToggleLogsLabel;
    Engine::Ref<Engine::Toggle> m_ToggleWarnings;
    Engine::Ref<Engine::TextLabel> m_ToggleWarningsLabel;
    Engine::Ref<Engine::Toggle> m_ToggleErrors;
    Engine::Ref<Engine::TextLabel> m_ToggleErrorsLabel;
    Engine::Ref<Engine::Button> m_ClearButton;

private:
    static void Describe(Engine::TypeBuilder<DebugConsoleStreamer>& type);
};

/// The debug window of loaded resources: its parts, as the screen authors them.
class DebugProfileReport : public Engine::Component {
    VANTREL_TYPE(DebugProfileReport, Engine::Component)
public:
    std::string m_BusySprite;
    Engine::Colour m_ReportEntryBGColor{0, 0, 0, 0};
    Engine::Ref<Engine::RectTransform> m_ReportList;
    Engine::Ref<Engine::RectTransform> m_ReportListSpacer;
    Engine::Ref<Engine::SceneObject> m_ReportEntryPrefab;
    std::vector<std::string> m_TabTitles{"TEXTURES", "MATERIALS", "MESHES", "MISSING"};
    std::vector<Engine::Ref<Engine::Toggle>> m_Tabs;
    Engine::Ref<Engine::RectTransform> m_TabsGroup;
    Engine::Ref<Engine::ScrollRect> m_ScrollView;
    Engine::Ref<Engine::TextLabel> m_ReportInfoTMP;

private:
    static void Describe(Engine::TypeBuilder<DebugProfileReport>& type);
};

/// Keeps the state of the animator on its object while the object is switched off.
class KeepAnimatorControllerStateOnDisable : public Engine::Component {
    VANTREL_TYPE(KeepAnimatorControllerStateOnDisable, Engine::Component)
public:
    void OnStarted() override;
};

/// Keeps a promotion canvas's rectangle over a placeholder rectangle of the screen.
class BrindleCrossPromo : public Engine::Component {
    VANTREL_TYPE(BrindleCrossPromo, Engine::Component)
public:
    /// Makes the promotion canvas; its first child is the rectangle that follows the placeholder.
    void OnStarted() override;
    void Update() override;
    /// Does nothing: the promotion shows itself.
    void Show(bool show) { (void)show; }

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::SceneObject> canvasCrossPromoPrefab;
    Engine::Ref<Engine::Canvas> canvasCrossPromo;
    Engine::Ref<Engine::RectTransform> brindleCrossPromo;

private:
    static void Describe(Engine::TypeBuilder<BrindleCrossPromo>& type);
};

/// Makes the publisher kit's object from its template, then removes its own object.
class BrindleKitLoader : public Engine::Component {
    VANTREL_TYPE(BrindleKitLoader, Engine::Component)
public:
    void OnCreated() override;

    Engine::Ref<Engine::SceneObject> brindleKitPrefab;

private:
    static void Describe(Engine::TypeBuilder<BrindleKitLoader>& type);
};

} // namespace Template

namespace Template::Navigation {

/// Marks how an object stands while the walkable ground is baked; read by the content tools only.
class NavigationObject : public Engine::Component {
    VANTREL_TYPE(NavigationObject, Engine::Component)
public:
    bool IsObjectActiveByDefault = true;
    bool IsObjectActiveDuringNavBake = true;

private:
    static void Describe(Engine::TypeBuilder<NavigationObject>& type);
};

} // namespace Template::Navigation
