#pragma once

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerInputModule.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/input/Input.h"

#include <gtest/gtest.h>

namespace Engine::Testing {

/// An application with a portrait screen, an overlay canvas scaled from 1080 x 1920 and an event
/// system, and helpers to add rectangles and press the screen.
class UiFixture : public ::testing::Test {
protected:
    explicit UiFixture(glm::vec2 screen = {1080, 1920}) {
        ui.SetScreenSize(screen);
        SceneObject& root = SceneObject::Create("Canvas");
        root.AddComponent<RectTransform>();
        canvas = &root.AddComponent<Canvas>();
        scaler = &root.AddComponent<CanvasScaler>();
        root.AddComponent<Raycaster>();
        SceneObject& events = SceneObject::Create("EventSystem");
        eventSystem = &events.AddComponent<EventSystem>();
        events.AddComponent<PointerInputModule>();
    }

    ~UiFixture() override { EXPECT_TRUE(app.Errors().empty()) << app.Errors().front().message; }

    /// A child rectangle of `parent` (the canvas when null), anchored and sized as given.
    RectTransform& AddRect(const char* name, RectTransform* parent = nullptr, glm::vec2 size = {100, 100}) {
        SceneObject& object = SceneObject::Create(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetParent(parent ? parent : &CanvasRect(), false);
        rect.SetSizeDelta(size);
        return rect;
    }

    RectTransform& CanvasRect() { return *canvas->GetRectTransform(); }
    void Frame() { app.RunFrame(1.0 / 60); }
    InputState& InputOf() { return Input::Of(app).State(); }
    void Tap(glm::vec2 at) {
        InputOf().FingerDown(0, at);
        InputOf().FingerUp(0, at);
        Frame();
        Frame();
    }

    Application app{std::make_unique<ManualClock>()};
    UiSystem& ui = UiSystem::Of(app);
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    EventSystem* eventSystem = nullptr;
};

} // namespace Engine::Testing
